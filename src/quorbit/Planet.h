#pragma once
// One row of the planet table (GameMgr::m_PlantArray; index = planet type), written in the
// scene as an object of these fields.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace Quorbit {

struct Planet {
  int32_t m_Size = 2;                // drawn at scale m_Size × 0.5, cracks in m_Size segments
  int32_t m_TextureNum = 0;          // surface texture "ball_<n>" of the group "ball"
  float m_Forces = 0.6f;             // norm force, 0..1
  float m_AcceleratedSpeed = 1;      // base of the force bar's speed
  int32_t m_DetailNum = 0;           // detail object "detail_<n>"
  bool m_HasDetail = false;
  platform::Color m_HeloColor;       // halo tint when the detail asks for one

  static void Reflect(platform::ClassBuilder<Planet>& c) {
    c.Field("m_Size", &Planet::m_Size)
        .Field("m_TextureNum", &Planet::m_TextureNum)
        .Field("m_Forces", &Planet::m_Forces)
        .Field("m_AcceleratedSpeed", &Planet::m_AcceleratedSpeed)
        .Field("m_DetailNum", &Planet::m_DetailNum)
        .Field("m_HasDetail", &Planet::m_HasDetail)
        .Field("m_HeloColor", &Planet::m_HeloColor);
  }
};

}  // namespace Quorbit
