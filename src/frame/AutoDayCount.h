#pragma once
// Fires a callback once per day at a fixed local time of day. Keeps no timer: it acts only
// when asked to check.
#include <functional>
#include <string>

#include "platform/time/DateTime.h"

namespace Quorbit {

class AutoTimeBase {
 public:
  virtual ~AutoTimeBase() = default;
  std::function<void()> callback;
  void SetCallBack(std::function<void()> cb) { callback = std::move(cb); }

  virtual bool Update(float /*SecTime*/) { return false; }
  virtual bool CheckTime(platform::DateTime /*nowTime*/) { return false; }
  virtual void Reset() {}
  virtual std::string Serialization() { return {}; }
  virtual void Deserialize(const std::string& /*data*/) {}
};

class AutoDayCount : public AutoTimeBase {
 public:
  AutoDayCount(platform::DateTime record, int aimHour, int aimMinute, std::function<void()> cb);

  int AimHour = 0, AimMinute = 0;
  platform::DateTime time;     // when the current period began
  platform::DateTime aimDate;  // `time`'s date at AimHour:AimMinute
  int disTime = 0;             // seconds to the next firing, as of the last check

  void SetTime(platform::DateTime t);
  bool Update(float SecTime) override;
  bool CheckTime(platform::DateTime nowTime) override;
  // The record time as the general date-time text, and back.
  std::string Serialization() override;
  void Deserialize(const std::string& data) override;
};

}  // namespace Quorbit
