/*
 * Holds the stage table, picks the stage or boss a run plays, and carries the saved values to and
 * from GameData. The one object is built in two steps: WithStages reads the table, then the first
 * GetInstance runs Init, so GameData has to be loaded before that call but not before
 * ReadStagesAhead. ReadKnifeLevelText either accepts a table or empties both lists, and
 * GetLevelData takes an empty mKnifeLevels as the sign to play the fallback. A choice stands until
 * GetLevelData draws again, a new table text is read or NowLevelData(nullptr) drops it.
 */
#include "knife/ParamManager.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "services/ScreenRoutes.h"

namespace Knife {

using Quorbit::GameData;

namespace {

constexpr platform::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr platform::Color kMuxieColor = Rgb(221, 137, 16);

// Boss kinds and how many records each needs: the common boss is picked by stage id among
// eight, the rare and legendary ones come in table order until each has been beaten once.
struct BossKind {
  int id, needed, bonus;
};
constexpr BossKind kBossKinds[] = {{101, 8, 5}, {102, 5, 10}, {103, 3, 20}};
// The needed counts add up to this cap, 8 + 5 + 3 = 16, so an accepted table holds exactly that
// many bosses of each kind. A ninth common row among the first 16 takes a place another kind
// needs, and the table is refused.
constexpr size_t kMostBossRecords = 16;  // one per chip colour

void Save() { Quorbit::ConfigHelper::SeveConfig(); }

}  // namespace

// ReadStagesAhead and GetInstance both come through this static, so the table is read here once,
// by whichever call is first.
ParamManager& ParamManager::WithStages() {
  static ParamManager* made = [] {
    auto* m = new ParamManager();  // lives for the process
    m->ReadKnifeLevel();
    return m;
  }();
  return *made;
}

void ParamManager::ReadStagesAhead() { WithStages(); }

ParamManager& ParamManager::GetInstance() {
  static ParamManager* instance = [] {
    ParamManager* made = &WithStages();
    made->Init();
    return made;
  }();
  return *instance;
}

// mBossColor runs parallel to kBossKinds and is indexed by kind. mEffectColor has 16 entries and
// is indexed by a boss's position in the whole boss list.
ParamManager::ParamManager()
    : mBossColor{Rgb(255, 255, 255), Rgb(253, 164, 23), Rgb(207, 77, 255)},
      mEffectColor{Rgb(223, 170, 68), Rgb(255, 230, 131), Rgb(255, 79, 64),  Rgb(230, 160, 25),
                   Rgb(134, 180, 23), Rgb(246, 181, 66),  Rgb(201, 146, 50), Rgb(233, 172, 46),
                   Rgb(250, 172, 36), Rgb(137, 52, 11),   Rgb(255, 252, 216), Rgb(199, 23, 15),
                   Rgb(153, 86, 29),  Rgb(253, 227, 77),  Rgb(254, 229, 180), Rgb(232, 71, 87)},
      mNowBossColor{},
      mMuxieColor(kMuxieColor),
      mBossBaozhaColor(kMuxieColor) {}

void ParamManager::Init() {
  const GameData& data = GameData::Inst();
  mAllPlayGameCount = data.lkjhgfdslkjhgfd;
  mBestLevel = data.opiuytrpoiuy;
  mLastScore = data.qweqweqweqw;
  mBestScore = data.ewqewqewqqw;
  mBossRemoveIndexs102 = data.qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2;
  mBossRemoveIndexs103 = data.qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3;
  RouteVideoResults();
}

void ParamManager::RouteVideoResults() {
  auto& routes = TolvaneGame::Tools::Shop::ScreenRoutes::Inst();
  routes.IsKnifeGameRunning = [this] { return mIsPushKinifeGame; };
  routes.KnifeContinueRewardState = [this](int state) { continueRewardState = state; };
}

void ParamManager::ReadKnifeLevel() {
  const std::optional<std::string> text = platform::Resources::LoadText("Knife/level");
  if (!text) {
    mKnifeLevels.clear();
    mKnifeBossLevels.clear();
    mTableError = "the stage table Knife/level is missing";
    platform::Log::Error(mTableError + "; the knife game plays its plain stage");
    return;
  }
  ReadKnifeLevelText(*text);
}

// Rows gather in local lists, and the members change only after the whole text is checked. Id 7
// goes to levels and 102 to bosses, while 10 and 104 are logged and left out.
bool ParamManager::ReadKnifeLevelText(const std::string& text) {
  std::vector<LevelData> levels, bosses;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 || line.size() <= 4) continue;  // the header, and blank or stray lines
    std::string why;
    std::optional<LevelData> row = LevelData::FromLine(line, &why);
    const bool boss = row && row->Id() > 99;
    if (row && !boss && (row->Id() < 1 || row->Id() % 5 == 0))
      why = "id " + std::to_string(row->Id()) + " is no normal stage (1-99, not a multiple of 5)";
    else if (boss && std::none_of(std::begin(kBossKinds), std::end(kBossKinds),
                                  [&](const BossKind& k) { return k.id == row->Id(); }))
      why = "id " + std::to_string(row->Id()) + " is no boss kind (101, 102, 103)";
    else if (boss && bosses.size() >= kMostBossRecords)
      why = "more than " + std::to_string(kMostBossRecords) + " boss rows";
    else if (row) {
      (boss ? bosses : levels).push_back(std::move(*row));
      continue;
    }
    platform::Log::Error("Knife/level line " + std::to_string(number) + " left out: " + why);
  }

  std::string refused;
  // Each normal id needs a row because GetLevelData indexes the matching rows without a test for
  // none. Only the first reason found is kept for the message.
  for (int id = 1; id <= kLastStageId && refused.empty(); ++id)
    if (id % 5 != 0 && std::none_of(levels.begin(), levels.end(), [&](const LevelData& d) { return d.Id() == id; }))
      refused = "no stage with id " + std::to_string(id);
  for (const BossKind& kind : kBossKinds) {
    const auto count = std::count_if(bosses.begin(), bosses.end(), [&](const LevelData& d) { return d.Id() == kind.id; });
    if (refused.empty() && count < kind.needed)
      refused = std::to_string(count) + " bosses of kind " + std::to_string(kind.id) + ", " +
                std::to_string(kind.needed) + " needed";
  }
  // The current choice belongs to the old table. mBossLevel points into mKnifeBossLevels, so it
  // has to be dropped before that list is cleared or replaced.
  mHasLevelData = false;
  mBossLevel = nullptr;
  if (!refused.empty()) {
    mKnifeLevels.clear();
    mKnifeBossLevels.clear();
    mTableError = "the stage table Knife/level is refused: " + refused;
    platform::Log::Error(mTableError + "; the knife game plays its plain stage");
    return false;
  }
  mKnifeLevels = std::move(levels);
  mKnifeBossLevels = std::move(bosses);
  mTableError.clear();
  return true;
}

