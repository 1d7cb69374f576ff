// A frame of N sprites drawn through the engine (scene walk, projection, sorting, batched
// SDL_RenderGeometry) against the bare SDL calls drawing the same sprites, on the same
// off-screen software renderer at the phone's 1080 x 1920. EngineOverBare reports the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"

namespace {

using namespace platform;

constexpr int kWidth = 1080, kHeight = 1920, kSpritePixels = 64;

// A soft-edged disc, so both sides pay for blending.
std::shared_ptr<Texture> Disc() {
  std::vector<Rgba> pixels(kSpritePixels * kSpritePixels);
  for (int y = 0; y < kSpritePixels; ++y)
    for (int x = 0; x < kSpritePixels; ++x) {
      const float dx = (x + 0.5f) / kSpritePixels * 2 - 1, dy = (y + 0.5f) / kSpritePixels * 2 - 1;
      const float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
      pixels[y * kSpritePixels + x] = {255, 200, 69, static_cast<uint8_t>(a * 255)};
    }
  return Texture::FromPixels(kSpritePixels, kSpritePixels, std::move(pixels));
}

// Where the sprites go, in screen pixels (top-left corners), the same for both sides.
std::vector<SDL_FRect> Placements(int n) {
  Random random(42);
  std::vector<SDL_FRect> out;
  for (int i = 0; i < n; ++i)
    out.push_back({random.Range(0.0f, float(kWidth - kSpritePixels)), random.Range(0.0f, float(kHeight - kSpritePixels)),
                   float(kSpritePixels), float(kSpritePixels)});
  return out;
}

struct EngineScene {
  Engine engine;
  std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Headless(kWidth, kHeight, nullptr);
  std::shared_ptr<Sprite> sprite = Sprite::Create(Disc(), {0, 0, kSpritePixels, kSpritePixels}, {0, 1}, 100);

  explicit EngineScene(int n) {
    // 1 unit = 100 px: orthographic size 9.6 over 1920 pixels, the origin at the top-left.
    auto* camera = engine.world().CreateObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    camera->transform()->localPosition = {kWidth / 200.0f, -kHeight / 200.0f, -10};
    for (const SDL_FRect& at : Placements(n)) {
      auto* r = engine.world().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
      r->sprite = Ref<Sprite>(sprite);
      r->transform()->localPosition = {at.x / 100, -at.y / 100, 0};
    }
  }
  void Frame() { renderer->DrawWorld(engine.world(), renderer->target()->device(), kWidth, kHeight); }
};

struct BareScene {
  std::unique_ptr<RenderTarget> target = RenderTarget::Create(kWidth, kHeight);
  std::shared_ptr<Texture> disc = Disc();
  SDL_Texture* texture = nullptr;
  std::vector<SDL_FRect> placements;

  explicit BareScene(int n) : placements(Placements(n)) {
    SDL_Renderer* r = target->device().sdl();
    texture = SDL_CreateTextureFromSurface(r, disc->surface());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  ~BareScene() { SDL_DestroyTexture(texture); }
  void Frame() {
    SDL_Renderer* r = target->device().sdl();
    SDL_SetRenderDrawColor(r, 11, 20, 51, 255);
    SDL_RenderClear(r);
    for (const SDL_FRect& at : placements) SDL_RenderCopyF(r, texture, nullptr, &at);
  }
};

void EngineFrame(benchmark::State& state) {
  EngineScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BareSdlFrame(benchmark::State& state) {
  BareScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both sides in turn within one measurement, so machine noise hits them alike.
void EngineOverBare(benchmark::State& state) {
  EngineScene engine(static_cast<int>(state.range(0)));
  BareScene bare(static_cast<int>(state.range(0)));
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engine.Frame();
    const auto t1 = Clock::now();
    bare.Frame();
    engineTime += t1 - t0;
    bareTime += Clock::now() - t1;
  }
  state.counters["ratio"] = std::chrono::duration<double>(engineTime) / std::chrono::duration<double>(bareTime);
}

BENCHMARK(EngineFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdlFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOverBare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
