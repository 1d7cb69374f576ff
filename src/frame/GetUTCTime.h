#pragma once
// A seconds clock of network UTC time: taken once from the plug-in, then advanced by the
// fixed step (time spent suspended is not counted). 0 until the network answered.
#include <cstdint>

#include "frame/Single.h"
#include "platform/time/DateTime.h"

namespace Quorbit {

class GetUTCTime : public BaseManager<GetUTCTime> {
 public:
  int64_t NowTick = 0;
  bool IsgetUTCTime = false;
  float unitTime = 0;

  void Init() override;
  // Asks the plug-in until it has answered once; afterwards counts on its own.
  int64_t GetUTCTimeSec();
  void Update(float SecTime) override;
  platform::DateTime GetTime();
  static platform::DateTime UtcTimeStampToLocalTime(int64_t utcTimeStamp);
};

}  // namespace Quorbit
