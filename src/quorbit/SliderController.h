#pragma once
// The force bar of the playing screen: swings between 0 and 1 while the player stands on a
// planet, faster the higher it is; its norm marker slides to the next planet's norm while
// the planets fly. The bar spans local y −500 (value 0) to +500 (value 1).
#include <cstdint>

#include "platform/core/GameObject.h"

namespace platform {
class Slider;
}

namespace Quorbit {

class SliderController : public platform::Component {
 public:
  platform::Ref<platform::Slider> m_Slider;
  platform::Ref<platform::GameObject> m_NormForceSgin;

  float mValue = 0;
  int32_t WaveDirection = 1;
  float posDifference = 0;
  platform::Vec3 mStartPos;
  bool IsInit = false;

  float Value() const { return mValue; }

  void Init();
  void ResetSlider();
  // Shows the bar full without changing the value.
  void SliderFull();
  // One step of the swing.
  void Wave();

  void FixedUpdate() override;
  static void Reflect(platform::ClassBuilder<SliderController>& c);

 private:
  void ShowValue(float v);
  void SlideMarker();
};

}  // namespace Quorbit
