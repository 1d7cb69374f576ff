/*
 * Plays a JSON clip through an Animator on a small panel and checks that alpha and fill curves
 * reach the right UI controls at the right values.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace platform;
using testing_support::AnimationTest;

TEST_F(AnimationTest, ClipsKeyTheAlphaAndFillOfUiControls) {
  Asset("Animation", "Show.anim.json", R"({"curves": [
      {"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [1, 1]]},
      {"path": "Bar", "property": "fillAmount", "keys": [[0, 0], [1, 1]]},
      {"path": "Bar", "property": "alpha", "keys": [[0, 1], [1, 0]]}]})");
  Asset("Animation", "Show.controller.json", R"({"layers": [{"states": [{"name": "S", "clip": "Show"}]}]})");
  GameObject* panel = world().CreateObject("panel");
  panel->AddComponent<Image>();  // the group, not this image, takes the named alpha
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* bar = world().CreateObject("Bar", &panel->transform())->AddComponent<Image>();
  panel->AddComponent<Animator>()->controller = "Show";
  // A quarter of the way along curves one second long: the two rising ones stand at 0.25 and the
  // bar's falling alpha at 1 - 0.25 = 0.75. The panel's own image keeps alpha 1, since that curve
  // names CanvasGroup.
  Play(0.25);
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
  EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(bar->color.a, 0.75f);
}
