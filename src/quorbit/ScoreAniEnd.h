#pragma once
// The end event of the score pop: switches the playing screen's score animator off until
// the next pop enables it again.
#include "platform/core/GameObject.h"

namespace Quorbit {

class ScoreAniEnd : public platform::Component {
 public:
  void AniEnd();
  static void Reflect(platform::ClassBuilder<ScoreAniEnd>& c);
};

}  // namespace Quorbit