// Taking off 20 keeps the remainder by 5, so a boss stage is still one after wrapping: index 24
// gives 25, then 5, and index 23 gives 24, then 4.
int ParamManager::StageId(int stageIndex) {
  int id = stageIndex + 1;
  while (id > kLastStageId) id -= 20;
  return id;
}

LevelData& ParamManager::NowLevelData() {
  if (!mHasLevelData) GetLevelData();
  return mBossLevel ? *mBossLevel : mLevelData;
}

// Draws afresh on every call, where NowLevelData keeps a choice already made. A normal stage comes
// back as a copy, a boss as the table's own record, so a change made through the reference stays
// in the table only for a boss.
LevelData& ParamManager::GetLevelData() {
  platform::Random& random = platform::Random::Global();
  mMuxieColor = kMuxieColor;
  mHasLevelData = true;
  mBossLevel = nullptr;
  const int id = StageId(KnifeStage);
  if (mKnifeLevels.empty()) {  // a refused table: a plain stage, boss stages included
    mKnifeBoosAddScore = 0;
    mLevelData = LevelData::Fallback("disk_oak");
    return mLevelData;
  }
  if (id % 5 != 0) {
    mKnifeBoosAddScore = 0;
    std::vector<size_t> matching;
    for (size_t i = 0; i < mKnifeLevels.size(); ++i)
      if (mKnifeLevels[i].Id() == id) matching.push_back(i);
    mLevelData = mKnifeLevels[matching[random.Range(0, static_cast<int>(matching.size()))]];
    return mLevelData;
  }

  const int r = random.Range(1, 101);
  // Out of 1-100, up to 85 is the common kind, 86-95 the rare one and 96-100 the legendary one.
  const int kind = r <= 85 ? 0 : r <= 95 ? 1 : 2;
  mKnifeBoosAddScore = kBossKinds[kind].bonus;
  mNowBossColor = mBossColor[kind];
  std::vector<size_t> K;
  for (size_t i = 0; i < mKnifeBossLevels.size(); ++i)
    if (mKnifeBossLevels[i].Id() == kBossKinds[kind].id) K.push_back(i);
  const int size = static_cast<int>(K.size());
  int k = random.Range(0, size);
  // A saved index within the kind's range replaces the random draw. Any other value, such as -1,
  // or 3 for the legendary kind, leaves the draw as it is.
  if (kind == 2 && mBossRemoveIndexs103 >= 0 && mBossRemoveIndexs103 <= 2) k = mBossRemoveIndexs103;
  if (kind == 1 && mBossRemoveIndexs102 >= 0 && mBossRemoveIndexs102 <= 4) k = mBossRemoveIndexs102;
  if (kind == 0) {
    switch (id) {
      case 5: k = random.Range(0, 3); break;
      case 10: k = random.Range(3, 5); break;
      case 15: k = random.Range(5, 7); break;
      case 20: k = 7; break;
      default: k = random.Range(0, 8); break;
    }
  }
  k = std::min(k, size - 1);  // the table check makes this a no-op; it keeps a short list safe
  mLevelData = LevelData();
  mBossLevel = &mKnifeBossLevels[K[k]];
  // The colour follows the position in the whole boss list, not within the kind. The next choice
  // puts mMuxieColor back to its default, while mBossBaozhaColor keeps this colour until another
  // boss is chosen.
  mMuxieColor = mBossBaozhaColor = mEffectColor[K[k] % mEffectColor.size()];
  return *mBossLevel;
}

