/*
 * Builds clips from JSON and keeps the loaded ones by name. Load looks in the cache, then reads
 * and parses the asset and hands it to FromJson, which calls ReadCurves for each curve entry.
 * ReadCurves splits vectors and colours into one scalar curve per part and sorts the keys by time,
 * an order that Evaluate's binary search relies on. Malformed data throws on the way up, and Load
 * turns that into a logged error and nullptr.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/animation/DataNumbers.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr std::string_view kScalarProperties[] = {
    "position.x", "position.y", "position.z", "rotation", "scale.x", "scale.y", "scale.z",
    "color.r",    "color.g",    "color.b",    "color.a",  "alpha",   "fillAmount", "active"};

// What a whole vector or colour stands for, part by part.
std::vector<std::string> PartsOf(std::string_view property, size_t count) {
  static const char* kXyz[] = {".x", ".y", ".z"};
  static const char* kRgba[] = {".r", ".g", ".b", ".a"};
  std::vector<std::string> parts;
  const bool colour = property == "color";
  // A position of two numbers gives just position.x and position.y, so z is left alone; numbers
  // past the third, or past the fourth for a colour, are dropped.
  for (size_t i = 0; i < count && i < (colour ? 4u : 3u); ++i)
    parts.push_back(std::string(property) + (colour ? kRgba[i] : kXyz[i]));
  return parts;
}

// "active" keys may be true or false.
float KeyValue(const Json& v, const std::string& field) {
  return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : NumberAt<float>(v, field);
}

std::vector<AnimationCurve> ReadCurves(const Json& c) {
  const std::string property = c.at("property").get<std::string>();
  const Json& keys = c.at("keys");
  AnimationCurve base;
  base.path = c.value("path", "");
  base.component = c.value("component", "");

  std::vector<std::string> parts;
  const bool whole = property == "position" || property == "scale" || property == "color";
  if (whole) {
    if (keys.empty() || !keys.front().at(1).is_array())
      throw std::runtime_error("\"" + property + "\" keys need arrays of parts");
    // The first key sets how many parts there are. A later key with fewer numbers makes
    // value.at(part) throw, and extra numbers in it are ignored.
    parts = PartsOf(property, keys.front().at(1).size());
  } else if (IsAnimatableProperty(property == "rotation.z" ? "rotation" : property)) {
    // "rotation.z" is stored as "rotation", the one spelling BindProperty's table knows.
    parts = {property == "rotation.z" ? "rotation" : property};
  } else {
    throw std::runtime_error("no such animated property \"" + property + "\"");
  }

  std::vector<AnimationCurve> curves;
  for (size_t part = 0; part < parts.size(); ++part) {
    AnimationCurve curve = base;
    curve.property = parts[part];
    curve.stepped = curve.property == "active";
    const std::string field = "key of \"" + curve.property + "\"";
    for (const Json& key : keys) {
      const Json& value = key.at(1);
      curve.keys.push_back({NumberAt<float>(key.at(0), field + ", time"),
                            KeyValue(whole ? value.at(part) : value, field + ", value")});
    }
    // Stable, so keys that share a time keep their file order and the curve jumps there from the
    // first of them to the last.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back(std::move(curve));
  }
  return curves;
}

std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
  return cache;
}

}  // namespace

bool IsAnimatableProperty(std::string_view property) {
  return std::find(std::begin(kScalarProperties), std::end(kScalarProperties), property) != std::end(kScalarProperties);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above keep next off both ends, and a.time <= time < b.time, so the division below
  // is never by zero. Keys (1, 10) and (3, 20) at time 1.5 give 10 + 10 * 0.5 / 2 = 12.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (stepped) return a.value;
  return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const Json& data, std::string name) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->loop = data.value("loop", false);
  // Starting from 0 gives an empty clip length 0; a last key at 1.0 and an event at 1.5 give 1.5,
  // unless the data states a length.
  float last = 0;
  for (const Json& c : data.value("curves", Json::array()))
    for (AnimationCurve& curve : ReadCurves(c)) {
      if (!curve.keys.empty()) last = std::max(last, curve.keys.back().time);
      clip->curves.push_back(std::move(curve));
    }
  for (const Json& e : data.value("events", Json::array())) {
    AnimationEvent event{NumberAt<float>(e.at("time"), "event \"time\""), e.at("function").get<std::string>(),
                         e.value("string", "")};
    last = std::max(last, event.time);
    clip->events.push_back(std::move(event));
  }
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  clip->length = NumberOr(data, "length", last, "clip");
  if (clip->length < 0) throw std::runtime_error("a clip cannot last less than nothing");
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const auto file = Files::AssetsPath() / "Animation" / (std::string(name) + ".anim.json");
  std::shared_ptr<const AnimationClip> clip;
  try {
    auto text = Files::ReadAll(file);
    if (!text) throw std::runtime_error("cannot read the file");
    clip = FromJson(Json::parse(*text), std::string(name));
  } catch (const std::exception& e) {
    Log::Error("Animation clip " + file.string() + ": " + e.what());
    // A failure is not cached, so the next Load of this name tries the file again.
    return nullptr;
  }
  cache.emplace(std::string(name), clip);
  return clip;
}

// Clips still held through a shared_ptr outlive this; a later Load of the same name then makes a
// separate object.
void AnimationClip::ClearCache() { Cache().clear(); }

}  // namespace platform
