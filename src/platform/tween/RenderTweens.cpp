/*
 * Points the component tweens at a renderer's own colour field; a fade writes only the alpha
 * float, while a colour tween writes all four channels, alpha included.
 */
#include "platform/tween/RenderTweens.h"

namespace platform {

Tween& DOColor(SpriteRenderer& r, Color end, double duration) { return TweenColor(r, r.color, end, duration); }
Tween& DOFade(SpriteRenderer& r, float endAlpha, double duration) { return TweenFloat(r, r.color.a, endAlpha, duration); }
Tween& DOColor(TextMesh& t, Color end, double duration) { return TweenColor(t, t.color, end, duration); }
Tween& DOFade(TextMesh& t, float endAlpha, double duration) { return TweenFloat(t, t.color.a, endAlpha, duration); }

}  // namespace platform
