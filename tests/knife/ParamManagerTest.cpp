// The stage table and the choice of each stage: id folding, boss draws, the table check.
#include <set>

#include "KnifeTableFixture.h"
#include "data/GameData.h"

namespace knife_test {

using Knife::LevelData;
using Knife::ParamManager;
using platform::LogLevel;

TEST_F(KnifeTableTest, ShippedTableIsWholeAndEveryRowPlayable) {
  EXPECT_TRUE(params().TableError().empty()) << params().TableError();
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "Knife/level"));
  std::map<int, int> bosses;
  for (const LevelData& d : params().KnifeBossLevels()) ++bosses[d.Id()];
  EXPECT_EQ(bosses, (std::map<int, int>{{101, 8}, {102, 5}, {103, 3}}));
  std::vector<LevelData> all = params().KnifeLevels();
  all.insert(all.end(), params().KnifeBossLevels().begin(), params().KnifeBossLevels().end());
  for (const LevelData& d : all) {
    SCOPED_TRACE(std::to_string(d.Id()) + " " + d.BossName());
    EXPECT_EQ(std::set<int>(d.InitKnife().begin(), d.InitKnife().end()).size(), d.InitKnife().size());
    EXPECT_LE(d.InitKnife().size() + d.RandomKnifeCount()[1], 18u);
    EXPECT_GE(d.AddSpeed().size(), d.RotateAngle().size());
    EXPECT_GT(d.RotateSpeed()[0], 0);
  }
}

TEST_F(KnifeTableTest, StageIndexesFoldOntoTheStageIds) {
  const std::pair<int, int> cases[] = {{0, 1}, {3, 4}, {4, 5}, {9, 10}, {22, 23}, {23, 4}, {24, 5}, {43, 4}};
  for (auto [stage, id] : cases) {
    EXPECT_EQ(ParamManager::StageId(stage), id) << stage;
    const LevelData& drawn = Draw(stage);
    if (id % 5 == 0) EXPECT_GT(drawn.Id(), 100) << stage;
    else EXPECT_EQ(drawn.Id(), id) << stage;
    EXPECT_EQ(params().KnifeBossAddScore() > 0, id % 5 == 0) << stage;
  }
}

TEST_F(KnifeTableTest, NormalStageIsACopyAndABossIsTheTableRecord) {
  LevelData& normal = Draw(1);
  normal.mCastKnifeCount = 99;
  for (const LevelData& d : params().KnifeLevels()) EXPECT_NE(d.CastKnifeCount(), 99);
  const LevelData& boss = Draw(4);
  bool shared = false;
  for (const LevelData& d : params().KnifeBossLevels()) shared |= &d == &boss;
  EXPECT_TRUE(shared);
}

// Over many draws each kind turns up; rare and legendary bosses come in table order by the
// saved index, the common one by stage id, and the bonus and colour follow the kind.
TEST_F(KnifeTableTest, BossDrawsFollowKindIndexAndStage) {
  params().BossRemoveIndexs102(2);
  params().BossRemoveIndexs103(1);
  auto positionsOf = [](int kind) {
    std::vector<const LevelData*> k;
    for (const LevelData& d : params().KnifeBossLevels())
      if (d.Id() == kind) k.push_back(&d);
    return k;
  };
  const auto common = positionsOf(101), rare = positionsOf(102), legendary = positionsOf(103);
  std::map<int, int> seen;
  for (int i = 0; i < 400; ++i) {
    const LevelData& d = Draw(19);  // id 20
    ++seen[d.Id()];
    switch (d.Id()) {
      case 101:
        EXPECT_EQ(&d, common[7]);
        EXPECT_EQ(params().KnifeBossAddScore(), 5);
        EXPECT_EQ(params().NowBossColor(), (platform::Color{1, 1, 1, 1}));
        break;
      case 102:
        EXPECT_EQ(&d, rare[2]);
        EXPECT_EQ(params().KnifeBossAddScore(), 10);
        break;
      case 103:
        EXPECT_EQ(&d, legendary[1]);
        EXPECT_EQ(params().KnifeBossAddScore(), 20);
        break;
    }
    EXPECT_EQ(params().MuxieColor(), params().BossBaozhaColor());
  }
  EXPECT_GT(seen[101], 300);
  EXPECT_GT(seen[102], 10);
  EXPECT_GT(seen[103], 3);
  // Every rare boss beaten once: then they come at random.
  params().BossRemoveIndexs102(5);
  std::set<const LevelData*> rares;
  for (int i = 0; i < 600; ++i)
    if (const LevelData& d = Draw(4); d.Id() == 102) rares.insert(&d);
  EXPECT_EQ(rares.size(), rare.size());
  EXPECT_EQ(Quorbit::GameData::Inst().qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2, 5);  // saved in the record
}

