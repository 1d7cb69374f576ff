#pragma once
// The size an SVG document declares on its root element, read by a small scanner of that
// one tag: every step moves forward through the text, and numbers are at most 64
// characters, so any input is read in one linear pass.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SvgSize {
  float width = 0, height = 0;
};

struct SvgSizeResult {
  // width and height in px (or without unit), else the viewBox's; empty when the root tag
  // says neither (units other than px, no viewBox): then only rasterising tells.
  std::optional<SvgSize> size;
  // Set when the tag gives a size that is not one: "width \"1.2.3\" is not a number".
  std::string error;
};

SvgSizeResult ReadSvgSize(std::string_view source);

}  // namespace platform
