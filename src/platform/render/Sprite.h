#pragma once
// A sprite: a rectangle of a picture, a pivot and a scale from pixels to world units.
//
// PNG sprites draw from their texture, decoded on a worker thread from the load (their size is
// read from the file's header at once; the first draw waits for the pixels, or in a window
// is missed while they are on their way). SVG sprites keep their source and one raster, made
// at the largest size they are drawn and scaled down when drawn smaller: prepared when their
// scene or bundle loads, on a worker thread, and made again larger only when drawn larger
// than that (in a window the old one is drawn meanwhile, so no frame waits for nanosvg).
// The rect of an SVG sprite is the document's own size, which is what pixelsPerUnit measures.
#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/render/SvgSize.h"
#include "platform/render/Texture.h"

namespace platform {

// A picture region ready to draw: the texture and the uv rectangle inside it (0..1, v down).
struct SpriteImage {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
};

class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  // An asset by file name under the assets folder ("Art/Gallery/planet.svg"), cached for
  // the process; nullptr (and a logged error) when it cannot be read.
  static std::shared_ptr<Sprite> Load(std::string_view assetName);
  // A sprite from a file's bytes (PNG, or SVG source when `svg`), not cached; for bundles. A
  // PNG whose header does not read is refused at once; pixels that then fail to decode are
  // logged when first asked for, and nothing is drawn. `svgSize`, when given, is what
  // ReadSvgSize says of the source, measured already on a worker.
  static std::shared_ptr<Sprite> FromBytes(std::string name, std::string bytes, bool svg,
                                           std::optional<SvgSizeResult> svgSize = std::nullopt);
  // A sprite of a region of a texture; `rect` in pixels from the top-left.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  // Forgets the loaded sprites (tests; switching asset folders).
  static void ClearCache();

  const std::string& name() const { return name_; }
  bool isVector() const { return svgSource_ != nullptr; }
  // In pixels of the source (SVG: document units).
  Rect rect() const { return rect_; }
  // 0..1 from the bottom-left, as in the editor.
  Vec2 pivot = {0.5f, 0.5f};
  float pixelsPerUnit = 100;
  // World size at scale 1.
  Vec2 size() const { return {rect_.width / pixelsPerUnit, rect_.height / pixelsPerUnit}; }

  // The picture to draw `drawnWidth` x `drawnHeight` screen pixels large. Raster sprites
  // ignore the size; SVG sprites draw from their raster when it is at least that large, and
  // otherwise get one at the size step at or above it (see SetWaitForSharp).
  SpriteImage ImageFor(float drawnWidth, float drawnHeight) const;
  // The picture at its own size (SVG: rasterised at its document size).
  SpriteImage Image() const { return ImageFor(rect_.width, rect_.height); }
  // SVG: has a raster `drawnWidth` pixels wide (or larger) made on a worker thread, unless
  // one is there or on its way. Drawing before it is done waits for it. A raster sprite's
  // picture is handed on for upload with the next prepared ones (AdoptPrepared).
  void Prepare(float drawnWidth) const;
  // The same for a picture to be drawn `drawnWidth` x `drawnHeight` (as ImageFor measures it).
  void PrepareFor(float drawnWidth, float drawnHeight) const { Prepare(WantedWidth(drawnWidth, drawnHeight)); }
  // The width of the raster it has or has on its way (0 for none; raster sprites: their own).
  int preparedWidth() const;
  // The SVG raster drawn now (nullptr before the first); tests and uploads ahead of play.
  std::shared_ptr<Texture> raster() const { return raster_; }
  // A job making the picture `width` pixels wide (as drawn that wide) on whichever thread
  // runs it, touching nothing the main thread does; a raster sprite's hands over its texture.
  std::function<std::shared_ptr<Texture>()> RasterJob(float width) const;

  // SVG: rasterised at exactly `width` x `height` and kept nowhere, on any thread (masks cut
  // on a worker); nullptr for raster sprites or when nanosvg fails.
  std::shared_ptr<Texture> RasterAt(int width, int height) const;