// A bad row is left out with its line and reason; a table without every stage id or with too
// few bosses of a kind is refused whole, and the game then plays its plain stage.
TEST_F(KnifeTableTest, MalformedTablesAreMendedOrRefusedWithAMessage) {
  std::string good = "header\n";
  for (int id = 1; id <= 23; ++id)
    if (id % 5) good += std::to_string(id) + ",5,-1,0^0,3,360,2^6,0,disk_oak\n";
  for (auto [kind, count] : {std::pair{101, 8}, {102, 5}, {103, 3}})
    for (int i = 0; i < count; ++i) good += std::to_string(kind) + ",7,0^9,0^1,5,300^-200,3^10,3^-4,EMBER\n";

  struct Case {
    const char* name;
    std::string text;
    bool accepted;
    const char* message;
  };
  const Case cases[] = {
      {"wrong field count", good + "4,5,-1,0^0,3,360,2^6,0\n", true, "line 37 left out: has 8 fields"},
      {"not a number", good + "4,five,-1,0^0,3,360,2^6,0,disk_oak\n", true, "knife count 'five'"},
      {"no legs", good + "4,5,-1,0^0,3,,2^6,0,disk_oak\n", true, "rotation legs ''"},
      {"speed not a pair", good + "4,5,-1,0^0,3,360,2,0,disk_oak\n", true, "rotation speeds '2'"},
      {"a locale's comma decimal", good + "4,5,-1,0^0,3;5,360,2^6,0,disk_oak\n", true, "first speed '3;5'"},
      {"id of no stage", good + "15,5,-1,0^0,3,360,2^6,0,disk_oak\n", true, "id 15 is no normal stage"},
      {"id of no boss", good + "104,5,-1,0^0,3,360,2^6,0,disk_oak\n", true, "id 104 is no boss kind"},
      {"too many bosses", good + "101,5,-1,0^0,3,360,2^6,0,disk_oak\n", true, "more than 16 boss rows"},
      {"missing id", [&] { std::string t = good; t.erase(t.find("\n7,") + 1, t.find("\n8,") - t.find("\n7,")); return t; }(),
       false, "refused: no stage with id 7"},
      {"short rare list", [&] { std::string t = good; t.erase(t.find("102,"), t.find("103,") - t.find("102,")); return t; }(),
       false, "refused: 0 bosses of kind 102, 5 needed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    EXPECT_EQ(params().ReadKnifeLevelText(c.text), c.accepted);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, c.message));
    if (c.accepted) EXPECT_EQ(params().KnifeLevels().size(), 19u);
    else EXPECT_TRUE(params().KnifeLevels().empty());
  }
  // Refused: every stage, a boss one too, is the plain fallback stage.
  const LevelData& plain = Draw(4);
  EXPECT_EQ(plain.CastKnifeCount(), 5);
  EXPECT_EQ(plain.RotateAngle().size(), 1u);
  EXPECT_EQ(params().KnifeBossAddScore(), 0);
  // Carriage returns, blank lines and a trailing space are read as a valid table.
  std::string crlf;
  for (char ch : good) crlf += ch == '\n' ? std::string("\r\n\r\n") : std::string(1, ch);
  EXPECT_TRUE(params().ReadKnifeLevelText(crlf));
}

TEST_F(KnifeTableTest, SavedValuesLiveInTheRecordAndAVideoResultIsClearedByTheRunFlag) {
  params().BestScore(12);
  params().BestLevel(7);
  params().LastScore(3);
  const Quorbit::GameData& data = Quorbit::GameData::Inst();
  EXPECT_EQ(data.ewqewqewqqw, 12);
  EXPECT_EQ(data.opiuytrpoiuy, 7);
  EXPECT_EQ(data.qweqweqweqw, 3);
  EXPECT_STREQ(ParamManager::mBestScoreName, "ewqewqewqqw");
  params().continueRewardState = 1;
  params().IsPushKnifeGame(true);
  EXPECT_EQ(params().continueRewardState, 0);
  params().IsPushKnifeGame(false);
}

}  // namespace knife_test
