#pragma once
// One game's entry on the home screen: its best and last score labels.
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Quorbit {

class StartGameBtn : public platform::Component {
 public:
  platform::Ref<platform::Text> m_BestScore;
  platform::Ref<platform::Text> m_lastScore;

  static void Reflect(platform::ClassBuilder<StartGameBtn>& c) {
    c.Field("m_BestScore", &StartGameBtn::m_BestScore).Field("m_lastScore", &StartGameBtn::m_lastScore);
  }
};

}  // namespace Quorbit
