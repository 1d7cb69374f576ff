/*
 * Holds one game's figures in a function-local static, built on first use; Begin re-arms the flag
 * that CountOnce uses up.
 */
#include "quorbit/RoundData.h"

namespace Quorbit {

RoundData& RoundData::Inst() {
  static RoundData instance;
  return instance;
}

void RoundData::Begin(int32_t bestScore) {
  TotalScore = 0;
  StartBestScore = bestScore;
  mCounted = false;
}

bool RoundData::CountOnce() {
  if (mCounted) return false;
  mCounted = true;
  return true;
}

}  // namespace Quorbit
