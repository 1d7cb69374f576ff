#pragma once
// The parts of a detail object ("detail_<n>" of "Pre/Actor") that a planet takes over:
// decorations for each half and a halo. Each may be absent.
#include "platform/core/GameObject.h"

namespace Quorbit {

class PlanetDetail : public platform::Component {
 public:
  platform::Ref<platform::GameObject> m_Rightdetail;
  platform::Ref<platform::GameObject> m_Leftdetail;
  platform::Ref<platform::GameObject> m_Halo;
  bool m_ColorChange = false;  // tint the halo with the planet's m_HeloColor

  static void Reflect(platform::ClassBuilder<PlanetDetail>& c) {
    c.Field("m_Rightdetail", &PlanetDetail::m_Rightdetail)
        .Field("m_Leftdetail", &PlanetDetail::m_Leftdetail)
        .Field("m_Halo", &PlanetDetail::m_Halo)
        .Field("m_ColorChange", &PlanetDetail::m_ColorChange);
  }
};

}  // namespace Quorbit
