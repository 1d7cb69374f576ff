/*
 * Parses JSON text under a nesting limit and walks object trees looking for the first value of the
 * wrong shape. The checks hand back a message, where an empty string means nothing was wrong, so
 * callers test the result and pass the first problem up unchanged. A scene is checked object by
 * object; each object checks its own members, then its components, then its children by recursion.
 * No state is kept between calls.
 */
#include "platform/scene/DataCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Thrown from the parser's callback to stop at the first level too deep.
struct TooDeep {};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool IsFloat(const Json& v) {
  // JSON numbers are held as doubles or integers, so a value like 1e300 parses well but exceeds
  // the largest float (about 3.4e38). It is refused here, before the builder narrows it.
  return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// What is wrong with the optional member `key` of `data`, or empty.
std::string CheckMember(const Json& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end()) return {};
  const Json& v = *it;
  const std::string field = Quoted(key);
  const std::string_view k = key;
  if (k == "name" || k == "tag" || k == "type")
    return v.is_string() ? "" : field + " must be a text";
  if (k == "active" || k == "enabled")
    return v.is_boolean() ? "" : field + " must be true or false";
  // Unsigned values count as integers too. One beyond long long, such as 18446744073709551615,
  // converts to -1 and fails the lower bound; 2.0 is stored as a float and is refused.
  if (k == "layer")
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= std::numeric_limits<int>::max()
               ? ""
               : field + " must be a whole number from 0";
  if (k == "position" || k == "rotation" || k == "scale") {
    const bool ok = v.is_array() && (v.size() == 2 || v.size() == 3) &&
                    std::all_of(v.begin(), v.end(), [](const Json& n) { return IsFloat(n); });
    return ok ? "" : field + " must be an array of 2 or 3 numbers";
  }
  if (k == "fields") return v.is_object() ? "" : field + " must be an object";
  if (k == "components" || k == "children") return v.is_array() ? "" : field + " must be an array";
  return {};
}

std::string CheckObjectAt(const Json& object, const std::string& parentPath, int depth) {
  // This test comes first because value() below throws on anything but an object.
  if (!object.is_object()) return (parentPath.empty() ? "an object" : "a child of " + Quoted(parentPath)) +
                                 " is " + object.type_name() + ", not an object";
  // The name is checked ahead of the other members because the path used in their messages is
  // built from it.
  if (auto problem = CheckMember(object, "name"); !problem.empty())
    return "an object " + (parentPath.empty() ? std::string() : "below " + Quoted(parentPath) + " ") + problem;
  const std::string name = object.value("name", std::string("GameObject"));
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string where = "object " + Quoted(path) + ": ";
  // A root has depth 0, so depth 48 still passes and 49 is refused. Testing before the children
  // are visited is what bounds the recursion.
  if (depth > kMaxObjectDepth)
    return where + "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels";
  for (const char* key : {"tag", "layer", "active", "position", "rotation", "scale", "components", "children"})
    if (auto problem = CheckMember(object, key); !problem.empty()) return where + problem;

  if (auto comps = object.find("components"); comps != object.end()) {
    int index = 0;
    for (const Json& entry : *comps) {
      ++index;
      std::string component = "component " + std::to_string(index);
      if (!entry.is_object()) return where + component + " is " + entry.type_name() + ", not an object";
      if (auto problem = CheckMember(entry, "type"); !problem.empty()) return where + component + ": " + problem;
      // The type is known to be a string by now, so get cannot throw; later messages can then name
      // the component as well as number it, counting from 1.
      if (auto type = entry.find("type"); type != entry.end()) component += " (" + Quoted(type->get<std::string>()) + ")";
      for (const char* key : {"enabled", "fields"})
        if (auto problem = CheckMember(entry, key); !problem.empty()) return where + component + ": " + problem;
    }
  }
  if (auto kids = object.find("children"); kids != object.end())
    for (const Json& child : *kids)
      if (auto problem = CheckObjectAt(child, path, depth + 1); !problem.empty()) return problem;
  return {};
}

}  // namespace

Json ParseDataText(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    // Discarded rather than null, so that a text holding just null, which is valid JSON, is not
    // taken for a failure.
    Json discarded(Json::value_t::discarded);
    return discarded;
  };
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      // Returning false would merely drop this value and parse on, so an exception is what ends
      // the parse.
      if (depth > kMaxDataDepth) throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    return fail("nested deeper than " + std::to_string(kMaxDataDepth) + " levels");
  } catch (const Json::exception& e) {
    return fail(std::string("not JSON: ") + e.what());
  }
}

std::string CheckObjectData(const Json& object) { return CheckObjectAt(object, "", 0); }

std::string CheckSceneData(const Json& scene) {
  // The order matters: the const operator[] must not be used with a key that is absent, so
  // contains is asked first.
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    return "not a scene file (JSON with \"objects\")";
  for (const Json& object : scene["objects"])
    if (auto problem = CheckObjectData(object); !problem.empty()) return problem;
  return {};
}

}  // namespace platform
