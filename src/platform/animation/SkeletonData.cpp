/*
 * Turns a skeleton's JSON into a SkeletonData that callers see only as const, and keeps the ones
 * loaded by name in a process-wide cache. FromJson builds bones, slots, skins, events and
 * animations in that order, because later sections name things from earlier ones and are resolved
 * to indices or pointers as they are read. A name that resolves to nothing throws; Load catches
 * that, logs it with the file's path and returns nullptr.
 */
#include "platform/animation/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/DataNumbers.h"
#include "platform/files/AssetReadAhead.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

namespace platform {

namespace {

// The colour codec wants a RefReader, but a colour refers to no object, so this one answers
// nullptr to whatever it is asked.
struct NoRefs : RefReader {
  GameObject* Object(const Json&) override { return nullptr; }
};

Color ReadColor(const Json& value) {
  NoRefs refs;
  Color c;
  Codec<Color>::Read(c, value, refs);
  return c;
}

// Linear search in list order: with duplicate names the first one wins, and -1 means not found.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

// A member object, or an empty one; a reference, so items() can walk it safely.
const Json& Member(const Json& data, const char* key) {
  // Static because it is returned by reference; a local object would be gone before the caller
  // walked it.
  static const Json empty = Json::object();
  auto it = data.find(key);
  return it == data.end() ? empty : *it;
}

// Passes a found index through and turns the -1 of a failed search into an exception such as: no
// bone "arm".
int Required(int index, std::string_view what, std::string_view name) {
  if (index < 0) throw std::runtime_error("no " + std::string(what) + " \"" + std::string(name) + "\"");
  return index;
}

// A key is [time, value, value...], and values left off the end take `defaults`. With N = 2 and
// defaults 1, [0.5, 2] becomes time 0.5 with values 2 and 1. `last` is shared by all timelines of
// an animation and only ever rises.
template <int N>
std::vector<CurveKey<N>> ReadKeys(const Json& keys, float defaults, float& last, const std::string& field) {
  std::vector<CurveKey<N>> out;
  for (const Json& k : keys) {
    CurveKey<N> key;
    key.time = NumberAt<float>(k.at(0), field + " time");
    for (int i = 0; i < N; ++i)
      key.values[i] = k.size() > size_t(i + 1) ? NumberAt<float>(k[i + 1], field + " value") : defaults;
    last = std::max(last, key.time);
    out.push_back(key);
  }
  // Stable, so keys that share a time keep their order from the file.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return out;
}

// Needs the skeleton's bones, slots and events to be complete, since it looks all three up by
// name.
SkeletonAnimationData ReadAnimation(const SkeletonData& skeleton, const std::string& name, const Json& data) {
  SkeletonAnimationData animation;
  animation.name = name;
  // Starting at 0 gives an animation without keys a duration of 0, and times below 0 cannot pull
  // it lower.
  float last = 0;
  for (const auto& [bone, timelines] : Member(data, "bones").items()) {
    BoneTimeline t;
    t.bone = Required(skeleton.FindBone(bone), "bone", bone);
    const std::string field = "animation \"" + name + "\" bone \"" + bone + "\" ";
    if (timelines.contains("rotate")) t.rotate = ReadKeys<1>(timelines["rotate"], 0, last, field + "rotate");
    if (timelines.contains("translate"))
      t.translate = ReadKeys<2>(timelines["translate"], 0, last, field + "translate");
    // Scale multiplies the setup pose, so its missing values become 1, where rotate and translate
    // add and use 0. Either way a left-out value changes nothing.
    if (timelines.contains("scale")) t.scale = ReadKeys<2>(timelines["scale"], 1, last, field + "scale");
    animation.bones.push_back(std::move(t));
  }
  for (const auto& [slot, timelines] : Member(data, "slots").items()) {
    SlotTimeline t;
    t.slot = Required(skeleton.FindSlot(slot), "slot", slot);
    const std::string field = "animation \"" + name + "\" slot \"" + slot + "\" ";
    for (const Json& k : timelines.value("attachment", Json::array())) {
      const float time = NumberAt<float>(k.at(0), field + "attachment time");
      last = std::max(last, time);
      // An explicit null hides the attachment. at(1) throws when the element is absent, so a key
      // cannot hide it by omission.
      t.attachment.emplace_back(time, k.at(1).is_null() ? std::nullopt : std::optional(k.at(1).get<std::string>()));
    }
    // Compares times alone; comparing whole pairs would reorder keys at the same time by
    // attachment name.
    std::stable_sort(t.attachment.begin(), t.attachment.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const Json& k : timelines.value("color", Json::array())) {
      const Color c = ReadColor(k.at(1));
      t.color.push_back({NumberAt<float>(k.at(0), field + "color time"), {c.r, c.g, c.b, c.a}});
      last = std::max(last, t.color.back().time);
    }
    std::stable_sort(t.color.begin(), t.color.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    animation.slots.push_back(std::move(t));
  }
  for (const Json& e : data.value("events", Json::array())) {
    const std::string eventName = e.at("name").get<std::string>();
    auto found = std::find_if(skeleton.events.begin(), skeleton.events.end(),
                              [&](const auto& d) { return d->name == eventName; });
    if (found == skeleton.events.end()) throw std::runtime_error("no event \"" + eventName + "\"");
    // The event keeps a pointer to its definition. Definitions are held by unique_ptr, so their
    // addresses stay put when the vector grows, and the pointer is good for as long as the
    // skeleton lives.
    const EventData& d = **found;
    const std::string where = "animation \"" + name + "\" event \"" + eventName + "\"";
    SkeletonEvent event{&d, NumberAt<float>(e.at("time"), where + " \"time\""), NumberOr(e, "int", d.intValue, where),
                        NumberOr(e, "float", d.floatValue, where), e.value("string", d.stringValue)};
    last = std::max(last, event.time);
    animation.events.push_back(std::move(event));
  }
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  // The latest key time is only the fallback: keys ending at 0.8 give 0.8, but "duration": 1 makes
  // it 1.
  animation.duration = NumberOr(data, "duration", last, "animation \"" + name + "\"");
  return animation;
}

// std::less<> lets Load search with a string_view without building a string. The map has no lock,
// so Load and ClearCache must not overlap on two threads.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}

}  // namespace

// The result points into the skin's own map, so it must not outlive the skin.
const RegionAttachment* Skin::Find(int slot, std::string_view attachment) const {
  auto s = attachments.find(slot);
  if (s == attachments.end()) return nullptr;
  auto a = s->second.find(attachment);
  return a == s->second.end() ? nullptr : &a->second;
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  const int i = IndexOf(skins, name);
  return i < 0 ? nullptr : &skins[i];
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  const int i = IndexOf(animations, name);
  return i < 0 ? nullptr : &animations[i];
}

// Only "bones" is mandatory; the other sections may be missing and then stay empty.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& data, std::string name) {
  auto skeleton = std::make_shared<SkeletonData>();
  skeleton->name = std::move(name);
  for (const Json& b : data.at("bones")) {
    const std::string boneName = b.at("name").get<std::string>();
    const std::string where = "bone \"" + boneName + "\"";
    BoneData bone{boneName,
                  -1,
                  NumberOr(b, "x", 0.0f, where),
                  NumberOr(b, "y", 0.0f, where),
                  NumberOr(b, "rotation", 0.0f, where),
                  NumberOr(b, "scaleX", 1.0f, where),
                  NumberOr(b, "scaleY", 1.0f, where)};
    // The bone is not in the list yet, so naming itself as parent fails just like naming a later
    // bone. A bone without "parent" keeps -1 and is a root.
    if (auto p = b.find("parent"); p != b.end()) {
      // Parents first, so one pass in order poses the whole tree.
      bone.parent = skeleton->FindBone(p->get<std::string>());
      if (bone.parent < 0) throw std::runtime_error("bone \"" + bone.name + "\" comes before its parent");
    }
    skeleton->bones.push_back(std::move(bone));
  }
  if (skeleton->bones.empty()) throw std::runtime_error("a skeleton needs a bone");
  for (const Json& s : data.value("slots", Json::array())) {
    const std::string bone = s.at("bone").get<std::string>();
    SlotData slot{s.at("name").get<std::string>(), Required(skeleton->FindBone(bone), "bone", bone),
                  s.value("attachment", ""), s.contains("color") ? ReadColor(s["color"]) : Color{}};
    skeleton->slots.push_back(std::move(slot));
  }
  for (const auto& [skinName, slots] : Member(data, "skins").items()) {
    Skin skin{skinName, {}};
    for (const auto& [slotName, attachments] : slots.items()) {
      // Skins are keyed by slot index from here on, so slots must already be read and must not be
      // reordered afterwards.
      const int slot = Required(skeleton->FindSlot(slotName), "slot", slotName);
      for (const auto& [attachmentName, a] : attachments.items()) {
        const std::string where = "skin \"" + skinName + "\" attachment \"" + attachmentName + "\"";
        RegionAttachment region{attachmentName,
                                a.at("sprite").get<std::string>(),
                                nullptr,
                                NumberOr(a, "x", 0.0f, where),
                                NumberOr(a, "y", 0.0f, where),
                                NumberOr(a, "rotation", 0.0f, where),
                                NumberOr(a, "width", 0.0f, where),
                                NumberOr(a, "height", 0.0f, where)};
        region.sprite = Sprite::Load(region.spriteName);
        skin.attachments[slot].emplace(attachmentName, std::move(region));
      }
    }
    skeleton->skins.push_back(std::move(skin));
  }
  // Moves "default" to the front and leaves the others in order: gold, default, red becomes
  // default, gold, red.
  std::stable_partition(skeleton->skins.begin(), skeleton->skins.end(),
                        [](const Skin& s) { return s.name == "default"; });
  // Must come before the animations, whose events look up these definitions and point at them.
  for (const auto& [eventName, e] : Member(data, "events").items())
    skeleton->events.push_back(std::make_unique<EventData>(
        EventData{eventName, NumberOr(e, "int", 0, "event \"" + eventName + "\""),
                  NumberOr(e, "float", 0.0f, "event \"" + eventName + "\""), e.value("string", "")}));
  for (const auto& [animationName, a] : Member(data, "animations").items())
    skeleton->animations.push_back(ReadAnimation(*skeleton, animationName, a));
  return skeleton;
}

namespace {
// "knife" gives "Skeletons/knife.skel.json", relative to the assets folder. FilesNamedIn and Load
// both build the name here, so a file read ahead is found under the same key.
std::string FileOf(std::string_view name) { return "Skeletons/" + std::string(name) + ".skel.json"; }

// Matches the key at any depth, whichever object holds it, and keeps repeats in the list.
void CollectSkeletonNames(const Json& value, std::vector<std::string>& files) {
  if (value.is_object())
    if (auto it = value.find("skeletonDataAsset"); it != value.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
      files.push_back(FileOf(it->get_ref<const std::string&>()));
  // Goes on into an object that has just matched too, since its children may name further
  // skeletons.
  if (value.is_structured())
    for (const auto& item : value) CollectSkeletonNames(item, files);
}
}  // namespace

std::vector<std::string> SkeletonData::FilesNamedIn(const Json& data) {
  std::vector<std::string> files;
  CollectSkeletonNames(data, files);
  return files;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string asset = FileOf(name);
  const auto file = Files::AssetsPath() / asset;
  std::shared_ptr<const SkeletonData> skeleton;
  try {
    // A file that was read ahead but carries no parsed JSON falls through to the ordinary read
    // below.
    if (std::optional<AssetReadAhead::File> ahead = AssetReadAhead::Take(asset); ahead && ahead->json) {
      skeleton = FromJson(*ahead->json, std::string(name));
    } else {
      auto text = Files::ReadAll(file);
      if (!text) throw std::runtime_error("cannot read the file");
      skeleton = FromJson(Json::parse(*text), std::string(name));
    }
  } catch (const std::exception& e) {
    Log::Error("Skeleton " + file.string() + ": " + e.what());
    // A failure is not cached, so the next Load of this name tries the file again and logs again
    // if it still fails.
    return nullptr;
  }
  cache.emplace(std::string(name), skeleton);
  return skeleton;
}

// Drops only the cache's share: skeletons still in use live on, and the next Load reads the file
// anew.
void SkeletonData::ClearCache() { Cache().clear(); }

}  // namespace platform
