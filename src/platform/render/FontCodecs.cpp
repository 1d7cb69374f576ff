// Text enums in data, by the names the editor shows.
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/render/Font.h"

namespace platform {

namespace {

template <class E, size_t N>
Json WriteName(E v, const std::array<std::string_view, N>& names) {
  // A negative value turns into a huge index, so it also fails the bound and is written as a
  // number instead of reading outside the table.
  const auto i = static_cast<size_t>(v);
  return i < N ? Json(std::string(names[i])) : Json(static_cast<int>(i));
}

template <class E, size_t N>
void ReadName(E& v, const Json& j, const std::array<std::string_view, N>& names) {
  // Numbers skip the table, so the unnamed values WriteName stores as numbers can be read back.
  // Names must match exactly, including case; an unknown one throws and leaves `v` as it was.
  if (j.is_number()) {
    v = static_cast<E>(NumberAs<int>(j));
    return;
  }
  const std::string s = j.get<std::string>();
  for (size_t i = 0; i < N; ++i)
    if (names[i] == s) {
      v = static_cast<E>(i);
      return;
    }
  throw std::invalid_argument("unknown value \"" + s + "\"");
}

// A name's position is its enum value, so the order here must follow the enumerators in Font.h.
constexpr std::array<std::string_view, 9> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
// Index 3 is Bold (1) and Italic (2) combined, the bits Font::Face tests.
constexpr std::array<std::string_view, 4> kStyles = {"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::array<std::string_view, 3> kAligns = {"Left", "Center", "Right"};

}  // namespace

// Both directions of each codec share one table; an enumerator added without a name there would be
// written as a number.
Json Codec<TextAnchor>::Write(const TextAnchor& v, RefWriter&) { return WriteName(v, kAnchors); }
void Codec<TextAnchor>::Read(TextAnchor& v, const Json& j, RefReader&) { ReadName(v, j, kAnchors); }
Json Codec<FontStyle>::Write(const FontStyle& v, RefWriter&) { return WriteName(v, kStyles); }
void Codec<FontStyle>::Read(FontStyle& v, const Json& j, RefReader&) { ReadName(v, j, kStyles); }
Json Codec<HorizontalAlign>::Write(const HorizontalAlign& v, RefWriter&) { return WriteName(v, kAligns); }
void Codec<HorizontalAlign>::Read(HorizontalAlign& v, const Json& j, RefReader&) { ReadName(v, j, kAligns); }

}  // namespace platform
