#pragma once
// A fresh engine with the renderer's components, the build's assets, and a small
// off-screen scene renderer whose pixels the tests read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace render_test {

using namespace platform;

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 40;

  RenderTest() {
    Log::SetEchoInfo(false);
    Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
    RegisterRenderComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("vexo-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine_ = std::make_unique<Engine>(dir_);
    renderer_ = SceneRenderer::Headless(kSize, kSize, nullptr);
  }
  ~RenderTest() override {
    renderer_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  World& world() { return engine_->world(); }

  // An orthographic camera showing 4 x 4 world units over the 40 x 40 target (10 px a unit).
  Camera* AddCamera(Color background = {0, 0, 0, 1}) {
    auto* camera = world().CreateObject("Camera")->AddComponent<Camera>();
    camera->transform()->localPosition = {0, 0, -10};
    camera->orthographicSize = 2;
    camera->backgroundColor = background;
    return camera;
  }
  // A square sprite of one colour, `units` wide, at (x, y, z).
  SpriteRenderer* AddSquare(Rgba colour, Vec3 at = {}, float units = 4) {
    auto texture = Texture::Solid(10, 10, colour);
    keep_.push_back(Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 10 / units));
    auto* r = world().CreateObject("Square")->AddComponent<SpriteRenderer>();
    r->sprite = Ref<Sprite>(keep_.back());
    r->transform()->localPosition = at;
    return r;
  }
  std::shared_ptr<Texture> Draw() {
    renderer_->DrawWorld(world(), renderer_->target()->device(), kSize, kSize);
    return renderer_->target()->ReadPixels();
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::vector<std::shared_ptr<Sprite>> keep_;
  LogCapture log_;
};

}  // namespace render_test
