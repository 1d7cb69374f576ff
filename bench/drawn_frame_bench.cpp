// A drawn frame of the shipped home screen and of Quorbit play, at the phone's 540 x 960 and
// 1080 x 1920, beside bare SDL calls drawing the same sprites: the frame's own items, each
// texture uploaded once, one blended SDL_RenderGeometry per sprite. Both draw on the same
// off-screen software renderer; the world is built as the app builds it (scenes, bundles,
// UI event system), and DrawnOverBare reports the engine's time over the bare calls'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

#include "BenchWorld.h"
#include "app/Components.h"
#include "app/ScriptInput.h"
#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLocate.h"

using namespace platform;

namespace {

constexpr int kSizes[2][2] = {{540, 960}, {1080, 1920}};

// The app's own world at its home screen or a few seconds into Quorbit play.
class AppScreen {
 public:
  AppScreen(int width, int height, bool play) : width_(width), height_(height) {
    bench::PrepareAppWorld("drawn", DateTime(2026, 6, 1, DateTimeKind::Utc));
    engine_ = std::make_unique<Engine>(std::filesystem::path(VEXO_BENCH_ASSET_DIR) / "Scenes");
    engine_->System<BridgeSystem>();
    Screen::Set(width, height);
    renderer_ = SceneRenderer::Headless(width, height, nullptr);
    auto input = std::make_unique<app::ScriptInput>(height);
    input_ = input.get();
    engine_->SetInputSource(std::move(input));
    events_ = std::make_unique<EventSystem>(*engine_);
    engine_->scenes().LoadScene("Start");
    Run(1.5);
    if (play) {
      GameObject* card = engine_->world().Find("Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit");
      if (auto at = card ? LocateOnScreen(*card) : std::nullopt) {
        input_->Press(at->x, height - at->y);
        input_->Release(at->x, height - at->y);
      }
      Run(3);
    }
    Draw();  // every picture rasterised and uploaded before timing
  }
  ~AppScreen() {
    events_.reset();
    engine_.reset();
    AndroidClasses::Install(nullptr);
    DeviceClock::Install(nullptr);
  }

  void Draw() { renderer_->DrawWorld(engine_->world(), renderer_->target()->device(), width_, height_); }
  // The items of one drawn frame, in drawing order.
  DrawList Items() {
    DrawList items;
    renderer_->CaptureInto(&items);
    Draw();
    renderer_->CaptureInto(nullptr);
    return items;
  }

 private:
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine_->Frame(1.0 / 60);
  }
  int width_, height_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> renderer_;
  app::ScriptInput* input_ = nullptr;
  std::unique_ptr<EventSystem> events_;
};

// The same sprites through bare SDL calls, as a hand-written SDL app draws them.
class BareSprites {
 public:
  BareSprites(const DrawList& frame, int width, int height)
      : frame_(frame), target_(RenderTarget::Create(width, height)) {
    for (const DrawItem& item : frame_.items())
      if (item.texture && !textures_.contains(item.texture.get())) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(target_->device().sdl(), item.texture->surface());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures_[item.texture.get()] = t;
      }
  }
  ~BareSprites() {
    for (auto& [source, texture] : textures_) SDL_DestroyTexture(texture);
  }
  void Draw() {
    SDL_Renderer* r = target_->device().sdl();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const auto& vertices = frame_.vertices();
    for (const DrawItem& item : frame_.items())
      SDL_RenderGeometry(r, item.texture ? textures_[item.texture.get()] : nullptr, vertices.data(),
                         static_cast<int>(vertices.size()), frame_.indices().data() + item.firstIndex,
                         static_cast<int>(item.indexCount));
  }
  size_t sprites() const { return frame_.items().size(); }

 private:
  DrawList frame_;
  std::unique_ptr<RenderTarget> target_;
  std::map<const Texture*, SDL_Texture*> textures_;
};

// range(0): 0 home, 1 play; range(1): 0 540 x 960, 1 1080 x 1920.
void DrawnOverBare(benchmark::State& state) {
  const int* size = kSizes[state.range(1)];
  AppScreen screen(size[0], size[1], state.range(0) == 1);
  BareSprites bare(screen.Items(), size[0], size[1]);
  using Clock = std::chrono::steady_clock;
  Clock::duration drawn{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    screen.Draw();
    const auto t1 = Clock::now();
    bare.Draw();
    drawn += t1 - t0;
    bareTime += Clock::now() - t1;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["sprites"] = static_cast<double>(bare.sprites());
  state.counters["drawn_ms"] = std::chrono::duration<double, std::milli>(drawn).count() / iterations;
  state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bareTime).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(drawn) / std::chrono::duration<double>(bareTime);
}

BENCHMARK(DrawnOverBare)
    ->ArgNames({"play", "large"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
