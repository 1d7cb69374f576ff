#pragma once
// A skeleton as data, loaded from assets/Skeletons/<name>.skel.json. Lengths are skeleton
// pixels (y up), angles degrees counter-clockwise, colours "#rrggbb(aa)" or [r, g, b(, a)]:
//
//   {"bones": [{"name": "root"},
//              {"name": "arm", "parent": "root", "x": 10, "y": 40, "rotation": 15,
//               "scaleX": 1, "scaleY": 1}],            // parents come before children
//    "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": "#ffffffff"}],
//    "skins": {"default": {"arm": {"arm": {"sprite": "Art/Knife/arm.svg",
//                                          "x": 0, "y": 20, "rotation": 0,
//                                          "width": 24, "height": 60}}},
//              "gold": {"arm": {"arm": {"sprite": "Art/Knife/arm-gold.svg", ...}}}},
//    "events": {"step": {"int": 0, "float": 0, "string": ""}},  // payload defaults
//    "animations": {"wave": {
//      "bones": {"arm": {"rotate": [[0, 0], [0.5, 40], [1, 0]],
//                        "translate": [[0, 0, 0], [1, 0, 5]],
//                        "scale": [[0, 1, 1], [1, 1.2, 1.2]]}},
//      "slots": {"arm": {"attachment": [[0, "arm"], [0.8, null]],
//                        "color": [[0, "#ffffffff"], [1, "#ffffff00"]]}},
//      "events": [{"time": 0.5, "name": "step", "string": "left", "int": 1, "float": 0.5}],
//      "duration": 1}}}                                 // optional: the last key's time
//
// Skins name sets of attachments per slot; a slot's attachment is looked up in the
// skeleton's skin, then in "default". Timelines key values relative to the setup pose:
// rotate adds degrees, translate adds pixels, scale multiplies. Values go straight from
// key to key (0 → 360 is a whole turn); attachments step.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace platform {

class Sprite;

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // "" shows nothing
  Color color;
};

// A picture placed on a bone: centred at (x, y) of the bone, turned and sized.
struct RegionAttachment {
  std::string name;
  std::string spriteName;
  std::shared_ptr<Sprite> sprite;  // nullptr when it cannot be loaded (drawn as nothing)
  float x = 0, y = 0, rotation = 0, width = 0, height = 0;
};

struct Skin {
  std::string name;
  // slot index → attachment name → attachment
  std::map<int, std::map<std::string, RegionAttachment, std::less<>>> attachments;
  const RegionAttachment* Find(int slot, std::string_view attachment) const;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// An event as fired: its name and payload (the key's values over the defaults).
struct SkeletonEvent {
  const EventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  const std::string& name() const { return data->name; }
};

template <int N>
struct CurveKey {
  float time = 0;
  float values[N] = {};
};

struct BoneTimeline {
  int bone = 0;
  std::vector<CurveKey<1>> rotate;
  std::vector<CurveKey<2>> translate, scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<std::pair<float, std::optional<std::string>>> attachment;  // nullopt: none
  std::vector<CurveKey<4>> color;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<SkeletonEvent> events;  // by time
};

struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // "default" first when present
  std::vector<std::unique_ptr<EventData>> events;
  std::vector<SkeletonAnimationData> animations;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

  // Reads the form above; throws std::runtime_error naming what is wrong. Sprites load
  // through Sprite::Load.
  static std::shared_ptr<const SkeletonData> FromJson(const Json& data, std::string name);
  // assets/Skeletons/<name>.skel.json, cached; nullptr (and a logged error) when unreadable.
  // A file read ahead (AssetReadAhead) is taken rather than read and parsed here.
  static std::shared_ptr<const SkeletonData> Load(std::string_view name);
  // The skeleton files (as AssetReadAhead names them) a scene's or prefab's data names.
  static std::vector<std::string> FilesNamedIn(const Json& data);
  static void ClearCache();
};

}  // namespace platform
