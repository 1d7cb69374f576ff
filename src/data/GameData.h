#pragma once
// The player's progress, shared by the home screen and all three games. Most of it is
// saved by ConfigHelper; the rest lives only while the app runs.
#include <cstdint>
#include <limits>
#include <string>

#include "data/RateInfo.h"
#include "platform/time/DateTime.h"

namespace Quorbit {

class GameData {
 public:
  // The one record, made with the defaults on first use.
  static GameData& Inst();

  int ThisGameCount = 0;
  int BestScore = 0;
  int OldBestScore = 0;
  int LevelBestScore = 0;
  int OldLevelBestScore = 0;
  int LongLevelBestScore = 0;
  int LastScore = 0;
  int BestScore_new = 0;
  bool FacebookOnClick = false;
  bool RateOnClick = false;
  int GameCount = 0;
  bool Firstday_10Up = false;
  int CoinCount = 0;
  bool SoundOn = false;
  bool IsNewPlayer = false;
  platform::DateTime FirstOpenAppTime = platform::DateTime::MinValue;
  platform::DateTime LastOpenAppTime = platform::DateTime::MinValue;
  bool IsSetShake = false;
  int TryCount = 0;
  int LoginNumOfDay = 0;
  platform::DateTime LastLoginTime = platform::DateTime::MinValue;
  bool TodayFirstShouldAds = false;
  bool TodayFirstShowAds = false;
  bool TodayFirstOpenApp = false;
  bool FirstOpenApp = false;
  bool FirstPlayGame = false;
  bool FirstEnd = false;
  int QuorbitPlayingCount = 0;
  int KnifePlayingCount = 0;
  int Day = 0;
  int OpenAppCount = 0;
  bool FirstHitKnife = false;
  bool KnifeFirstEnd = false;
  int PlanetQuorbitCount = 0;
  bool AXEBtnClick = false;
  bool BRICKBtnClick = false;
  int BESTSCORE = 0;
  int LASTSCORE = 0;
  int BrickPlayTimes = 0;
  int SnakeUnlockedUIShowedTime = 0;
  // UTC seconds: 64 bits, or the countdown breaks in 2038.
  int64_t snakeUnlockStartTime = 0;
  int SnakeUnlockedState = 0;
  // The knife game's saved values, under the attribute names its first release used.
  int lkjhgfdslkjhgfd = 0;
  int opiuytrpoiuy = 0;
  int qweqweqweqw = 0;
  int ewqewqewqqw = 0;
  int qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2 = 0;
  int qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3 = 0;
  bool ShowedPanel = false;
  // The rating board's bookkeeping; not saved.
  RateInfo rateInfo;

  // Back to a fresh record (tests).
  void Reset() { *this = GameData(); }
};

// One more on a counter of the record. A counter comes from the file and may already stand at
// the largest int: it stays there instead of wrapping.
inline void IncrementCounter(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace Quorbit
