#include "platform/render/SceneRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

namespace platform {

namespace {
// The time a window frame gives to uploading pictures made ahead of their first draw, and
// the work after which it leaves them to the next frames: a scene's first frames, with its
// Starts and the screens made ahead, have enough of their own.
constexpr std::chrono::microseconds kAheadUploadBudget{3000};
constexpr std::chrono::microseconds kBusyFrame{3500};
// The frames in a row a window keeps showing its last one while first pictures are made.
constexpr int kMostHeldFrames = 30;
}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::ForWindow(SDL_Renderer* window, int width, int height,
                                                        bool keepsFrame) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer());
  r->width_ = width;
  r->height_ = height;
  r->window_ = window;
  r->keepsFrame_ = keepsFrame;
  r->windowDevice_ = std::make_unique<RenderDevice>(window);
  // A frame never waits for a picture to grow sharper; it comes a frame or two later.
  Sprite::SetWaitForSharp(false);
  // Every picture drawn lives on the GPU; its CPU copy comes back only when read.
  RenderDevice::SetDropsUploadedPixels(true);
  RenderDevice::SetUploadsAhead(true);
  RenderDevice::UploadAhead(ParticleSystem::softDot());
  // Masked pictures are cut on the GPU from pictures it holds, so none is uploaded in play.
  Material::SetCutsOnDevice(r->windowDevice_->cutsOnDevice());
  // SDL scales the game's screen into the window, bars at the sides, and maps the mouse back.
  SDL_RenderSetLogicalSize(window, width, height);
  return r;
}

std::unique_ptr<SceneRenderer> SceneRenderer::Headless(int width, int height, std::string* error) {
  auto target = RenderTarget::Create(width, height, error);
  if (!target) return nullptr;
  std::unique_ptr<SceneRenderer> r(new SceneRenderer());
  r->width_ = width;
  r->height_ = height;
  r->target_ = std::move(target);
  return r;
}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::RequestScreenshot(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    if (error) *error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  screenshots_.push_back(file);
  return true;
}

void SceneRenderer::Render(World& world) {
  if (window_) {
    // Pictures of what just loaded are rasterised on the workers and uploaded as they come,
    // a few milliseconds' worth a frame so a burst does not stall one; what a frame draws
    // before its turn is uploaded when drawn. The art is drawn for a 1920-pixel-high screen.
    Sprite::PrepareNew(float(height_) / 1920.0f);
    Sprite::AdoptPrepared([](const std::shared_ptr<Texture>& raster) { RenderDevice::UploadAhead(raster); });
    const auto began = Engine::HasCurrent() ? Engine::Current().frameBegan() : std::chrono::steady_clock::time_point{};
    if (began == std::chrono::steady_clock::time_point{} || std::chrono::steady_clock::now() - began < kBusyFrame)
      windowDevice_->UploadAheadPictures(kAheadUploadBudget);
    // A frame whose scene is replaced at its end would be shown for one frame only: the
    // window goes on showing the last one until the next scene's first.
    if (SceneManager::Current().HasPendingLoad()) {
      drewLastFrame_ = false;
      lastDrawnArea_.reset();
      SavePendingScreenshots(world);
      return;
    }
    // A picture drawn for the first time that is still on the workers (a new scene's first
    // frames) is not waited for: the window keeps its last frame until it is ready, for a
    // few frames at most, then waits as headless does.
    Sprite::SetFirstDrawWaits(heldFrames_ >= kMostHeldFrames);
    const int missed = Sprite::firstDrawsMissed();
    Plan(world, plan_, width_, height_);
    Sprite::SetFirstDrawWaits(true);
    if (Sprite::firstDrawsMissed() != missed) {
      ++heldFrames_;
      drewLastFrame_ = false;
      lastDrawnArea_.reset();
      wholeNext_ = true;
      SavePendingScreenshots(world);
      return;
    }
    heldFrames_ = 0;
    // A still screen is not drawn again: the window keeps showing the last frame.
    const ClipRect screen{0, 0, width_, height_};
    lastDrawnArea_ = shownOnce_ && !wholeNext_ ? plan_.ChangedArea(shown_, width_, height_) : screen;
    wholeNext_ = false;
    if (!keepsFrame_ && lastDrawnArea_) lastDrawnArea_ = screen;
    drewLastFrame_ = lastDrawnArea_.has_value();
    if (drewLastFrame_) {
      plan_.DrawOn(*windowDevice_, lastDrawnArea_ == screen ? std::nullopt : lastDrawnArea_);
      std::swap(plan_, shown_);
      shownOnce_ = true;
    }
  } else {
    DrawWorld(world, target_->device(), width_, height_);
  }
  SavePendingScreenshots(world);
}

