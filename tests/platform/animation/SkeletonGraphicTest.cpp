/*
 * Paints a posed UI skeleton straight into a draw list and checks the bounding box and alpha of
 * the resulting vertices against positions added up by hand.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/GameObject.h"

using namespace platform;
using testing_support::AnimationTest;

TEST_F(AnimationTest, UiSkeletonDrawsLikeAGraphicWithItsTintAndGroupAlpha) {
  Asset("Art", "box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
  Asset("Skeletons", "Flag.skel.json", R"({
    "bones": [{"name": "root"}, {"name": "pole", "parent": "root", "y": 50}],
    "slots": [{"name": "cloth", "bone": "pole", "attachment": "cloth"}],
    "skins": {"default": {"cloth": {"cloth": {"sprite": "Art/box.svg", "x": 20, "width": 40, "height": 30}}}},
    "animations": {"wave": {"bones": {"pole": {"translate": [[0, 0, 0], [1, 100, 0]]}}}}})");
  GameObject* go = world().CreateObject("flag");
  go->transform().localPosition = {100, 200, 0};  // screen pixels, origin bottom-left
  auto* flag = go->AddComponent<SkeletonGraphic>();
  flag->skeletonDataAsset = "Flag";
  flag->AnimationName = "wave";
  flag->color = {1, 1, 1, 0.5f};
  Play(0.5);

  DrawList out;
  flag->Paint(UiPainter{out, {}, std::nullopt, 1, 1, 1000, 1}, 0.5f);
  ASSERT_EQ(out.items().size(), 1u);
  // Seeded far beyond the expected coordinates, so the first vertex replaces all four.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const SDL_Vertex& v : out.vertices()) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  // The pole has moved 50 px right; the cloth hangs 20 px beyond it, 50 px up.
  EXPECT_NEAR((minX + maxX) / 2, 100 + 50 + 20, 1e-3);
  // Scene y grows upward and drawn y downward, so a centre 250 above the bottom comes out at 1000
  // - 250 = 750.
  EXPECT_NEAR((minY + maxY) / 2, 1000 - (200 + 50), 1e-3);
  EXPECT_NEAR(maxX - minX, 40, 1e-3);
  EXPECT_NEAR(maxY - minY, 30, 1e-3);
  // 0.5 from the tint times 0.5 from the group gives 0.25, which is 63.75 of 255.
  EXPECT_NEAR(out.vertices()[0].color.a, 64, 1);  // the graphic's alpha times the group's
}