// Either value clears the revive result, so one left from an earlier run is not taken for a new
// one.
void ParamManager::IsPushKnifeGame(bool value) {
  mIsPushKinifeGame = value;
  continueRewardState = 0;
  RouteVideoResults();
}

// In this pair and those below, the getter reads GameData rather than the member, and the setter
// writes both and saves at once. Setting two values therefore saves twice.
int ParamManager::BestLevel() const { return GameData::Inst().opiuytrpoiuy; }
void ParamManager::BestLevel(int value) {
  mBestLevel = GameData::Inst().opiuytrpoiuy = value;
  Save();
}
int ParamManager::BestScore() const { return GameData::Inst().ewqewqewqqw; }
void ParamManager::BestScore(int value) {
  mBestScore = GameData::Inst().ewqewqewqqw = value;
  Save();
}
int ParamManager::LastScore() const { return GameData::Inst().qweqweqweqw; }
void ParamManager::LastScore(int value) {
  mLastScore = GameData::Inst().qweqweqweqw = value;
  Save();
}
int ParamManager::AllPlayGameCount() const { return GameData::Inst().lkjhgfdslkjhgfd; }
void ParamManager::AllPlayGameCount(int value) {
  mAllPlayGameCount = GameData::Inst().lkjhgfdslkjhgfd = value;
  Save();
}
int ParamManager::BossRemoveIndexs102() const { return GameData::Inst().qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2; }
void ParamManager::BossRemoveIndexs102(int value) {
  mBossRemoveIndexs102 = GameData::Inst().qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2 = value;
  Save();
}
int ParamManager::BossRemoveIndexs103() const { return GameData::Inst().qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3; }
void ParamManager::BossRemoveIndexs103(int value) {
  mBossRemoveIndexs103 = GameData::Inst().qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3 = value;
  Save();
}

}  // namespace Knife