void SceneRenderer::SetUpWindow() {
  if (!window_) return;
  windowDevice_->WarmUp();
  Sprite::AdoptPrepared([](const std::shared_ptr<Texture>& raster) { RenderDevice::UploadAhead(raster); });
  windowDevice_->UploadAheadPictures();
}

bool SceneRenderer::Redraw() {
  if (!window_ || !shownOnce_) return false;
  shown_.DrawOn(*windowDevice_);
  return true;
}

void SceneRenderer::SavePendingScreenshots(World& world) {
  if (screenshots_.empty()) return;
  RenderTarget* target = target_.get();
  std::unique_ptr<RenderTarget> offscreen;
  if (!target) {
    // A window's pixels are scaled to its size; the picture is the game's screen itself.
    std::string why;
    offscreen = RenderTarget::Create(width_, height_, &why);
    if (!offscreen) {
      Log::Error("no screenshot: " + why);
      screenshots_.clear();
      return;
    }
    if (shownOnce_) shown_.DrawOn(offscreen->device());
    else DrawWorld(world, offscreen->device(), width_, height_);
    target = offscreen.get();
  }
  for (const auto& file : screenshots_) {
    std::string why;
    if (!target->SavePng(file, &why)) Log::Error("no screenshot: " + why);
  }
  screenshots_.clear();
}

void SceneRenderer::DrawWorld(World& world, RenderDevice& device, int width, int height) {
  Plan(world, plan_, width, height);
  plan_.DrawOn(device);
}

void SceneRenderer::Plan(World& world, FramePlan& plan, int width, int height) {
  ++framesDrawn_;
  plan.Reset();
  drawables_.clear();
  std::vector<Camera*> cameras;
  for (const auto& root : world.Roots()) {
    for (Drawable* d : root->GetComponentsInChildren<Drawable>())
      if (d->isActiveAndEnabled()) drawables_.push_back(d);
    for (Camera* c : root->GetComponentsInChildren<Camera>())
      if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  const Vec2 size{float(width), float(height)};
  // One clear a frame: the first camera's when it fills the screen with its colour (SDL
  // clears the whole window, bars included), else black under everything.
  const bool firstClearsAll = !cameras.empty() && cameras.front()->clearFlags == CameraClearFlags::SolidColor &&
                              cameras.front()->PixelRect(size) == Rect{0, 0, size.x, size.y};
  if (!firstClearsAll) plan.AddClear({0, 0, 0, 1}, std::nullopt);

  auto pass = [&](const RenderView& view, std::optional<ClipRect> area) {
    DrawList& list = plan.AddPass(area);
    for (Drawable* d : drawables_) {
      if (d->overlay() != (view.camera == nullptr)) continue;
      if (view.camera && !view.camera->Sees(d->gameObject()->layer)) continue;
      try {
        d->Draw(view, list);
      } catch (const std::exception& e) {
        World::ReportError(d, "Draw", e.what());
      }
    }
    list.Sort();
    if (capture_) capture_->Append(list);
  };

  for (Camera* camera : cameras) {
    const Rect px = camera->PixelRect(size);
    // Pixel rect counts from the bottom; the target from the top.
    const ClipRect area{static_cast<int>(std::lround(px.x)),
                        static_cast<int>(std::lround(size.y - px.y - px.height)),
                        static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
    const bool whole = area == ClipRect{0, 0, width, height};
    if (camera->clearFlags == CameraClearFlags::SolidColor)
      plan.AddClear(camera->backgroundColor, whole ? std::nullopt : std::optional<ClipRect>(area));
    pass(RenderView{camera, width, height}, whole ? std::nullopt : std::optional<ClipRect>(area));
  }
  pass(RenderView{nullptr, width, height}, std::nullopt);
}

}  // namespace platform
