// The planets' pictures made while the scene loads are as large as play ever draws them:
// drawing the real scene's planets of every type with their details, and a full crack of the
// largest with its pieces, tips and debris, keeps every prepared raster.
#include <map>

#include "QuorbitAppFixture.h"
#include "platform/render/Screen.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "quorbit/PlanetController.h"
#include "quorbit/PlanetPictures.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/SliderController.h"
#include "quorbit/TearData.h"

namespace quorbit_test {
namespace {

class PlanetPicturesTest : public QuorbitAppFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;
  PlanetPicturesTest() { platform::Screen::Set(kWidth, kHeight); }
  ~PlanetPicturesTest() override { platform::Screen::Set(1080, 1920); }

  // Prepares, then takes up every prepared raster; returns them by sprite.
  std::map<const platform::Sprite*, std::shared_ptr<platform::Texture>> Prepare() {
    const auto* tears = Game()->GetComponent<Quorbit::TearData>();
    widths = Quorbit::PlanetPictureWidths(*Game(), *tears);
    Quorbit::PreparePlanetPictures(*Game(), *tears);
    std::map<const platform::Sprite*, std::shared_ptr<platform::Texture>> made;
    for (const auto& [sprite, width] : widths.all()) {
      sprite->ImageFor(1, 1);  // the first draw waits for its raster
      made[sprite.get()] = sprite->raster();
    }
    return made;
  }
  void Draw() { renderer->Render(engine->world()); }
  // Every prepared raster is still the one drawn: none was made again, larger.
  static void ExpectKept(const std::map<const platform::Sprite*, std::shared_ptr<platform::Texture>>& made) {
    for (const auto& [sprite, raster] : made)
      EXPECT_EQ(sprite->raster(), raster) << sprite->name() << " was rasterised again, larger";
  }
  // Frames, each drawn, until `done`.
  bool DrawnUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60) && !done(); ++i) {
      engine->Frame(1.0 / 60);
      Draw();
    }
    return done();
  }

  Quorbit::PictureWidths widths;
  std::unique_ptr<platform::SceneRenderer> renderer = platform::SceneRenderer::Headless(kWidth, kHeight, nullptr);
};

TEST_F(PlanetPicturesTest, EveryPlanetTypeIsDrawnFromItsPreparedPictures) {
  Set("video-ready", "0");
  StartApp();
  ASSERT_NE(renderer, nullptr);
  const auto made = Prepare();
  Quorbit::GameMgr* game = Game();
  Quorbit::PlanetController* planet = game->CurrentPlanet();
  for (int32_t type = 0; type < int32_t(game->m_PlantArray.size()); ++type) {
    SCOPED_TRACE(type);
    game->mPlanetNum = type;
    planet->Reset(type);
    Frames(1);  // the last type's details go
    Draw();
    ASSERT_TRUE(made.contains(planet->m_RendererLeft->sprite.Get())) << "its surface was not prepared";
    for (const auto* holder : {&planet->m_LeftChild, &planet->m_RightChild, &planet->m_HaloChild})
      for (const auto* part : (*holder)->GetComponentsInChildren<platform::SpriteRenderer>(true))
        if (const platform::Sprite* sprite = part->sprite.Get()) {
          EXPECT_TRUE(made.contains(sprite)) << sprite->name() << " (a detail) was not prepared";
        }
    ExpectKept(made);
  }
}

TEST_F(PlanetPicturesTest, AFullCrackOfTheLargestPlanetDrawsItsPiecesAtTheirPreparedSize) {
  Set("video-ready", "0");
  StartApp();
  Quorbit::GameMgr* game = Game();
  const int32_t largest = 29;  // size 12
  ASSERT_EQ(game->PlanetOf(largest).m_Size, 12);
  game->mPlanetNum = largest;
  game->CurrentPlanet()->Reset(largest);
  const auto made = Prepare();
  auto* screen = Panel<Quorbit::PlayingUI>("PlayingUI");
  ASSERT_NE(screen, nullptr);
  screen->m_SliderCon->mValue = 1;
  screen->StrikeBtn_OnClick();
  ASSERT_TRUE(DrawnUntil([&] { return game->LevelNum == 1; }, 6)) << "the crack never reached the judgement";
  DrawnUntil([] { return false; }, 1);  // its debris flies off
  ExpectKept(made);
  int pieces = 0;
  for (const auto& [sprite, raster] : made) pieces += sprite->name().find("Tears/t12_") != std::string::npos;
  EXPECT_EQ(pieces, 2 * 12 * 3) << "both patterns' segments, each with its two halves and its crack line";
}

}  // namespace
}  // namespace quorbit_test
