#include "frame/GetUTCTime.h"

#include "services/TolvaneIAPSDK.h"

namespace Quorbit {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

void GetUTCTime::Init() {
  GetUTCTimeSec();
  BaseManager::Init();
}

int64_t GetUTCTime::GetUTCTimeSec() {
  if (IsgetUTCTime) return NowTick;
  NowTick = TolvaneIAPSDK::getNetUTCTimeSec();
  if (NowTick == 0) NowTick = TolvaneIAPSDK::getRealNetUTCTimeSec();
  IsgetUTCTime = NowTick != 0;
  return NowTick;
}

void GetUTCTime::Update(float SecTime) {
  if (!IsgetUTCTime) return;
  BaseManager::Update(SecTime);
  // At most one second a call, so a long step does not jump the clock.
  unitTime += SecTime;
  if (unitTime >= 1) {
    unitTime -= 1;
    NowTick += 1;
  }
}

platform::DateTime GetUTCTime::GetTime() { return UtcTimeStampToLocalTime(GetUTCTimeSec()); }

platform::DateTime GetUTCTime::UtcTimeStampToLocalTime(int64_t utcTimeStamp) {
  // The epoch in local time (the offset in force then), plus the seconds.
  return platform::DateTime::UnixEpoch.ToLocalTime().AddSeconds(static_cast<double>(utcTimeStamp));
}

}  // namespace Quorbit
