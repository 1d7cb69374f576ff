/*
 * Hands the control, the field to animate, the end value and the duration to TweenColor or
 * TweenFloat; fading a graphic passes only color.a, not the whole colour.
 */
#include "platform/tween/UiTweens.h"

namespace platform {

Tween& DOColor(Graphic& g, Color end, double duration) { return TweenColor(g, g.color, end, duration); }
Tween& DOFade(Graphic& g, float endAlpha, double duration) { return TweenFloat(g, g.color.a, endAlpha, duration); }
Tween& DOFade(CanvasGroup& group, float endAlpha, double duration) {
  return TweenFloat(group, group.alpha, endAlpha, duration);
}
Tween& DOFillAmount(Image& image, float end, double duration) {
  return TweenFloat(image, image.fillAmount, end, duration);
}

}  // namespace platform
