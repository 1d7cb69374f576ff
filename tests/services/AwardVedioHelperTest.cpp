/*
 * Calls AwardVedioHelper's finish and defeat callbacks directly and checks their effects. Each
 * runs its own ScreenRoutes callback once and leaves the shop with GetVideoing set; a finished
 * video also saves the record and sends four reports, while an unfinished one sends none.
 */
#include <gtest/gtest.h>

#include "data/ConfigHelper.h"
#include "services/AwardVedioHelper.h"
#include "ServicesFixture.h"

using namespace services_test;
using platform::JavaArgs;
using TolvaneGame::Tools::Shop::ScreenRoutes;

namespace {

class AwardVedioHelperTest : public ServicesFixture {};

TEST_F(AwardVedioHelperTest, AFinishedVideoRevivesSavesWaitsForTheNextAndReportsWithTheDayNumber) {
  auto& shop = MakeShop();
  Frames(7);
  // Drops whatever was sent while the shop started up, so the event list below holds only what the
  // callback causes.
  plugin.calls.clear();
  int revived = 0;
  ScreenRoutes::Inst().MainGameReviveVedioCallBack = [&] { ++revived; };
  // Day 1 appears in the reports as D10001.
  Quorbit::GameData::Inst().Day = 1;

  AwardVedioHelper::Inst().OnVideoFinishCallBack();
  EXPECT_EQ(revived, 1);
  EXPECT_TRUE(shop.GetVideoing);
  EXPECT_TRUE(std::filesystem::exists(Quorbit::ConfigHelper::GetConfigFilePath()));
  std::vector<std::pair<std::string, std::string>> events;
  // at(0) and std::get throw when a call has no arguments or its first one is not a string, so
  // such a call fails the test too.
  for (const auto& call : plugin.calls) events.emplace_back(call.method, std::get<std::string>(call.args.at(0)));
  EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{
                        {"gameAnalyticsEvent", "ButtonClicked:Ads:Ads_Day_Video:D10001:Video_Revival"},
                        {"firebaseEvent", "DayVideo_D10001_RePlanet"},
                        {"gameAnalyticsEvent", "ButtonClicked:Ads:Ads:Video_Revival"},
                        {"firebaseEvent", "Video_Re_Planet"}}));
}

TEST_F(AwardVedioHelperTest, AnUnfinishedVideoEndsTheRoundWithoutReports) {
  auto& shop = MakeShop();
  Frames(7);
  plugin.calls.clear();
  int defeated = 0;
  ScreenRoutes::Inst().MainGameReviveVedioDefeatCallBack = [&] { ++defeated; };
  AwardVedioHelper::Inst().OnVideoDefeatCallBack();
  EXPECT_EQ(defeated, 1);
  EXPECT_TRUE(shop.GetVideoing);
  EXPECT_TRUE(plugin.calls.empty());
}

}  // namespace
