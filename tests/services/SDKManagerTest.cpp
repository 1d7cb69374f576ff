/*
 * Checks SDKManager and SDKManagerOld by the plug-in calls they cause. Ad queries and ad display
 * depend on Shop::canShowAd, while vibration, sharing and rating are judged by the exact arguments
 * that arrive.
 */
#include <gtest/gtest.h>

#include "services/SDKManager.h"
#include "services/SDKManagerOld.h"
#include "ServicesFixture.h"

using namespace services_test;
using platform::JavaArgs;
using TolvaneGame::Tools::Shop::Shop;

namespace {

class SDKManagerTest : public ServicesFixture {};

TEST_F(SDKManagerTest, AdsAreAskedForAndShownOnlyOnceConsentAllowsThem) {
  // The plug-in reports both kinds of ad as ready from the start, so the refusals below come from
  // the consent flag alone.
  plugin.ints["isBigAdAvailableWithPlacementInterval"] = 1;
  plugin.ints["ifSucFetchIncentivizedVideoWithPlacement"] = 1;
  EXPECT_FALSE(SDKManager::IsFetchBigAd());
  EXPECT_FALSE(SDKManager::IsFetchReward());
  SDKManager::ShowBigAd();
  EXPECT_TRUE(plugin.ArgsOf("showBigAdWithPlacementInterval").empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "bigadFalse122"));

  Shop::canShowAd = true;
  EXPECT_TRUE(SDKManager::IsFetchBigAd());
  EXPECT_TRUE(SDKManager::IsFetchReward());
  SDKManager::ShowBigAd();
  EXPECT_EQ(plugin.ArgsOf("showBigAdWithPlacementInterval"), (std::vector<JavaArgs>{{std::string("startGame"), 10}}));
  EXPECT_EQ(plugin.ArgsOf("isBigAdAvailableWithPlacementInterval")[0], (JavaArgs{std::string("startGame"), 10}));
  EXPECT_EQ(plugin.ArgsOf("ifSucFetchIncentivizedVideoWithPlacement")[0], (JavaArgs{std::string("video1")}));
}

TEST_F(SDKManagerTest, ShakeAndShareSendTheStoreIdsAndTheShortVibration) {
  SDKManager::Shake();
  // The 64-bit type matters: arguments compare by type as well as by value, so a plain int 6 would
  // not match.
  EXPECT_EQ(plugin.ArgsOf("vibrate"), (std::vector<JavaArgs>{{int64_t{6}}}));
  SDKManager::Share();
  EXPECT_TRUE(plugin.ArgsOf("shareApp").empty());
  // Sharing is deferred: nothing has reached the plug-in right after the call, and eight frames
  // later exactly one request has.
  Frames(8);
  EXPECT_EQ(plugin.ArgsOf("shareApp"),
            (std::vector<JavaArgs>{{std::string(), std::string(), std::string(SDKManager::BundleID),
                                    std::string(SDKManager::AppID_Android)}}));
}

TEST_F(SDKManagerTest, TheRatingBoardOpensTheStorePageWithTheShopsIds) {
  Shop& shop = MakeShop();
  // These values must come out in the plug-in call, which shows that the rating board reads the
  // shop's fields and not SDKManager's constants.
  shop.m_AppName_Android = "com.example.scene";
  shop.m_AppID_Android = "123";
  SDKManagerOld::ShowRate();
  EXPECT_EQ(plugin.ArgsOf("showRateApp"), (std::vector<JavaArgs>{{std::string("com.example.scene"), std::string("123")}}));
}

}  // namespace
