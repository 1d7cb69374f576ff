#pragma once
// The running game: its score, the best it started from, and whether it has been counted.
#include <cstdint>

namespace Quorbit {

class RoundData {
 public:
  static RoundData& Inst();

  int32_t TotalScore = 0;
  // The best score held when this game began: after a revive the game's new best is still
  // measured against it, not against the score settled at the first failure.
  int32_t StartBestScore = 0;

  // A new game with no points yet, started with `bestScore` as the best.
  void Begin(int32_t bestScore);
  // True the first time it is asked in a game: a revived game fails twice but is one game.
  bool CountOnce();
  void Reset() { *this = RoundData(); }

 private:
  bool mCounted = false;
};

}  // namespace Quorbit
