#pragma once
// Colour, fade and fill tweens of UI controls, tied to the control and filed under it for
// DOKill.
#include "platform/tween/ComponentTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

// Images, texts and every other graphic.
Tween& DOColor(Graphic& g, Color end, double duration);
Tween& DOFade(Graphic& g, float endAlpha, double duration);
Tween& DOFade(CanvasGroup& group, float endAlpha, double duration);
Tween& DOFillAmount(Image& image, float end, double duration);

}  // namespace platform
