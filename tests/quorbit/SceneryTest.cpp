/*
 * Checks the moving scenery: background pictures that cross-fade on request, stars that spawn and
 * rise, a fog sprite that drifts and changes colour, and the star backdrop on the canvas. The
 * tests build their objects by hand, run frames, then read positions, colours and child counts
 * back from the components. Behaviour is switched through shared fixture state, chiefly the
 * GameStart, BackGroundChange and mPause flags of mgr and the camera's state. References are wired
 * before the first frame runs, while values that a component draws at random are overwritten after
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "quorbit/FogConltroller.h"
#include "quorbit/StarController.h"
#include "quorbit/UIBackground.h"
#include "quorbit/UIStar.h"
#include "quorbit/backgroundController.h"

namespace quorbit_view_test {
namespace {

class SceneryTest : public ViewFixture {
 protected:
  // A backdrop of `images` pictures and its star template, set up like the scene's.
  Quorbit::backgroundController* Backdrop(int images) {
    // The template star is the first child of the stars object, so child counts in the tests are
    // one higher than the number of spawned stars.
    auto* object = Make("Backdrop", sceneRoot);
    stars = Make("Stars", object);
    auto* star = Make("Star", stars);
    star->AddComponent<platform::SpriteRenderer>();
    auto* template_ = star->AddComponent<Quorbit::StarController>();
    auto* backdrop = object->AddComponent<Quorbit::backgroundController>();
    for (int i = 0; i < images; ++i)
      backdrop->m_BackgroundSprite.emplace_back(
          Make("Space" + std::to_string(i), object)->AddComponent<platform::SpriteRenderer>());
    backdrop->m_Backgroundmat = std::make_shared<platform::Material>("Fade");
    backdrop->m_SterParent = stars;
    backdrop->m_Star = template_;
    return backdrop;
  }
  static float Alpha(platform::SpriteRenderer* r) { return r->material().GetFloat("_Alpha"); }
  // Points at the stars object of the latest Backdrop call; null until a test makes one.
  platform::GameObject* stars = nullptr;
};

TEST_F(SceneryTest, TheBackgroundsFadeInPingPongOrderOnePerRequest) {
  // The next image for each one shown, by starting place: up to the end and back.
  const std::vector<std::vector<int>> expected = {{0, 1, 2, 1, 0, 1, 2}, {1, 2, 1, 0, 1, 2, 1}, {2, 1, 0, 1, 2, 1, 0}};
  // The starting image depends on the seed, so seeds are tried until one starts at image 1. Starts
  // at 0 or 2 met on the way run through the same checks, and if no seed up to 39 gives 1 the loop
  // falls through to the failure.
  for (uint32_t seed = 1; seed < 40; ++seed) {
    platform::Random::Global().Seed(seed);
    auto* backdrop = Backdrop(3);
    Frames(1);
    const int first = backdrop->a;
    SCOPED_TRACE(first);
    for (int i = 0; i < 3; ++i) {
      platform::SpriteRenderer* r = backdrop->m_BackgroundSprite[i].Get();
      EXPECT_EQ(r->gameObject()->activeSelf(), i == first || i == backdrop->b) << i;
      EXPECT_FLOAT_EQ(Alpha(r), i == first ? 1 : 0) << i;
      EXPECT_NE(r->sharedMaterial(), backdrop->m_Backgroundmat);  // each fades its own copy
    }
    mgr->GameStart = true;
    std::vector<int> shown{first};
    for (int change = 0; change < 6; ++change) {
      // The flag is both request and completion signal: the test raises it and the controller
      // lowers it when the fade is done, so it has to be raised again for each change.
      mgr->BackGroundChange = true;
      const int frames = FramesUntil([&] { return !mgr->BackGroundChange; }, 120);
      EXPECT_NEAR(frames, 60, 2);  // about a second
      shown.push_back(backdrop->a);
      platform::SpriteRenderer* now = backdrop->m_BackgroundSprite[backdrop->a].Get();
      EXPECT_EQ(now->sortingLayerName, "Default");
      EXPECT_GE(Alpha(now), 1);
      // The next image fades in front of the shown one, not unseen behind it.
      platform::SpriteRenderer* incoming = backdrop->m_BackgroundSprite[backdrop->b].Get();
      EXPECT_EQ(incoming->sortingLayerName, "Default");
      // Both pictures are on the same sorting layer here, so the sorting order alone decides which
      // is in front.
      EXPECT_GT(incoming->sortingOrder, now->sortingOrder);
    }
    EXPECT_EQ(shown, expected[first]);
    for (int i = 0; i < 3; ++i)  // only the shown one and the next are out
      EXPECT_EQ(backdrop->m_BackgroundSprite[i]->gameObject()->activeSelf(), i == backdrop->a || i == backdrop->b) << i;
    const int previous = shown[shown.size() - 2];
    platform::SpriteRenderer* gone = backdrop->m_BackgroundSprite[previous].Get();
    // At an end of the row the order turns back, so the image just left may also be the next one.
    // From start 0 the run ends 1, 2 and returns to 1, which already waits on the Default layer;
    // from start 1 it ends 2, 1 and goes on to 0, so 2 must be back on the background layer.
    if (previous != backdrop->b) {
      EXPECT_EQ(gone->sortingLayerName, "background");
    }
    EXPECT_FLOAT_EQ(Alpha(gone), 0);
    if (first == 1) return;  // every kind of start has been seen when the middle one is
    // Stopped before the next backdrop is built, so that its starting state is again checked
    // outside a game.
    mgr->GameStart = false;
    world().Destroy(backdrop->gameObject());
    Frames(1);
  }
  FAIL() << "no seed started in the middle";
}

TEST_F(SceneryTest, NoFadeAndNoStarsWhileNoGameRuns) {
  auto* backdrop = Backdrop(2);
  mgr->GameStart = false;
  mgr->BackGroundChange = true;
  // Longer than the sixty or so frames a fade takes, so a fade that ignored GameStart would have
  // finished and cleared the request.
  Frames(90);
  EXPECT_TRUE(mgr->BackGroundChange);
  EXPECT_EQ(stars->transform().childCount(), 1);
  EXPECT_FLOAT_EQ(Alpha(backdrop->m_BackgroundSprite[backdrop->b].Get()), 0);
}

TEST_F(SceneryTest, StarsAreSpawnedEveryHalfSecondAtMostDuringAGame) {
  Backdrop(2);
  mgr->GameStart = true;
  Frames(120);
  const int spawned = stars->transform().childCount() - 1;
  // 120 frames are two seconds, and a gap of at most half a second gives at least four stars. The
  // upper bound allows no more than one a frame.
  EXPECT_GE(spawned, 4);
  EXPECT_LE(spawned, 120);
}

// Stars recycle at the top, so a long run must not keep adding them.
TEST_F(SceneryTest, SpawningStopsAtTheStarLimitAndGoesOnWhenOneIsGone) {
  auto* backdrop = Backdrop(2);
  backdrop->m_MaxStars = 5;
  mgr->GameStart = true;
  // Ten seconds would bring about twenty stars at the slowest pace, well past the limit of five.
  Frames(600);
  EXPECT_EQ(stars->transform().childCount(), 1 + 5);
  // Index 3 is a spawned star; removing the template at index 0 would take away what new stars are
  // made from.
  world().Destroy(stars->transform().GetChild(3)->gameObject());
  Frames(60);
  EXPECT_EQ(stars->transform().childCount(), 1 + 5);
}

TEST_F(SceneryTest, StarsRiseOnlyWhileTheCameraHomesAndRestartAtTheBottom) {
  auto* star = Make("Star", sceneRoot);
  star->AddComponent<platform::SpriteRenderer>();
  // Set before the controller is added, because mScale is expected to hold the star's own scale
  // after the first frame.
  star->transform().localScale = {2, 2, 2};
  auto* controller = star->AddComponent<Quorbit::StarController>();
  Frames(1);
  const platform::Vec3 start = star->transform().localPosition;
  EXPECT_LE(std::fabs(start.x), 0.37f);
  EXPECT_LE(std::fabs(start.y), 0.72f);
  EXPECT_EQ(controller->mScale, (platform::Vec3{2, 2, 2}));
  const float alpha = controller->ThisSpriite->color.a;
  EXPECT_GE(alpha, 0.25f);
  EXPECT_LE(alpha, 1);

  // One condition changes at a time: the camera waiting holds the star, then the pause holds it
  // although the camera flies, and with both lifted a single frame moves it.
  mgr->GameStart = true;
  camera->camState = Quorbit::CamState::Wait;
  Frames(10);
  EXPECT_EQ(star->transform().localPosition, start);
  camera->camState = Quorbit::CamState::FlyOne;
  mgr->mPause = true;
  Frames(10);
  EXPECT_EQ(star->transform().localPosition, start);
  mgr->mPause = false;
  Frames(1);
  EXPECT_GT(star->transform().localPosition.y, start.y);

  // Just 0.001 below the upper edge, so one frame carries it over and it restarts at exactly
  // -0.72. The speed of 0.5 is none of the three a respawn can draw, which shows that a new one
  // was picked.
  star->transform().localPosition = {0, 0.719f, 0};
  controller->mMoveSpeed = {0, 0.5f, 0};
  Frames(1);
  EXPECT_FLOAT_EQ(star->transform().localPosition.y, -0.72f);
  const float speed = controller->mMoveSpeed.y;
  EXPECT_TRUE(speed == 0.05f || speed == 0.1f || speed == 0.15f) << speed;  // no fast start after a respawn
}

TEST_F(SceneryTest, TheFogsColourWandersAStepAtATime) {
  auto* fogObject = Make("Fog", sceneRoot);
  auto* sprite = fogObject->AddComponent<platform::SpriteRenderer>();
  auto* fog = fogObject->AddComponent<Quorbit::FogConltroller>();
  fog->m_Sprite = sprite;
  fog->m_Speed = 0.6f;
  Frames(1);  // before the first frame: colours and targets drawn
  const float r = fog->r, g = fog->g, b = fog->b;
  sprite->color = {0.5f, 0.5f, 0.5f, 1};
  fog->r = 0.9f, fog->g = 0.1f, fog->b = 0.501f;  // blue is within the tolerance: a new target
  // Called directly so that exactly one colour step of 0.002 is taken: red goes up towards 0.9 and
  // green down towards 0.1. Blue's new target is random, so just the size of its step can be
  // checked.
  fog->FixedUpdate();
  EXPECT_NEAR(sprite->color.r, 0.502f, 1e-6);
  EXPECT_NEAR(sprite->color.g, 0.498f, 1e-6);
  EXPECT_NEAR(std::fabs(sprite->color.b - 0.5f), 0.002f, 1e-6);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.2f);
  (void)r, (void)g, (void)b;
}

TEST_F(SceneryTest, TheFogDriftsToItsTargetsEasingInOverTheLastUnit) {
  auto* fogObject = Make("Fog", sceneRoot);
  auto* fog = fogObject->AddComponent<Quorbit::FogConltroller>();
  fog->m_Speed = 0.6f;
  Frames(1);
  fog->m_TargetArray = {3, 0, 0};
  // At 1 the slow start after a new target no longer reduces the step, leaving distance as the one
  // thing that scales it. Three units away a frame covers 0.6 / 60 = 0.01; half a unit away it
  // covers half of that, 0.005.
  fog->mTime = 1;
  fogObject->transform().localPosition = {0, 0, 0};
  Frames(1);
  EXPECT_NEAR(fogObject->transform().localPosition.x, 0.6f / 60, 1e-4);  // full speed far away
  fogObject->transform().localPosition = {2.5f, 0, 0};
  Frames(1);
  EXPECT_NEAR(fogObject->transform().localPosition.x, 2.5f + 0.5f * 0.6f / 60, 1e-4);
  fogObject->transform().localPosition = {2.95f, 0, 0};
  Frames(1);
  EXPECT_FLOAT_EQ(fog->mTime, 0);  // arrived: a new target, starting slow
  EXPECT_LE(std::fabs(fog->m_TargetArray.x), 4.5f);
  EXPECT_LE(std::fabs(fog->m_TargetArray.y), 4.5f);
}

TEST_F(SceneryTest, TheBackdropStarsDriftOnlyBetweenGames) {
  auto* backdrop = Make("Backdrop", canvas);
  auto* star = Make("Star", backdrop);
  star->AddComponent<Quorbit::UIStar>();
  backdrop->AddComponent<Quorbit::UIBackground>();
  backdrop->GetComponent<Quorbit::UIBackground>()->m_Star = star;
  // New stars go under the same parent as the template, so the backdrop's child count includes
  // both.
  backdrop->GetComponent<Quorbit::UIBackground>()->m_Child = backdrop;
  mgr->GameStart = true;
  Frames(60);
  EXPECT_EQ(backdrop->transform().childCount(), 1);
  const platform::Vec3 held = star->transform().localPosition;
  EXPECT_EQ(held.z, 0);
  EXPECT_LE(std::fabs(held.y), 990);

  mgr->GameStart = false;
  Frames(60);
  EXPECT_GE(backdrop->transform().childCount(), 3);
  const float speed = star->GetComponent<Quorbit::UIStar>()->mMoveSpeed.y;
  EXPECT_TRUE(speed == 30 || speed == 60) << speed;
  // The template drifts and wraps like the others: 0.1 below the upper edge, one frame at either
  // speed takes it past 990 and back to -990.
  star->transform().localPosition = {0, 989.9f, 0};
  Frames(1);
  EXPECT_FLOAT_EQ(star->transform().localPosition.y, -990);
}

TEST_F(SceneryTest, TheBackdropStarsStopAtTheirLimitAndAreClearedWhenAGameStarts) {
  auto* backdrop = Make("Backdrop", canvas);
  auto* star = Make("Star", backdrop);
  star->AddComponent<Quorbit::UIStar>();
  auto* spawner = backdrop->AddComponent<Quorbit::UIBackground>();
  spawner->m_Star = star;
  spawner->m_Child = backdrop;
  spawner->m_MaxStars = 8;
  mgr->GameStart = false;
  Frames(600);
  EXPECT_EQ(backdrop->transform().childCount(), 1 + 8);

  mgr->GameStart = true;  // frozen, they would stand over the game
  Frames(1);
  ASSERT_EQ(backdrop->transform().childCount(), 1);
  EXPECT_EQ(backdrop->transform().GetChild(0)->gameObject(), star) << "the template stays";
  mgr->GameStart = false;
  // Filling up to eight again shows that the cleared stars no longer count towards the limit and
  // that the template can still be copied.
  Frames(600);
  EXPECT_EQ(backdrop->transform().childCount(), 1 + 8);
}

}  // namespace
}  // namespace quorbit_view_test
