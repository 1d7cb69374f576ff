/*
 * Forwards requests from the game to the plug-in: events, ads, purchases, sharing, ranking and
 * device queries. Most calls pass straight through with fixed ids and keep no state here. The ad
 * checks also require Shop::canShowAd, and screenshots take another path, through CapturePicture
 * to a file in the data folder.
 */
#include "services/SDKManager.h"

#include <string>

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Sequence.h"
#include "services/CapturePicture.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

void SDKManager::SendGAEvent(std::string_view str) { TolvaneIAPSDK::gameAnalyticsEvent(str); }
void SDKManager::SendTenjinEvent(std::string_view str) { TolvaneIAPSDK::tenjinEvent(str); }

bool SDKManager::IsFetchReward() {
  // The plug-in is asked first, even when canShowAd is false. Its answer is a number, and nonzero
  // counts as yes.
  return TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement(kVideoPlacement) != 0 && Shop::canShowAd;
}

// Makes no check of its own, so ask IsFetchReward first. The music handler is optional and runs
// after the video has been requested.
void SDKManager::ShowReward() {
  TolvaneIAPSDK::showIncentivizedVideoWithPlacement(kVideoPlacement);
  if (auto& stopMusic = ScreenRoutes::Inst().KnifeStopMusic) stopMusic();
}

bool SDKManager::IsFetchBigAd() {
  // Keep the placement and the 10 equal to those in ShowBigAd, so that the check and the showing
  // ask about the same ad.
  return TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval(Shop::kInterstitialPlacement, 10) != 0 &&
         Shop::canShowAd;
}

void SDKManager::ShowBigAd() {
  platform::Log::Info(std::string("bigad") + (Shop::canShowAd ? "True" : "False") + "122");
  // canShowAd is tested again because it may have changed since IsFetchBigAd.
  if (Shop::canShowAd) TolvaneIAPSDK::showBigAdWithPlacementInterval(Shop::kInterstitialPlacement, 10);
}

void SDKManager::Shake() { TolvaneIAPSDK::vibrate(6, 1); }

void SDKManager::Share() {
  // Share returns before the sheet is requested; the callback runs after the 0.1 interval. It
  // captures nothing, so it does not depend on this call's locals.
  platform::Sequence::Create().AppendInterval(0.1).AppendCallback(
      [] { TolvaneIAPSDK::shareApp("", "", BundleID, AppID_Android); });
}

void SDKManager::ScreenShot() {
  const platform::Rect whole{0, 0, static_cast<float>(platform::Screen::width()),
                             static_cast<float>(platform::Screen::height())};
  // If there is no main camera, the null pointer makes CaptureToPng throw, and the exception
  // passes through to the caller.
  CaptureCamera(whole, 0, {platform::Camera::main()});
}

void SDKManager::CaptureCamera(platform::Rect rect, int /*depth*/, const std::vector<const platform::Camera*>& cameras) {
  // The file name is fixed, so each capture replaces the one before. The log line below is reached
  // only once the file has been written.
  const std::string path = (platform::Files::PersistentDataPath() / kCaptureFileName).string();
  Quorbit::CapturePicture::CaptureToPng(cameras, rect, path);
  platform::Log::Info("截屏了一张照片: " + path);
}

void SDKManager::Email() {
  // The subject reads "Vexo Quorbit Feedback_Android_v" followed by the version.
  TolvaneIAPSDK::emailTo(TolvaneGame::Tools::ProductSettings::FeedbackEmail,
                         std::string(TolvaneGame::Tools::ProductSettings::FeedbackSubjectPrefix) + "Android_v" +
                             std::string(AndroidVersion));
}

void SDKManager::Rate() { TolvaneIAPSDK::showRateApp(BundleID, AppID_Android); }
void SDKManager::GetFirebaseValue() { TolvaneIAPSDK::getFrieBaseCfgLong("Bigend_switch"); }
void SDKManager::AuthenticateLocalPlayer() { TolvaneIAPSDK::authenticateLocalPlayer(); }
void SDKManager::DeclareNoneConsumableProducts() {
  // The same id that Noads buys; keep the two in step.
  TolvaneIAPSDK::declareNoneConsumableProducts({std::string(NoAdsID)});
}
void SDKManager::Noads() { TolvaneIAPSDK::purchase(NoAdsID, 0); }
void SDKManager::Restore() { TolvaneIAPSDK::restorePurchase(); }
void SDKManager::Rank() { TolvaneIAPSDK::showGameCenter(); }
void SDKManager::SubmitScoreToRank() { TolvaneIAPSDK::submitScoreToCatagory(0, RankID_Score_Android); }
std::string SDKManager::GetLocalLanguage() { return TolvaneIAPSDK::getLocalLanguage(); }
void SDKManager::QequestExternalStorage() { TolvaneIAPSDK::requestExternalStorage(); }
bool SDKManager::IsNetworkConnected() { return TolvaneIAPSDK::isNetworkConnected() != 0; }
void SDKManager::GotoSet() { TolvaneIAPSDK::goToSet(); }
