#pragma once
// The standard easing curves (Robert Penner's equations, as easings.net writes them):
// progress 0..1 in, eased progress out (0 at 0, 1 at 1; the Back curves overshoot).
namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace platform
