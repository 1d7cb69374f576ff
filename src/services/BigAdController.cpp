/*
 * Builds up play-time credit and weighs it together with round credit.
 */
#include "services/BigAdController.h"

#include <algorithm>

BigAdController& BigAdController::Inst() {
  static BigAdController instance;
  return instance;
}

void BigAdController::Update(float deltaTime) { TimeScore = std::min(TimeScore + deltaTime, kTimeScoreCap); }

void BigAdController::Reset() {
  RoundScore = 0;
  TimeScore = 0;
}

bool BigAdController::IsPlayBigAd(bool IsResume) const {
  // With 30 from rounds and 20 from time, the total of 50 passes, yet only a resumed decision is
  // true, because 20 is below 30.
  const bool enoughCredit = RoundScore + TimeScore >= kCreditNeeded;
  return IsResume ? enoughCredit : enoughCredit && TimeScore >= kPlayTimeNeeded;
}
