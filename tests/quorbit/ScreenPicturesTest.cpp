// In a window the Quorbit screens' pictures are made while the scene loads, at the largest
// size their clips pop them in at: the revive, end and pause screens then open, each drawn
// frame by frame through its opening, without rasterising a picture. So is the backdrop
// star's, at the largest size play draws a star, and the glyph pages of the scores; every
// backdrop image is handed on for upload with them, the ones that fade in later too.
#include <latch>
#include <set>

#include "QuorbitAppFixture.h"
#include "platform/core/BackgroundWork.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/SliderController.h"
#include "quorbit/StarController.h"
#include "quorbit/backgroundController.h"

namespace quorbit_test {
namespace {

class ScreenPicturesTest : public QuorbitAppFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;
  ScreenPicturesTest() { platform::Screen::Set(kWidth, kHeight); }
  ~ScreenPicturesTest() override {
    platform::Sprite::SetWaitForSharp(true);
    platform::Screen::Set(1080, 1920);
  }

  // Boots as a window does (pictures prepared on the workers), then draws as headless does:
  // a picture drawn larger than its raster is rasterised at once, where the count sees it.
  void StartAsAWindow() {
    platform::Sprite::SetWaitForSharp(false);
    StartApp();
    platform::Sprite::SetWaitForSharp(true);
    DrawnFrames(2);
    // Jobs start in order, so once both workers hold one of these, all earlier are done.
    std::latch both(2);
    auto a = platform::BackgroundWork::Run([&] { both.arrive_and_wait(); });
    auto b = platform::BackgroundWork::Run([&] { both.arrive_and_wait(); });
    a.wait();
    b.wait();
  }
  void DrawnFrames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->Frame(1.0 / 60);
      renderer->Render(engine->world());
    }
  }
  bool DrawnUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60) && !done(); ++i) DrawnFrames(1);
    return done();
  }

  std::unique_ptr<platform::SceneRenderer> renderer = platform::SceneRenderer::Headless(kWidth, kHeight, nullptr);
};

TEST_F(ScreenPicturesTest, TheReviveEndAndPauseScreensOpenWithoutRasterisingAPicture) {
  Set("video-ready", "1");
  StartAsAWindow();
  ASSERT_NE(renderer, nullptr);
  const int before = platform::Sprite::svgRasterizations();

  Fail(5);
  ASSERT_TRUE(DrawnUntil([] { return Shown("ReviveUI"); }, 3));
  DrawnFrames(60);  // its pop-in
  Tap("ReviveUI", "Thanks");
  ASSERT_TRUE(DrawnUntil([] { return Shown("EndUI"); }, 3));
  DrawnFrames(90);  // its pop-in and the new best's pulse
  EXPECT_EQ(platform::Sprite::svgRasterizations(), before) << "the revive or end screen rasterised a picture";

  Tap("EndUI", "Restart");
  ASSERT_TRUE(DrawnUntil([] { return Game()->PlayingState == Quorbit::PlayingState::WAVE; }, 10));
  const int playing = platform::Sprite::svgRasterizations();
  Panels().OpenUI<Quorbit::UIBase>("PauseUI");
  DrawnFrames(60);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_EQ(platform::Sprite::svgRasterizations(), playing) << "the pause screen rasterised a picture";
}

// The numbers play counts up (the score and the strike's strength, the revive and end
// screens' score and best) are drawn from glyph pages the scene load made: play makes no
// label picture and no page, so it uploads none.
TEST_F(ScreenPicturesTest, TheCountedNumbersShowWithoutMakingALabelPictureOrAGlyphPage) {
  Set("video-ready", "1");
  StartAsAWindow();
  auto* playing = Panel<Quorbit::PlayingUI>("PlayingUI");
  ASSERT_TRUE(playing && playing->m_SliderCon);
  const int pictures = platform::TextRasterizer::Instance().rasterizations();
  const int pages = platform::GlyphAtlas::Instance().pagesMade();
  for (int strike = 0; strike < 3; ++strike) {
    playing->m_SliderCon->mValue = 1;
    playing->StrikeBtn_OnClick();
    DrawnFrames(60);  // the strength counting up to 100 % and the score after it
    ASSERT_TRUE(DrawnUntil([] { return Game()->PlayingState == Quorbit::PlayingState::WAVE; }, 10));
  }
  EXPECT_EQ(playing->m_TotalScoreText->text, "6");
  EXPECT_EQ(playing->m_PlayerForceText->text, "100%");

  Fail(1234567890);
  ASSERT_TRUE(DrawnUntil([] { return Shown("ReviveUI"); }, 3));
  DrawnFrames(60);
  Tap("ReviveUI", "Thanks");
  ASSERT_TRUE(DrawnUntil([] { return Shown("EndUI"); }, 3));
  DrawnFrames(90);
  EXPECT_EQ(platform::TextRasterizer::Instance().rasterizations(), pictures) << "a label's picture was made in play";
  EXPECT_EQ(platform::GlyphAtlas::Instance().pagesMade(), pages) << "a glyph page was made in play";
}

TEST_F(ScreenPicturesTest, TheBackdropStarAtItsLargestIsDrawnFromThePictureTheSceneLoadMade) {
  StartAsAWindow();
  Quorbit::backgroundController* backdrop = nullptr;
  for (const auto& root : engine->world().Roots())
    if (auto found = root->GetComponentsInChildren<Quorbit::backgroundController>(); !found.empty()) backdrop = found[0];
  ASSERT_NE(backdrop, nullptr);
  Quorbit::StarController* star = backdrop->m_Star.Get();
  ASSERT_NE(star, nullptr);
  const platform::Sprite& sprite = *star->GetComponent<platform::SpriteRenderer>()->sprite.Get();
  const platform::Texture* raster = sprite.raster().get();
  const int before = platform::Sprite::svgRasterizations();

  star->transform()->localPosition = {0, 0, 0};
  star->transform()->localScale = star->mScale * Quorbit::StarController::kLargestSize;
  backdrop->transform()->localScale = {1.04f, 1.04f, 1};  // the pulse's peak
  renderer->Render(engine->world());
  EXPECT_EQ(platform::Sprite::svgRasterizations(), before) << "the star was rasterised again, larger";
  EXPECT_EQ(sprite.raster().get(), raster);
}

TEST_F(ScreenPicturesTest, EveryBackdropImageIsHandedOnForUploadAtTheLoadNotAtItsFirstFade) {
  StartAsAWindow();
  std::set<const platform::Texture*> handedOn;
  platform::Sprite::AdoptPrepared([&](const std::shared_ptr<platform::Texture>& t) { handedOn.insert(t.get()); });
  int images = 0;
  for (const auto& root : engine->world().Roots())
    for (const auto* backdrop : root->GetComponentsInChildren<Quorbit::backgroundController>())
      for (const auto& image : backdrop->m_BackgroundSprite) {
        const platform::Sprite& sprite = *image->sprite.Get();
        SCOPED_TRACE(sprite.name());
        ++images;
        EXPECT_TRUE(handedOn.contains(sprite.Image().texture.get())) << "uploaded only when it first fades in";
      }
  EXPECT_EQ(images, 3);
}

}  // namespace
}  // namespace quorbit_test