  // A picture read only as a mask: it is rasterised at the size of what it cuts (or where the
  // device cuts, prepared small for it, see Material::PrepareMask), never drawn, so it is not
  // prepared at its own size.
  void UseAsMask() const { mask_ = true; }
  bool isMask() const { return mask_; }
  // A picture only ever rasterised into a file (the built-in share picture): never drawn,
  // so it is not prepared for drawing, nor uploaded.
  void UseOffScreen() const { offScreen_ = true; }
  // SVG: the document as triangles (0..1 over it, y down) when it is one filled polygon,
  // read at the first call (or taken from PrepareOutline's worker); nullptr otherwise. A
  // device cuts by such a mask with no raster.
  std::shared_ptr<const std::vector<Vec2>> Outline() const;
  // Has the outline read on a worker, for the first cut to take; a document that turns out
  // to be no polygon is then prepared `rasterWidth` wide (by AdoptPrepared), as Prepare would.
  void PrepareOutline(float rasterWidth) const;

  // Prepares every SVG sprite made since the last call at its document size times `scale`
  // (the screen's height over the art's 1920-pixel reference) or larger where asked.
  static void PrepareNew(float scale);
  // Takes up the rasters finished on the workers, handing each to `ready` (the renderer
  // uploads them before they are first drawn; masks only where the device cuts with them),
  // and the pictures of raster sprites asked to Prepare.
  static void AdoptPrepared(const std::function<void(const std::shared_ptr<Texture>&)>& ready);
  // Whether a sprite drawn larger than its raster waits for a sharper one (headless and
  // tests, so each picture is the real frame) or is drawn soft for a frame or two while a
  // worker makes it (a window). Waits by default.
  static void SetWaitForSharp(bool wait);
  // While off, a first draw whose raster the workers have not finished shows nothing and is
  // counted rather than waited for (a window keeps its last frame then); on by default.
  static void SetFirstDrawWaits(bool wait);
  static int firstDrawsMissed();
  static bool waitsForSharp();
  // How many times SVG sources were rasterised in this process (tests check the cache).
  static int svgRasterizations();

 private:
  Sprite() = default;
  // The raster width a picture drawn that large asks for: the document's proportions kept,
  // the larger stretch decides.
  float WantedWidth(float drawnWidth, float drawnHeight) const;
  // Takes the worker's raster when it is done (or, with `wait`, once it is).
  void Adopt(bool wait) const;
  // Raster sprites: takes the decoded texture when it is done (or, with `wait`, once it is);
  // whether there is one.
  bool TakeDecoded(bool wait) const;
  std::string name_;
  Rect rect_;
  mutable std::shared_ptr<Texture> texture_;   // raster sprites
  struct Decoded {
    std::shared_ptr<Texture> texture;
    std::string error;
  };
  mutable std::shared_future<Decoded> decoding_;  // a PNG's pixels on a worker
  uint64_t decodingJob_ = 0;
  std::shared_ptr<const std::string> svgSource_;  // vector sprites
  mutable std::shared_ptr<Texture> raster_;
  mutable std::future<std::shared_ptr<Texture>> pending_;
  mutable std::shared_ptr<std::atomic<bool>> pendingTaken_;  // set by whoever rasterises it
  mutable int pendingWidth_ = 0;
  mutable uint64_t pendingJob_ = 0;  // its number on the workers, to promote it
  mutable bool mask_ = false;
  mutable bool offScreen_ = false;
  mutable std::optional<std::shared_ptr<const std::vector<Vec2>>> outline_;
  mutable std::shared_future<std::shared_ptr<const std::vector<Vec2>>> outlining_;
  mutable std::shared_ptr<std::atomic<bool>> outliningTaken_;  // set by whoever reads it
  mutable float outlineRasterWidth_ = 0;
};

// Sprite fields in data are asset file names; an empty string is no sprite.
// [x, y, width, height]
template <>
struct Codec<Rect> {
  static Json Write(const Rect& r, RefWriter&) { return Json::array({r.x, r.y, r.width, r.height}); }
  static void Read(Rect& r, const Json& j, RefReader&) {
    r = {NumberAs<float>(j.at(0)), NumberAs<float>(j.at(1)), NumberAs<float>(j.at(2)), NumberAs<float>(j.at(3))};
  }
};

template <>
struct Codec<Ref<Sprite>> {
  static Json Write(const Ref<Sprite>& v, RefWriter&);
  static void Read(Ref<Sprite>& v, const Json& j, RefReader&);
};

}  // namespace platform
