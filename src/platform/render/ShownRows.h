#pragma once
// Where a picture with clear holes shows, row by row: a glow ring is clear at its middle and
// its corners, which one box round it still fills. A quad of it is drawn in bands, each
// clipped to the one or two runs of its rows that show.
#include <SDL.h>

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace platform {

// One row's visible columns: `left`..`right` but for the clear `gapLeft`..`gapRight` inside
// (empty when gapRight < gapLeft). A clear row has left > right and a gap over it all.
struct RowReach {
  int left, right, gapLeft, gapRight;
};

// Each row's reach, or nothing when one box round the visible part would fill little more
// than the rows' runs (no gain in drawing it in bands).
std::vector<RowReach> ShownRows(const Texture& texture);

// What a GPU copy of a picture keeps of where it shows: the part (uv) outside which every
// pixel is clear, and the rows' reach (ShownRows). Read from the CPU copy before it goes.
struct ShownPart {
  Rect visible{0, 0, 1, 1};
  std::vector<RowReach> rows;
};
ShownPart ReadShownPart(const Texture& texture);

// The disjoint boxes of whole screen pixels covering every pixel of the upright quad a b
// (top edge) d (left edge) that samples a visible texel of the `width` x `height` picture
// whose rows are `rows`, all inside `within`; appended to `boxes`. False, with nothing
// added, when the quad is not upright with its uv along its sides.
bool ShownBoxes(const std::vector<RowReach>& rows, int width, int height, const SDL_Vertex& a, const SDL_Vertex& b,
                const SDL_Vertex& d, const ClipRect& within, std::vector<ClipRect>& boxes);

}  // namespace platform
