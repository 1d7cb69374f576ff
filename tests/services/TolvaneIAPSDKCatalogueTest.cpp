// Every operation of the bridge against the desktop plug-in: a name, an argument list or a
// result kind that the plug-in's catalogue does not declare would fail here as it would on
// a device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "services/TolvaneIAPSDK.h"

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

void CallEveryOperation() {
  const std::vector<std::string> strings = {"x"};
  const char* items[] = {"x"};
  const char* const* cstrings = items;
  TolvaneIAPSDK::setAdShowAndHideCallBack("Shop", "OnShow", "OnClose");
  TolvaneIAPSDK::initBannerAndInterstitial(1);
  TolvaneIAPSDK::initBanner(cstrings, 1);
  TolvaneIAPSDK::initBanner(strings, 1);
  TolvaneIAPSDK::initBannerCustom(cstrings, 1, 1, 1);
  TolvaneIAPSDK::initBannerCustom(strings, 1, 1, 1);
  TolvaneIAPSDK::ifSucFetchBanner();
  TolvaneIAPSDK::fetchBanner();
  TolvaneIAPSDK::showBanner();
  TolvaneIAPSDK::hideBanner();
  TolvaneIAPSDK::removeBanner();
  TolvaneIAPSDK::getBannerHeightPx();
  TolvaneIAPSDK::ifSucFetchNativeBanner();
  TolvaneIAPSDK::showNativeBanner();
  TolvaneIAPSDK::hideNativeBanner();
  TolvaneIAPSDK::initIntersitialWithPlacement(cstrings, cstrings, 1);
  TolvaneIAPSDK::initIntersitialWithPlacement(strings, strings, 1);
  TolvaneIAPSDK::initIntersitialWithAny(strings, 1);
  TolvaneIAPSDK::addBigAd();
  TolvaneIAPSDK::fetchBigAd();
  TolvaneIAPSDK::isBigAdAvailable();
  TolvaneIAPSDK::isBigAdAvailableWithAny();
  TolvaneIAPSDK::isBigAdAvailableWithAnyInterval(1);
  TolvaneIAPSDK::isBigAdAvailableWithPlacement("x");
  TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval("x", 1);
  TolvaneIAPSDK::showBigAd();
  TolvaneIAPSDK::showBigAdWithAny();
  TolvaneIAPSDK::showBigAdWithAnyInterval(1);
  TolvaneIAPSDK::showBigAdWithPlacement("x");
  TolvaneIAPSDK::showBigAdWithPlacementInterval("x", 1);
  TolvaneIAPSDK::hideBigAd();
  TolvaneIAPSDK::initStartInterstitialAdmob("x", "x");
  TolvaneIAPSDK::isStartInterstitialAdmobCanShow();
  TolvaneIAPSDK::showStartInterstitialAdmob();
  TolvaneIAPSDK::initAmazon("x", "x");
  TolvaneIAPSDK::initAmazonWithTestMode("x", "x");
  TolvaneIAPSDK::initRewardVideoWithPlacement(cstrings, cstrings, 1);
  TolvaneIAPSDK::initRewardVideoWithPlacement(strings, strings, 1);
  TolvaneIAPSDK::initRewardVideoWithAny(strings, 1);
  TolvaneIAPSDK::fetchIncentivizedVideo();
  TolvaneIAPSDK::ifSucFetchIncentivizedVideo();
  TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithAny();
  TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement("x");
  TolvaneIAPSDK::showIncentivizedVideo();
  TolvaneIAPSDK::showIncentivizedVideoWithAny();
  TolvaneIAPSDK::showIncentivizedVideoWithPlacement("x");
  TolvaneIAPSDK::fetchNormalVideo();
  TolvaneIAPSDK::ifSucFetchNormalVideo();
  TolvaneIAPSDK::showNormalVideo();
  TolvaneIAPSDK::initNativeAds("x", 1, 1, 1.0f);
  TolvaneIAPSDK::isdNativeAdsCanShow();
  TolvaneIAPSDK::showNativeAds();
  TolvaneIAPSDK::hideNativeAds();
  TolvaneIAPSDK::hideAndRefreshNativeAds();
  TolvaneIAPSDK::hideAndRefreshNativeAdsInterval(1);
  TolvaneIAPSDK::addPushAd("x", 1);
  TolvaneIAPSDK::fetchPushAd("x", 1);
  TolvaneIAPSDK::ifSucFetchPushAd();
  TolvaneIAPSDK::showPushAd();
  TolvaneIAPSDK::showLocalPushAd("x", "x", 1);
  TolvaneIAPSDK::isSucFetchAppWall();
  TolvaneIAPSDK::showAppWall();
  TolvaneIAPSDK::showExitAppWall();
  TolvaneIAPSDK::initLocalVideo("x", 1, 1);
  TolvaneIAPSDK::ifSucFetchLocalVideo();
  TolvaneIAPSDK::showLocalVideo();
  TolvaneIAPSDK::initCrossPromotionLocalVideo("x", "x", 1, 1);
  TolvaneIAPSDK::ifSucCrossPromotionLocalVideo();
  TolvaneIAPSDK::showCrossPromotionLocalVideo();
  TolvaneIAPSDK::showFacebookTestBanner("x");
  TolvaneIAPSDK::purchase("x", 1);
  TolvaneIAPSDK::restorePurchase();
  TolvaneIAPSDK::declareNoneConsumableProducts(strings);
  TolvaneIAPSDK::declareNoneConsumableProducts(nullptr);
  TolvaneIAPSDK::getAllProductsInfo(cstrings, 1);
  TolvaneIAPSDK::getAllProductsInfo(strings, 1);
  TolvaneIAPSDK::getAllProductsInfoNew(cstrings, 1, cstrings, 1);
  TolvaneIAPSDK::getAllProductsInfoNew(strings, 1, strings, 1);
  TolvaneIAPSDK::getSubscriptionExpireDateSec();
  TolvaneIAPSDK::getIsSubscriptionTrial();
  TolvaneIAPSDK::gameAnalyticsEvent("x");
  TolvaneIAPSDK::gameAnalyticsMissionBegin("x");
  TolvaneIAPSDK::gameAnalyticsMissionComplete("x");
  TolvaneIAPSDK::gameAnalyticsMissionFailed("x", "x");
  TolvaneIAPSDK::gameAnalyticsChargeReq("x", "x", 1.0, "x", 1.0, "x");
  TolvaneIAPSDK::gameAnalyticsChargeSuccess("x");
  TolvaneIAPSDK::getGameanalyticsCfgLong("x");
  TolvaneIAPSDK::getGameanalyticsCfgString("x");
  TolvaneIAPSDK::firebaseEvent("x");
  TolvaneIAPSDK::firebaseSetUserProperty("x", "x");
  TolvaneIAPSDK::tenjinEvent("x");
  TolvaneIAPSDK::tenjinEventWithValue("x", 1);
  TolvaneIAPSDK::appsFlyerEvent("x");
  TolvaneIAPSDK::appsFlyerMissionBegin("x");
  TolvaneIAPSDK::appsFlyerMissionComplete("x");
  TolvaneIAPSDK::appsFlyerMissionFailed("x");
  TolvaneIAPSDK::oneLink("x");
  TolvaneIAPSDK::mixPanelEvent("x");
  TolvaneIAPSDK::mixPanelSetPeopleProperty("x", "x");
  TolvaneIAPSDK::mixPanelSetPeoplePropertyDouble("x", 1.0);
  TolvaneIAPSDK::mixPanelRegisterSuperProperty("x", "x");
  TolvaneIAPSDK::mixPanelRegisterSuperPropertyOnce("x", "x");
  TolvaneIAPSDK::getMixpanelCfgString("x");
  TolvaneIAPSDK::getMixpanelCfgLong("x");
  TolvaneIAPSDK::TGAEvent("x", "x");
  TolvaneIAPSDK::setTGAEventPublicProperties("x");
  TolvaneIAPSDK::setTGAUserProperties("x");
  TolvaneIAPSDK::setTGAUserPropertiesOnce("x");
  TolvaneIAPSDK::addTGAUserProperties("x");
  TolvaneIAPSDK::FacebookEvent("x");
  TolvaneIAPSDK::addDayCompleteLevel();
  TolvaneIAPSDK::sendLevelEventToFB();
  TolvaneIAPSDK::sendAdEventToFB();
  TolvaneIAPSDK::requestImpressionUrl("x");
  TolvaneIAPSDK::isFacebookAlreadyLogin();
  TolvaneIAPSDK::loginFacebook();
  TolvaneIAPSDK::logoutFacebook();
  TolvaneIAPSDK::shareFacebook("x", "x", "x");
  TolvaneIAPSDK::inviteFacebook("x", "x");
  TolvaneIAPSDK::requestPublishPermission();
  TolvaneIAPSDK::facebookSubmitScore(1);
  TolvaneIAPSDK::getFacebookFriendsScore();
  TolvaneIAPSDK::getFacebookFriendsImage("x");
  TolvaneIAPSDK::getFacebookUserID();
  TolvaneIAPSDK::getFacebookUserName();
  TolvaneIAPSDK::isGSAlreadyLogin();
  TolvaneIAPSDK::loginGS("x");
  TolvaneIAPSDK::loginGSWithFacebook();
  TolvaneIAPSDK::submitGSScore("x", "x", 1);
  TolvaneIAPSDK::getAroundMeGSScore("x", "x", 1);
  TolvaneIAPSDK::changeGSDisplayName("x");
  TolvaneIAPSDK::submitGSGameData("x", "x", "x", "x", "x");
  TolvaneIAPSDK::getGSGameData("x", "x", "x");
  TolvaneIAPSDK::authenticateLocalPlayer();
  TolvaneIAPSDK::submitScoreToCatagory(1, "x");
  TolvaneIAPSDK::showLeaderboard("x");
  TolvaneIAPSDK::showGameCenter();
  TolvaneIAPSDK::getGameCenterPlayerCenteredScores("x");
  TolvaneIAPSDK::getGameCenterTopScores("x");
  TolvaneIAPSDK::getPlayerScore("x");
  TolvaneIAPSDK::reportAchievement("x", 1, 1);
  TolvaneIAPSDK::resetAchievements();
  TolvaneIAPSDK::reportCachedAchievements();
  TolvaneIAPSDK::saveCachedAchievements();
  TolvaneIAPSDK::showAchievements();
  TolvaneIAPSDK::getFrieBaseCfgString("x");
  TolvaneIAPSDK::getFrieBaseCfgLong("x");
  TolvaneIAPSDK::getFirebaseRankID();
  TolvaneIAPSDK::getFireBaseDBData("x");
  TolvaneIAPSDK::submitFireBaseScore("x", 1);
  TolvaneIAPSDK::getFireBaseScores("x");
  TolvaneIAPSDK::getFireBaseInfoboxVersion("x");
  TolvaneIAPSDK::getFireBaseInfoboxUpdate("x", "x");
  TolvaneIAPSDK::getInfoboxVersion();
  TolvaneIAPSDK::uploadFirebaseFile("x", "x", "x");
  TolvaneIAPSDK::forceUploadFirebaseFile("x", "x", "x");
  TolvaneIAPSDK::downloadFirebaseFile("x", "x", "x");
  TolvaneIAPSDK::forceDownloadFirebaseFile("x", "x", "x");
  TolvaneIAPSDK::getFirebaseMetaData("x", "x", "x");
  TolvaneIAPSDK::cancelDownloadFirebaseFile();
  TolvaneIAPSDK::isNeedDownloadFirebaseFile("x", "x");
  TolvaneIAPSDK::getFirebaseTestVaule1(1);
  TolvaneIAPSDK::getFirebaseTestVaule2(1);
  TolvaneIAPSDK::getFirebaseTestGroupID();
  TolvaneIAPSDK::getFirebaseTestTestID();
  TolvaneIAPSDK::setFirebaseTestLocalString("x");
  TolvaneIAPSDK::startNotification(1, 1, 1, 1, "x", "x");
  TolvaneIAPSDK::startNotification_1(1, 1, 1, 1, "x", "x");
  TolvaneIAPSDK::startNotification_2(1, 1, 1, 1, "x", "x");
  TolvaneIAPSDK::startNotification_3(1, 1, 1, 1, "x", "x");
  TolvaneIAPSDK::cancelAllNotifications();
  TolvaneIAPSDK::cancelNotificationById(1);
  TolvaneIAPSDK::initNotification();
  TolvaneIAPSDK::initNotificationNew();
  TolvaneIAPSDK::isNotificationEnabled();
  TolvaneIAPSDK::goToSet();
  TolvaneIAPSDK::requestExternalStorage();
  TolvaneIAPSDK::requestMicrophone();
  TolvaneIAPSDK::isHaveMicrophone();
  TolvaneIAPSDK::requestCamera();
  TolvaneIAPSDK::isPermissionCameraGranted();
  TolvaneIAPSDK::requestAlbum();
  TolvaneIAPSDK::isPermissionAlbumGranted();
  TolvaneIAPSDK::requestPermission("x");
  TolvaneIAPSDK::isPermissionGranted("x");
  TolvaneIAPSDK::selectFromAlbum();
  TolvaneIAPSDK::saveImageToPhotoAlbum("x");
  TolvaneIAPSDK::vibrate(1, 1);
  TolvaneIAPSDK::copyToClipboard("x");
  TolvaneIAPSDK::isNetworkConnected();
  TolvaneIAPSDK::getSignatureMd5();
  TolvaneIAPSDK::getLocalLanguage();
  TolvaneIAPSDK::getAllLocalLanguage();
  TolvaneIAPSDK::getCountryCode();
  TolvaneIAPSDK::getVersion();
  TolvaneIAPSDK::ifInstallSoftware("x");
  TolvaneIAPSDK::GetInternalPath();
  TolvaneIAPSDK::isIphoneX();
  TolvaneIAPSDK::isIphone();
  TolvaneIAPSDK::getNetUTCTimeSec();
  TolvaneIAPSDK::getRealNetUTCTimeSec();
  TolvaneIAPSDK::showRateApp("x", "x");
  TolvaneIAPSDK::showRateAppNew("x", "x");
  TolvaneIAPSDK::isCanRateNe();
  TolvaneIAPSDK::showIRate();
  TolvaneIAPSDK::dianZan();
  TolvaneIAPSDK::openStore();
  TolvaneIAPSDK::openStoreApp("x");
  TolvaneIAPSDK::openUrl("https://example.com/");
  TolvaneIAPSDK::shareApp("x", "x", "x", "x");
  TolvaneIAPSDK::shareAppAllUrl("x", "x", "x", "x");
  TolvaneIAPSDK::shareAppFacebook("x", "x", "x", "x");
  TolvaneIAPSDK::shareAppTwitter("x", "x", "x", "x");
  TolvaneIAPSDK::shareAppInstagram("x", "x", "x", "x");
  TolvaneIAPSDK::faceBook("x", "x");
  TolvaneIAPSDK::instagram("x");
  TolvaneIAPSDK::twitter("x");
  TolvaneIAPSDK::getEmailBody();
  TolvaneIAPSDK::getIsGDPROK();
  TolvaneIAPSDK::setGDPRResult(1);
  TolvaneIAPSDK::setIsNewUser(1);
  TolvaneIAPSDK::addFilterCountry("x");
  TolvaneIAPSDK::removeFilterCountry("x");
  TolvaneIAPSDK::setIsUseLoadingView(true);
  TolvaneIAPSDK::setLoadingViewText("x");
  TolvaneIAPSDK::setTestFunc2("x");
}

TEST(TolvaneIAPSDKCatalogue, EveryOperationMatchesTheDesktopPlugin) {
  const auto dir = std::filesystem::temp_directory_path() / ("vexo-catalogue-" + std::to_string(::getpid()));
  platform::Files::SetPersistentDataPath(dir);
  platform::PluginSettings::Instance().Clear();
  platform::Log::SetEchoInfo(false);
  platform::AndroidClasses::Install(std::make_unique<platform::DesktopPlugin>());
  {
    platform::LogCapture log;
    EXPECT_NO_THROW(CallEveryOperation());
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
  platform::AndroidClasses::Install(nullptr);
  platform::NativeMessages::Clear();
  std::filesystem::remove_all(dir);
}

}  // namespace
