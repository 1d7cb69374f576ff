/*
 * Works out from a record time and the clock whether the daily time of day has passed. SetTime
 * derives aimDate from the record, CheckTime compares both with now, and a firing moves the record
 * to now, so a gap of several days fires once. Serialization stores the record alone, as aimDate
 * can be derived again.
 */
#include "frame/AutoDayCount.h"

#include "platform/log/Log.h"

namespace Quorbit {

using platform::DateTime;

constexpr double kDay = 86400;
constexpr const char* kGeneralForm = "MM/dd/yyyy HH:mm:ss";

AutoDayCount::AutoDayCount(DateTime record, int aimHour, int aimMinute, std::function<void()> cb)
    : AimHour(aimHour), AimMinute(aimMinute) {
  SetCallBack(std::move(cb));
  SetTime(record);
}

void AutoDayCount::SetTime(DateTime t) {
  time = t;
  aimDate = DateTime(t.Year(), t.Month(), t.Day(), AimHour, AimMinute, 0, t.Kind());
}

bool AutoDayCount::Update(float) { return CheckTime(DateTime::Now()); }

bool AutoDayCount::CheckTime(DateTime nowTime) {
  // A is negative when the record is past its day's aim time. With the aim at 00:00 and a record
  // at 10:00, A is -36000; at 23:00 N is 46800, so N - A is 82800 and 3600 seconds remain. At
  // midnight N - A reaches 86400 and the callback fires.
  const double A = (aimDate - time).TotalSeconds();
  const double N = (nowTime - time).TotalSeconds();
  if (N < 0) {  // the clock went back: start the period again, quietly
    SetTime(nowTime);
    disTime = 0;
    return false;
  }
  if (A > 0) {
    if (N < A) {
      disTime = static_cast<int>(A - N);
      return false;
    }
  } else if (N - A < kDay) {
    disTime = static_cast<int>(kDay - (N - A));
    return false;
  }
  // Runs before SetTime, so the callback still sees the old record.
  if (callback) callback();
  SetTime(nowTime);
  disTime = 0;
  return true;
}

std::string AutoDayCount::Serialization() { return time.Format(kGeneralForm); }

void AutoDayCount::Deserialize(const std::string& data) {
  auto parsed = DateTime::ParseExact(data, kGeneralForm, platform::DateTimeKind::Local);
  if (!parsed) parsed = DateTime::ParseExact(data, "M/d/yyyy h:mm:ss tt", platform::DateTimeKind::Local);
  if (!parsed) parsed = DateTime::ParseIso8601(data);
  if (!parsed) {
    platform::Log::Error("cannot read the date \"" + data + "\"; keeping " + Serialization());
    return;
  }
  SetTime(*parsed);
}

}  // namespace Quorbit
