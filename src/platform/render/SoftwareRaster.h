#pragma once
// SDL 2.26's software triangle rasteriser multiplies a texel coordinate by the triangle's
// fixed-point area in 32 bits. Past 2^31 the texture coordinates wrap, so a big picture on
// a big triangle (a 1024 px panel raster drawn full size on the phone screen) comes out as
// a garbage triangle with repeated borders, or reads outside the texture. Cutting such
// triangles into smaller ones draws the same picture inside the limit.
#include <SDL.h>

#include <span>
#include <vector>

namespace platform {

// Whether SDL's software rasteriser would overflow on this triangle of a texture that size,
// drawn at the renderer's `scale`.
bool OverflowsSoftwareRaster(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
                             int textureHeight, SDL_FPoint scale = {1, 1});

// When some triangle of `indices` over `vertices` would overflow, fills `outVertices` with
// the vertices followed by the pieces of the cut triangles and `outIndices` with the
// triangles to draw, and returns true. Triangles within the limit keep their indices; an
// upright rectangle over it becomes smaller upright rectangles, which SDL may still copy.
// Returns false, touching nothing, otherwise.
bool CutForSoftwareRaster(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int textureWidth,
                          int textureHeight, SDL_FPoint scale, std::vector<SDL_Vertex>& outVertices,
                          std::vector<int>& outIndices);

}  // namespace platform
