#pragma once
// A sprite: a rectangle of a picture, a pivot and a scale from pixels to world units.
//
// PNG sprites draw from their texture. SVG sprites keep their source and are rasterised at
// the size they are drawn (rounded up to a small set of steps so a scaling tween does not
// rasterise every frame), once per size; the rect of an SVG sprite is the document's own
// size, which is what pixelsPerUnit measures.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/render/Texture.h"

namespace platform {

// A picture region ready to draw: the texture and the uv rectangle inside it (0..1, v down).
struct SpriteImage {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
};

class Sprite {
 public:
  // An asset by file name under the assets folder ("Art/Gallery/planet.svg"), cached for
  // the process; nullptr (and a logged error) when it cannot be read.
  static std::shared_ptr<Sprite> Load(std::string_view assetName);
  // A sprite from a file's bytes (PNG, or SVG source when `svg`), not cached; for bundles.
  static std::shared_ptr<Sprite> FromBytes(std::string name, std::string bytes, bool svg);
  // A sprite of a region of a texture; `rect` in pixels from the top-left.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  // Forgets the loaded sprites (tests; switching asset folders).
  static void ClearCache();

  const std::string& name() const { return name_; }
  bool isVector() const { return !svgSource_.empty(); }
  // In pixels of the source (SVG: document units).
  Rect rect() const { return rect_; }
  // 0..1 from the bottom-left, as in the editor.
  Vec2 pivot = {0.5f, 0.5f};
  float pixelsPerUnit = 100;
  // World size at scale 1.
  Vec2 size() const { return {rect_.width / pixelsPerUnit, rect_.height / pixelsPerUnit}; }

  // The picture to draw `drawnWidth` x `drawnHeight` screen pixels large. Raster sprites
  // ignore the size; SVG sprites rasterise at the size step at or above it, once per step.
  SpriteImage ImageFor(float drawnWidth, float drawnHeight) const;
  // The picture at its own size (SVG: rasterised at its document size).
  SpriteImage Image() const { return ImageFor(rect_.width, rect_.height); }
  // How many times SVG sources were rasterised in this process (tests check the cache).
  static int svgRasterizations();

 private:
  Sprite() = default;
  std::string name_;
  Rect rect_;
  std::shared_ptr<Texture> texture_;  // raster sprites
  std::string svgSource_;             // vector sprites
  mutable std::map<int, std::shared_ptr<Texture>> rasters_;  // by rasterised width
};

// Sprite fields in data are asset file names; an empty string is no sprite.
// [x, y, width, height]
template <>
struct Codec<Rect> {
  static Json Write(const Rect& r, RefWriter&) { return Json::array({r.x, r.y, r.width, r.height}); }
  static void Read(Rect& r, const Json& j, RefReader&) {
    r = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
  }
};

template <>
struct Codec<Ref<Sprite>> {
  static Json Write(const Ref<Sprite>& v, RefWriter&);
  static void Read(Ref<Sprite>& v, const Json& j, RefReader&);
};

}  // namespace platform
