#pragma once
// The shape of an SVG document that is one filled polygon (the planets' masks), as
// triangles: a GPU cuts a picture by such a mask by drawing the polygon's triangles of it,
// with no raster of the mask and no picture of the cut. Anything else (curves, strokes,
// opacity, transforms, several shapes) has no outline here and is rasterised as before.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// The polygon's corners in the document's own space, 0..1 across its viewBox (y down), or
// nullopt when the document is not one opaque polygon filling what it covers.
std::optional<std::vector<Vec2>> ReadSvgPolygon(std::string_view source);

// A simple polygon (no edge crossing another) cut into triangles, three corners each, in
// either winding; empty when it is not one (too few corners, crossing edges).
std::vector<Vec2> Triangulate(std::vector<Vec2> polygon);

}  // namespace platform
