#pragma once
// Colour and fade tweens of world renderers, tied to the renderer and filed under it for
// DOKill.
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/ComponentTweens.h"

namespace platform {

Tween& DOColor(SpriteRenderer& r, Color end, double duration);
Tween& DOFade(SpriteRenderer& r, float endAlpha, double duration);
Tween& DOColor(TextMesh& t, Color end, double duration);
Tween& DOFade(TextMesh& t, float endAlpha, double duration);

}  // namespace platform
