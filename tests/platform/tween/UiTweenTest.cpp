/*
 * Plays UI control tweens to their half-way point and compares alpha, fill and colour with the
 * linear midpoint between start and end.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/core/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

using namespace platform;
using testing_support::TweenTest;

TEST_F(TweenTest, FadesColoursAndFillsOfUiControls) {
  GameObject* panel = world().CreateObject("panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* bar = panel->AddComponent<Image>();
  auto* label = world().CreateObject("label")->AddComponent<Text>();
  // The tween starts from the current value, so half way to 1 is 0.5.
  bar->fillAmount = 0;
  DOFade(*group, 0, 1).SetEase(Ease::Linear);
  DOFillAmount(*bar, 1, 1).SetEase(Ease::Linear);
  DOFade(*bar, 0.5f, 1).SetEase(Ease::Linear);
  DOColor(*label, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(bar->color.a, 0.75f);
  EXPECT_EQ(label->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  // Tweens are matched by control, not by object: the group's fade sits on the same panel but is
  // not counted.
  EXPECT_EQ(DOKill(*bar), 2);
}
