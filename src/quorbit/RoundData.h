#pragma once
// The score of the running game.
#include <cstdint>

namespace Quorbit {

class RoundData {
 public:
  static RoundData& Inst();

  int32_t TotalScore = 0;
  void Reset() { TotalScore = 0; }
};

}  // namespace Quorbit
