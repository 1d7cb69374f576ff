#pragma once
// What the rating board remembers while the app runs: whether it was shown, today or ever,
// whether the player rated, and how many games were finished today. A new day (local
// midnight) clears the day's part. Memory only; the saved flag is GameData::RateOnClick.
#include <string>

#include "frame/AutoDayCount.h"

namespace Quorbit {

class RateInfo {
 public:
  RateInfo();
  // A copy counts days for itself, not for the record it was copied from.
  RateInfo(const RateInfo& other);
  RateInfo& operator=(const RateInfo& other);

  bool isHaveShowRateUI = false;
  bool isRate = false;
  bool isTodayShow = false;
  int TodayFinishGameCount = 0;
  AutoDayCount dayCount;

  // Whether to ask for a rating now: never asked yet, or not rated, not asked today and
  // more than four games finished today.
  bool CheckIsShow() const;
  void FinishShow();
  void FinishRate();
  void AddTodayFinishGameCount() { ++TodayFinishGameCount; }
  void Update(float SecTime) { dayCount.Update(SecTime); }

  // "1;0;1;3;<day counter>": the three flags, today's count, the day counter's own text.
  std::string Serialize();
  void DeSerialize(const std::string& data);

 private:
  void NewDay();
  void BindDayCount();
};

}  // namespace Quorbit
