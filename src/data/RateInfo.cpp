/*
 * Decides when the player is asked for a rating and turns that state into one line of text and
 * back. Its day counter calls NewDay through a callback that holds `this`, so construction,
 * copying and assignment each bind it anew. The counter acts only when its Update runs, so the
 * owner has to keep calling Update for the daily part to reset.
 */
#include "data/RateInfo.h"

#include <sstream>
#include <vector>

#include "data/ConfigHelper.h"
#include "platform/log/Log.h"

namespace Quorbit {

RateInfo::RateInfo() : dayCount(platform::DateTime::Now(), 0, 0, nullptr) { BindDayCount(); }

RateInfo::RateInfo(const RateInfo& other)
    : isHaveShowRateUI(other.isHaveShowRateUI),
      isRate(other.isRate),
      isTodayShow(other.isTodayShow),
      TodayFinishGameCount(other.TodayFinishGameCount),
      dayCount(other.dayCount) {
  // The copied counter still carries the other record's callback, which would clear that record's
  // day instead of this one's.
  BindDayCount();
}

RateInfo& RateInfo::operator=(const RateInfo& other) {
  isHaveShowRateUI = other.isHaveShowRateUI;
  isRate = other.isRate;
  isTodayShow = other.isTodayShow;
  TodayFinishGameCount = other.TodayFinishGameCount;
  dayCount = other.dayCount;
  BindDayCount();
  return *this;
}

void RateInfo::BindDayCount() {
  dayCount.SetCallBack([this] { NewDay(); });
}

void RateInfo::NewDay() {
  isTodayShow = false;
  TodayFinishGameCount = 0;
}

bool RateInfo::CheckIsShow() const {
  platform::Log::Info("finish count:" + std::to_string(TodayFinishGameCount));
  // After the first ask, with no rating given, 4 finished games give false and 5 give true, until
  // FinishShow sets isTodayShow.
  return !isHaveShowRateUI || (!isRate && !isTodayShow && TodayFinishGameCount > 4);
}

void RateInfo::FinishShow() {
  isHaveShowRateUI = true;
  isTodayShow = true;
}

void RateInfo::FinishRate() {
  isHaveShowRateUI = true;
  isRate = true;
  isTodayShow = true;
}

std::string RateInfo::Serialize() {
  return std::string(isHaveShowRateUI ? "1" : "0") + ";" + (isRate ? "1" : "0") + ";" + (isTodayShow ? "1" : "0") +
         ";" + std::to_string(TodayFinishGameCount) + ";" + dayCount.Serialization();
}

void RateInfo::DeSerialize(const std::string& data) {
  std::vector<std::string> parts;
  std::stringstream in(data);
  for (std::string piece; std::getline(in, piece, ';');)
    if (!piece.empty()) parts.push_back(piece);
  const auto part = [&](size_t i) -> std::optional<std::string_view> {
    if (i < parts.size()) return parts[i];
    return std::nullopt;
  };
  isHaveShowRateUI = ConfigHelper::StringToInt32(part(0)) == 1;
  isRate = ConfigHelper::StringToInt32(part(1)) == 1;
  isTodayShow = ConfigHelper::StringToInt32(part(2)) == 1;
  TodayFinishGameCount = ConfigHelper::StringToInt32(part(3));
  if (part(4)) dayCount.Deserialize(parts[4]);
  // Comes last because a record from an earlier day makes this call NewDay, which has to clear the
  // flag and count just read.
  dayCount.Update(0);
}

}  // namespace Quorbit
