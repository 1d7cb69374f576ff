// The shipped Quorbit scene against what the play code expects of it: a planet table that
// holds every type the choice can pick, with its picture and detail; a crack pattern for
// every size whose segment pieces lie on the side of the split masks they belong to; the
// animator states the facade plays; every planet stopping under the player's feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "QuorbitAppFixture.h"
#include "frame/FactoryManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/render/SpriteRenderer.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/PlanetController.h"
#include "quorbit/PlanetDetail.h"
#include "quorbit/Player.h"
#include "quorbit/TearData.h"

namespace quorbit_test {
namespace {

class SceneContentTest : public QuorbitAppFixture {
 protected:
  static Quorbit::IAssetFactory& Assets() { return Quorbit::FactoryManager::assetFactory(); }

  // Alpha (0..1) of a picture at a point of planet space (1 unit across, y up, centre 0).
  static float AlphaAt(const platform::Sprite& mask, float x, float y) {
    const platform::SpriteImage image = mask.ImageFor(800, 800);
    return float(image.texture->Sample(x + 0.5f, 0.5f - y).a) / 255;
  }
};

TEST_F(SceneContentTest, TheTableHoldsEveryTypeTheChoiceCanPickWithItsPictureAndDetail) {
  StartApp();
  const auto& table = Game()->m_PlantArray;
  ASSERT_GE(table.size(), 30u);
  for (size_t type = 0; type < 30; ++type) {
    const Quorbit::Planet& planet = table[type];
    SCOPED_TRACE("type " + std::to_string(type));
    EXPECT_GE(planet.m_Size, 2);
    EXPECT_LE(planet.m_Size, 12);
    EXPECT_GT(planet.m_Forces, 0.5f);
    EXPECT_LT(planet.m_Forces, 0.95f);
    EXPECT_GE(planet.m_AcceleratedSpeed, 0.15f);
    EXPECT_LE(planet.m_AcceleratedSpeed, 0.4f);
    EXPECT_TRUE(Assets().LoadQuorbitTexture2D("ball", "ball_" + std::to_string(planet.m_TextureNum)));
    if (planet.m_HasDetail) {
      auto detail = Assets().LoadQuorbitGameObject("Pre/Actor", "detail_" + std::to_string(planet.m_DetailNum));
      ASSERT_TRUE(detail);
      platform::GameObject* made = detail->Instantiate();
      EXPECT_NE(made->GetComponent<Quorbit::PlanetDetail>(), nullptr);
      made->world().Destroy(made);
    }
  }
}

TEST_F(SceneContentTest, SmallPlanetsAreEasierThanMediumOnesAndLargeOnesHardest) {
  StartApp();
  const auto& table = Game()->m_PlantArray;
  EXPECT_LE(table[0].m_Forces, 0.65f) << "the first planet of every game";
  for (int series = 0; series < 3; ++series) {
    auto norm = [&](int k) { return table[size_t(10 * series + k)].m_Forces; };
    const float hardestSmall = std::max({norm(0), norm(1), norm(2), norm(3)});
    const float easiestMedium = std::min({norm(4), norm(5), norm(6)});
    const float hardestMedium = std::max({norm(4), norm(5), norm(6)});
    EXPECT_LT(hardestSmall, easiestMedium) << "series " << series;
    EXPECT_LT(hardestMedium, norm(9)) << "series " << series;
  }
}

TEST_F(SceneContentTest, EverySizeHasPatternsWhosePiecesLieOnTheirSideOfTheSplitMasks) {
  StartApp();
  const auto& patterns = Quorbit::TearData::Tear();
  for (int n = 2; n <= 12; ++n) {
    const std::string name = Quorbit::TearData::PatternName(n);
    SCOPED_TRACE(name);
    auto found = patterns.find(name);
    ASSERT_NE(found, patterns.end());
    ASSERT_FALSE(found->second.empty());
    for (const Quorbit::TearGroup& group : found->second) {
      auto left = Assets().LoadQuorbitTexture2D("Shade", group.m_ShadeLeft);
      auto right = Assets().LoadQuorbitTexture2D("Shade", group.m_ShadeRight);
      ASSERT_TRUE(left && right) << group.m_ShadeLeft;
      // The halves share the disc between them: at the centre of either side exactly one shows.
      EXPECT_GT(AlphaAt(*left, -0.3f, 0), 0.9f);
      EXPECT_LT(AlphaAt(*right, -0.3f, 0), 0.1f);
      EXPECT_GT(AlphaAt(*right, 0.3f, 0), 0.9f);
      EXPECT_LT(AlphaAt(*left, 0.3f, 0), 0.1f);

      ASSERT_EQ(group.m_Tear.size(), size_t(n));
      for (int i = 0; i < n; ++i) {
        const Quorbit::Tear* tear = group.m_Tear[size_t(i)].Get();
        ASSERT_NE(tear, nullptr);
        ASSERT_EQ(tear->transform()->childCount(), 3);
        // Children 0 and 1 go to the right and left halves: their drawn pixels must fall
        // inside the mask of that half, placed where the crack routine puts them. The rims
        // are a few mask pixels wide, so the smoothed seam costs some; a swapped or foreign
        // mask would leave half of them or none inside.
        const float centreY = 0.5f - (float(i) + 0.5f) / float(n);
        for (int child = 0; child < 2; ++child) {
          // A piece's picture is cut to what it draws, on a child placed where it then lies.
          const platform::Transform* placed = tear->transform()->GetChild(child);
          const auto pictures = placed->gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true);
          ASSERT_EQ(pictures.size(), 1u);
          const auto* renderer = pictures[0];
          ASSERT_TRUE(renderer->sprite);
          platform::Vec3 at{};
          for (const platform::Transform* t = renderer->transform(); t != placed; t = t->parent()) at = at + t->localPosition;
          const platform::Sprite& piece = *renderer->sprite;
          const platform::Vec2 size = piece.size();
          const platform::SpriteImage image = piece.ImageFor(size.x * 1000, size.y * 1000);
          const platform::Sprite& side = child == 0 ? *right : *left;
          int drawn = 0, inside = 0;
          for (int py = 0; py < image.texture->height(); ++py)
            for (int px = 0; px < image.texture->width(); ++px) {
              if (image.texture->GetPixel(px, py).a < 128) continue;
              const float x = at.x + (float(px) + 0.5f) / float(image.texture->width()) * size.x - size.x / 2;
              const float y =
                  centreY + at.y + size.y / 2 - (float(py) + 0.5f) / float(image.texture->height()) * size.y;
              ++drawn;
              if (AlphaAt(side, x, y) > 0.5f) ++inside;
            }
          ASSERT_GT(drawn, 0) << "segment " << i << " child " << child;
          EXPECT_GE(float(inside) / float(drawn), 0.8f) << "segment " << i << " child " << child;
        }
      }
    }
  }
  EXPECT_FALSE(Quorbit::TearData::Inst()->m_Cusp.empty());
  for (const auto& tip : Quorbit::TearData::Inst()->m_Cusp) {
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->transform().childCount(), 2);
  }
}

