#pragma once
// Asset files read on a worker thread for a load expected soon (the pictures a scene read
// ahead names): the load takes their bytes instead of opening hundreds of small files in
// the frame that switches scenes. What a load did not take is forgotten after it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/render/SvgSize.h"

namespace platform {

class AssetReadAhead {
 public:
  // Reads these files under the assets folder (names as scenes give them); on any thread.
  // A file that cannot be read is left for its load to report. A data file (.json) is parsed
  // too, and the pictures it names are read with it. `since` is the generation
  // when the reading was asked for: what comes after a Forget is dropped.
  static void Read(const std::vector<std::string>& names, uint64_t since);
  static uint64_t Generation();
  struct File {
    std::string bytes;
    // An SVG's declared size, measured there too: hundreds of them add up in the load's frame.
    std::optional<SvgSizeResult> svgSize;
    // A data file's contents, parsed (then `bytes` is empty); none when it does not parse.
    std::optional<Json> json;
  };
  // What was read ahead for `name`, taken (a second ask reads the disk); on any thread.
  static std::optional<File> Take(const std::string& name);
  // Drops what no load took.
  static void Forget();
  // The picture files (.png, .svg) a scene's or prefab's data names.
  template <class Json>
  static std::vector<std::string> PicturesNamedIn(const Json& data) {
    std::vector<std::string> names;
    Collect(data, names);
    return names;
  }

 private:
  template <class Json>
  static void Collect(const Json& value, std::vector<std::string>& names) {
    if (value.is_string()) {
      if (const std::string& s = value.template get_ref<const std::string&>(); IsPicture(s)) names.push_back(s);
    } else if (value.is_structured()) {
      for (const auto& item : value) Collect(item, names);
    }
  }
  static bool IsPicture(const std::string& name);
  static bool IsSvg(const std::string& name);
};

}  // namespace platform
