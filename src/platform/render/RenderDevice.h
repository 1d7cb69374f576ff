#pragma once
// Draws DrawLists on one SDL_Renderer and keeps that renderer's copies of textures.
// Does not own the SDL_Renderer; destroy the device before the renderer.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/ShownRows.h"

namespace platform {

class RenderDevice {
 public:
  explicit RenderDevice(SDL_Renderer* renderer);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  // The renderer's copy of `texture`, uploaded on first use; a masked cut is made on the
  // renderer from its source and mask when it can be (cutsOnDevice).
  SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
  // Whether this renderer draws into pictures and multiplies alpha by alpha, so a masked cut
  // is made here from copies it holds (a window's GPU; not SDL's software renderer).
  bool cutsOnDevice() const { return cutsOnDevice_; }
  // Draws the items in their current order, all inside `area` when given; consecutive
  // items of one texture and clip go to SDL in one call. On a GPU, a quad of a picture with
  // clear margins (fog, a half planet's cut) is clipped to where its visible part lands.
  void Draw(const DrawList& list, std::optional<ClipRect> area = std::nullopt);
  void Clear(Color color, std::optional<ClipRect> area = std::nullopt);
  // Whether drawing `list` inside `area` paints over all a clear of that area would: its first
  // item covers it opaquely (a backdrop), and a whole clear would paint no bars beside the
  // game's screen. The clear under it is then left out.
  bool HidesClear(const DrawList& list, std::optional<ClipRect> area);
  // SDL's GL renderer without its shader set turns texturing off whenever it makes or frees
  // a texture, yet keeps taking it for on: the next picture it draws comes out a white quad.
  // A solid triangle of no area, drawn after, has it turn texturing on again at the next
  // picture. Whoever makes or frees textures on a window's renderer calls this after.
  static void MendTexturing(SDL_Renderer* renderer);
  // Draws once, where nothing of it stays, in each drawing state frames use (a clear,
  // pictures with and without blending at power-of-two sizes and others, a clipped solid
  // triangle) and waits for the pixels. Mesa's software GL sets up the framebuffer at its
  // first clear and builds each state's code at its first use: 20-30 ms that would otherwise
  // fall in the first frame shown. Nothing on SDL's software renderer.
  void WarmUp();
  // How many textures this device holds (tests check uploads are shared).
  size_t uploadedCount() const { return uploads_.size(); }
  bool holds(const Texture& texture) const { return uploads_.contains(texture.id()); }
  // Uploads made by every device of the process (the timed window run watches for uploads
  // during play).
  static uint64_t uploadsMade();
  // Pixels filled by every device of the process: each clear's area and each drawn item's
  // triangles, inside its clip and the target (the timed window run reads overdraw from it).
  static uint64_t pixelsFilled();
  // Whether a picture that can be made again drops its CPU copy once uploaded (a window,
  // where the GPU copy is what is drawn; headless keeps them, as its screenshots read them).
  static void SetDropsUploadedPixels(bool drop);
  // A picture made ahead of its first draw (a label of a screen that opens later), to be
  // uploaded by the window's device with the scene's pictures; nothing without a window.
  static void UploadAhead(std::shared_ptr<Texture> texture);
  static void SetUploadsAhead(bool uploads);
  // Uploads the pictures handed on that are still alive, in the order handed on, while the
  // next is expected (from what uploads lately cost a pixel) to end within `budget` (at least
  // one a call); the rest wait for the next call, so a burst of
  // pictures arriving from the workers is spread over frames. One that no call's budget could
  // hold goes up a band of rows a call. A picture drawn before its turn is uploaded (or its
  // last rows are) when drawn.
  void UploadAheadPictures(std::chrono::microseconds budget = std::chrono::microseconds::max());
  // Pictures handed on and not yet uploaded or found dead.
  static size_t aheadWaiting();

 private:
  struct Upload_ {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    // The part of the picture (uv) outside which every pixel is clear: a quad of it is drawn
    // clipped to where that part lands, so the rasteriser spends nothing on what cannot show.
    Rect visible{0, 0, 1, 1};
    // The part of the picture (uv) the GPU copy holds: a cut's target holds only its visible
    // part, and a quad of it is drawn with its uv moved into that part.
    Rect part{0, 0, 1, 1};
    // A cut by a polygon: the triangles of its source region drawn, from the source's copy.
    std::shared_ptr<const std::vector<Vec2>> shape;
    bool owned = true;  // false where `texture` is the source's copy
    // Each row's visible columns where the picture has clear holes (a glow ring): a quad of
    // it is drawn in bands clipped to them. Empty for the rest.
    std::vector<RowReach> rows;
  };
  void ForgetDead();
  // The GPU copy of the picture's own pixels (a cut's are made again from its source).
  SDL_Texture* UploadPixels(const std::shared_ptr<Texture>& texture);
  // Up to `rows` more rows of a picture too large for one call's budget into its GPU copy,
  // begun on its first band; true once the last row is in. Nothing draws from it till then.
  bool UploadBand(const std::shared_ptr<Texture>& texture, int rows);
  // Holds a freshly filled GPU copy as the picture's upload.
  SDL_Texture* Hold(const std::shared_ptr<Texture>& texture, SDL_Texture* gpu);
  // The triangles of `shape` (a cut of `texture`'s source) in each quad of `run`, into
  // shapeVertices_ and shapeIndices_; false when a run is not quads whose uv spans the cut.
  bool PlaceShape(const Texture& texture, const std::vector<Vec2>& shape, std::span<const SDL_Vertex> vertices,
                  std::span<const int> run);
  // The cut drawn into a picture of this renderer's, or nullptr when it cannot be.
  SDL_Texture* MakeCut(const Texture& texture, const SDL_Rect& held);

  SDL_Renderer* renderer_;
  bool software_ = false;  // its triangle rasteriser needs big triangles cut (SoftwareRaster.h)
  bool cutsOnDevice_ = false;
  std::vector<SDL_Vertex> cutVertices_;
  std::vector<int> cutIndices_;
  std::vector<SDL_Vertex> partVertices_;
  std::vector<ClipRect> bandBoxes_;
  std::vector<int> partIndices_;
  std::vector<SDL_Vertex> shapeVertices_;
  std::vector<int> shapeIndices_;
  std::unordered_map<uint64_t, Upload_> uploads_;
  // The picture going up in bands, its GPU copy and the rows in so far.
  struct Banded {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    int rows = 0;
  } banded_;
};

}  // namespace platform