TEST_F(SceneContentTest, TheAnimatorsHaveTheStatesTheFacadePlaysAndTheCrackSendsThePlanetOff) {
  StartApp();
  Quorbit::AnimatorController* facade = Quorbit::AnimatorController::Inst();
  ASSERT_NE(facade, nullptr);
  auto hasState = [](platform::Animator* animator, const char* state) {
    auto data = animator ? platform::AnimatorController::Load(animator->controller) : nullptr;
    return data && !data->layers.empty() && data->layers[0].FindState(state) >= 0;
  };
  EXPECT_TRUE(hasState(facade->m_ObjectAni.Get(), "ShakeAni_1"));
  EXPECT_TRUE(hasState(facade->m_BackgroundAni.Get(), "BackgroundAni"));
  for (auto [animator, crack] : {std::pair{facade->m_PlanetOne.Get(), "PlanetCrackAnimator"},
                                 std::pair{facade->m_PlanetTwo.Get(), "PlanetCrackAnimatorTwo"}}) {
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(hasState(animator, "idle"));
    ASSERT_TRUE(hasState(animator, crack));
    auto data = platform::AnimatorController::Load(animator->controller);
    const auto& state = data->layers[0].states[size_t(data->layers[0].FindState(crack))];
    ASSERT_TRUE(state.clip);
    EXPECT_TRUE(std::any_of(state.clip->events.begin(), state.clip->events.end(),
                            [](const auto& e) { return e.function == "PlanetCrackEvent"; }));
    EXPECT_NE(animator->GetComponent<Quorbit::PlanetController>(), nullptr) << "the event's receiver";
  }
}

// It rises 0.32 a step, so it may pass the feet by up to one step.
void ExpectStandingOn(const Quorbit::PlanetController& planet, const Quorbit::GameMgr& game) {
  const float top = planet.transform()->position().y + planet.transform()->localScale.y * 0.5f;
  const float feet = game.m_Player->transform()->position().y;
  EXPECT_GE(top, feet - 0.01f);
  EXPECT_LE(top, feet + 0.33f);
}

TEST_F(SceneContentTest, EveryPlanetRisesUntilItsTopMeetsThePlayersFeet) {
  StartApp();
  ASSERT_NE(Game()->CurrentPlanet(), nullptr);
  {
    SCOPED_TRACE("the first planet");
    ExpectStandingOn(*Game()->CurrentPlanet(), *Game());
  }
  // Whatever type comes next has this size; each success prepares it below and it rises.
  for (int size : {2, 8, 12, 3}) {
    SCOPED_TRACE("a prepared planet of size " + std::to_string(size));
    for (Quorbit::Planet& planet : Game()->m_PlantArray) planet.m_Size = size;
    Game()->mPlayerForce = 1;
    Game()->PlayingState = Quorbit::PlayingState::STRIKE;
    Game()->PlanetTear();
    ASSERT_TRUE(Until([] { return Game()->PlayingState == Quorbit::PlayingState::FLY; }, 10));
    WaitForStrike();
    ExpectStandingOn(*Game()->CurrentPlanet(), *Game());
  }
}

}  // namespace
}  // namespace quorbit_test
