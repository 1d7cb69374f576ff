#pragma once
// The engine's renderer: each drawn frame it draws the world through every enabled camera
// (lowest depth first), then the screen-space overlay (UI canvases), sorting each pass by
// sorting layer, order and depth.
//
// In a window it draws on the window's SDL_Renderer into the game's screen, kept at its
// aspect with bars at the sides, every frame that differs from the one shown. A window
// whose back buffer keeps its pixels through a present has only the changed part of a
// frame drawn again (a moon going round redraws the moon and what it covers). Headless it
// draws into an off-screen target and only when a screenshot is pending. Drawing never
// changes the world.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/FramePlan.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace platform {

class SceneRenderer : public Renderer {
 public:
  // Draws on `window` (not owned; outlive this) into a game screen of width x height.
  // `keepsFrame`: what was drawn is still in the back buffer after a present.
  static std::unique_ptr<SceneRenderer> ForWindow(SDL_Renderer* window, int width, int height,
                                                  bool keepsFrame = false);
  // Draws off-screen; nullptr (with a reason) when SDL cannot make the target.
  static std::unique_ptr<SceneRenderer> Headless(int width, int height, std::string* error);
  ~SceneRenderer() override;

  bool WantsFrame() const override { return window_ || !screenshots_.empty(); }
  void Render(World& world) override;
  bool RequestScreenshot(const std::filesystem::path& file, std::string* error) override;
  // In a window: whether the last Render drew (and the window needs presenting); false when
  // the frame looked like the one shown.
  bool drewLastFrame() const { return drewLastFrame_; }
  // In a window, before its first frame: sets up its drawing (RenderDevice::WarmUp) and
  // uploads the pictures the workers have made so far, work that would otherwise fall in
  // the first frames shown.
  void SetUpWindow();
  // Draws the frame shown again, for a window whose pixels were lost (exposed, resized) or
  // covered by something drawn over the game.
  // Says whether it drew (nothing is shown before the first frame).
  bool Redraw();
  // The window's pixels will not be the frame shown (something is drawn over the game each
  // frame): the next Render draws whole, rather than where it changed and then again.
  void DrawWholeNext() { wholeNext_ = true; }
  // In a window: the part of the game's screen the last Render drew; nullopt when it drew
  // nothing.
  std::optional<ClipRect> lastDrawnArea() const { return lastDrawnArea_; }

  // Draws the world into any device whose target is width x height.
  void DrawWorld(World& world, RenderDevice& device, int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  int framesDrawn() const { return framesDrawn_; }
  // Each drawn frame's items, in drawing order, are also added to `list` (benchmarks replay
  // them through bare SDL calls); nullptr stops it.
  void CaptureInto(DrawList* list) { capture_ = list; }
  // The off-screen picture of headless runs (nullptr in a window).
  RenderTarget* target() const { return target_.get(); }

 private:
  SceneRenderer() = default;
  void SavePendingScreenshots(World& world);
  void Plan(World& world, FramePlan& plan, int width, int height);

  int width_ = 0, height_ = 0;
  SDL_Renderer* window_ = nullptr;
  std::unique_ptr<RenderDevice> windowDevice_;
  std::unique_ptr<RenderTarget> target_;
  std::vector<std::filesystem::path> screenshots_;
  std::vector<Drawable*> drawables_;
  FramePlan plan_, shown_;
  bool shownOnce_ = false, drewLastFrame_ = false, keepsFrame_ = false, wholeNext_ = false;
  int heldFrames_ = 0;  // frames in a row not drawn for a first picture still being made
  std::optional<ClipRect> lastDrawnArea_;
  DrawList* capture_ = nullptr;
  int framesDrawn_ = 0;
};

}  // namespace platform
