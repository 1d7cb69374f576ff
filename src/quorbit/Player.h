#pragma once
// The player character. It is only moved by Reset; in play the planets rise to it, and its
// landing on one starts the bar's swing.
#include "platform/core/GameObject.h"

namespace Quorbit {

class Player : public platform::Component {
 public:
  platform::Vec3 m_StartPos;  // world position, captured once
  bool IsInit = false;

  void Init();
  void Reset();

  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  static void Reflect(platform::ClassBuilder<Player>& c);
};

}  // namespace Quorbit
