#pragma once
// The knife game's parameter store, alive for the whole app: the stage table, the choice of
// each stage and its boss, the run's stage and score, the colours of the boss and of the
// chips, the advert pacing counters, the revive video's result, and the knife game's saved
// values (kept in GameData and saved through ConfigHelper).
#include <string>
#include <vector>

#include "knife/LevelData.h"
#include "platform/core/Math.h"

namespace Quorbit {
class GameLoop;
}

namespace Knife {

class ParamManager {
 public:
  static ParamManager& GetInstance();
  // Reads the stage table now, before the saved values are loaded: parsing it takes about
  // half a millisecond, which the start scene's first frame should not pay.
  static void ReadStagesAhead();

  // The GameData field names of the saved values, letter for letter.
  static constexpr const char* BossRemoveIndexs102Name = "qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2";
  static constexpr const char* BossRemoveIndexs103Name = "qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3";
  static constexpr const char* mAllPlayCountName = "lkjhgfdslkjhgfd";
  static constexpr const char* mBestLevelName = "opiuytrpoiuy";
  static constexpr const char* mLastScoreName = "qweqweqweqw";
  static constexpr const char* mBestScoreName = "ewqewqewqqw";
  // The normal stage ids run 1-23; from stage 24 on they come round again from 4.
  static constexpr int kLastStageId = 23;

  void Init();
  // Reads "Knife/level". A bad row is logged and left out; a table without every normal
  // id or with too few bosses of a kind is refused as a whole (logged, and TableError()
  // says why), and the game then plays the plain fallback stage.
  void ReadKnifeLevel();
  // The same for a table's text (tests, and a table supplied from elsewhere).
  bool ReadKnifeLevelText(const std::string& text);
  const std::string& TableError() const { return mTableError; }

  LevelData& GetLevelData();
  LevelData& NowLevelData();
  void NowLevelData(std::nullptr_t) { mHasLevelData = false; }
  bool HasLevelData() const { return mHasLevelData; }

  // The stage id a stage index plays: 1-23, then 4-23 over and over.
  static int StageId(int stageIndex);
  static bool IsBossStage(int stageIndex) { return stageIndex > 0 && stageIndex % 5 == 4; }

  bool IsPushKnifeGame() const { return mIsPushKinifeGame; }
  void IsPushKnifeGame(bool value);

  int BestLevel() const;
  void BestLevel(int value);
  int BestScore() const;
  void BestScore(int value);
  int LastScore() const;
  void LastScore(int value);
  int AllPlayGameCount() const;
  void AllPlayGameCount(int value);
  int BossRemoveIndexs102() const;
  void BossRemoveIndexs102(int value);
  int BossRemoveIndexs103() const;
  void BossRemoveIndexs103(int value);

  int KnifeBossAddScore() const { return mKnifeBoosAddScore; }
  platform::Color NowBossColor() const { return mNowBossColor; }
  platform::Color MuxieColor() const { return mMuxieColor; }
  platform::Color BossBaozhaColor() const { return mBossBaozhaColor; }

  const std::vector<LevelData>& KnifeLevels() const { return mKnifeLevels; }
  const std::vector<LevelData>& KnifeBossLevels() const { return mKnifeBossLevels; }

  Quorbit::GameLoop* gameLoop = nullptr;  // a slot nothing reads
  float ShowBigAdNumber = 0;
  float ShowBigAdNumberLilun = 0;
  int ThisPlayGameCount = 0;
  int KnifeScore = 0;
  int KnifeStage = 0;
  int continueRewardState = 0;  // the revive video: 0 none, 1 watched, -1 failed

 private:
  ParamManager();
  static ParamManager& WithStages();  // the store with its stage table read, its saved values not yet
  void RouteVideoResults();

  bool mIsPushKinifeGame = false;
  int mAllPlayGameCount = 0, mBestLevel = 0, mLastScore = 0, mBestScore = 0;
  int mBossRemoveIndexs102 = 0, mBossRemoveIndexs103 = 0;
  int mKnifeBoosAddScore = 0;
  std::vector<LevelData> mKnifeLevels, mKnifeBossLevels;
  LevelData mLevelData;  // a copy for a normal stage
  LevelData* mBossLevel = nullptr;  // the shared record of a boss stage
  bool mHasLevelData = false;
  std::vector<platform::Color> mBossColor, mEffectColor;
  platform::Color mNowBossColor, mMuxieColor, mBossBaozhaColor;
  std::string mTableError;
};

}  // namespace Knife
