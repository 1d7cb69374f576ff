#pragma once
// One-line services over the plug-in bridge for any caller that wants them, with the
// product's settings under the names the analytics and store set-up use. The screens mostly
// call the bridge, the shop and the revive helper directly.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"
#include "services/ProductSettings.h"

namespace platform {
class Camera;
}

class SDKManager {
 public:
  static constexpr std::string_view AndroidVersion = "2.0";
  static constexpr std::string_view IOSVersion = "2.0";
  static constexpr std::string_view AppName = TolvaneGame::Tools::ProductSettings::AppShortName;
  static constexpr std::string_view BundleID = TolvaneGame::Tools::ProductSettings::StorePackageId;
  static constexpr std::string_view AppID_Ios = TolvaneGame::Tools::ProductSettings::StoreAppId_Ios;
  static constexpr std::string_view AppID_Android = TolvaneGame::Tools::ProductSettings::StoreAppId_Android;
  static constexpr std::string_view NoAdsID = TolvaneGame::Tools::ProductSettings::NoAdsProductId;
  static constexpr std::string_view StoreURL_Ios = TolvaneGame::Tools::ProductSettings::StoreUrl_Ios;
  static constexpr std::string_view StoreURL_Android = TolvaneGame::Tools::ProductSettings::StoreUrl_Android;
  static constexpr std::string_view GameKey_Ios = TolvaneGame::Tools::ProductSettings::AnalyticsGameKey_Ios;
  static constexpr std::string_view GameKey_Android = TolvaneGame::Tools::ProductSettings::AnalyticsGameKey_Android;
  // Secret keys live outside the code (see ProductSettings).
  static std::string SecretKey_Ios() { return TolvaneGame::Tools::ProductSettings::AnalyticsSecretKey_Ios(); }
  static std::string SecretKey_Android() { return TolvaneGame::Tools::ProductSettings::AnalyticsSecretKey_Android(); }
  static constexpr std::string_view FacebookAppID = TolvaneGame::Tools::ProductSettings::FacebookAppId;
  static constexpr std::string_view Base64 = TolvaneGame::Tools::ProductSettings::BillingPublicKey;
  static constexpr std::string_view RankID_Score_Android = TolvaneGame::Tools::ProductSettings::Leaderboard_Quorbit;
  static constexpr std::string_view RankID_Score_IOS = TolvaneGame::Tools::ProductSettings::Leaderboard_Quorbit_Ios;
  static constexpr std::string_view Admob_Ios = TolvaneGame::Tools::ProductSettings::AdmobAppId_Ios;
  static constexpr std::string_view Admob_Android = TolvaneGame::Tools::ProductSettings::AdmobAppId_Android;
  static constexpr std::string_view Banner_Ios = TolvaneGame::Tools::ProductSettings::BannerAdUnit_Ios;
  static constexpr std::string_view Banner_Android = TolvaneGame::Tools::ProductSettings::BannerAdUnit;
  static constexpr std::string_view Interstitial_Ios = TolvaneGame::Tools::ProductSettings::InterstitialAdUnit_Ios;
  static constexpr std::string_view Interstitial_Android = TolvaneGame::Tools::ProductSettings::InterstitialAdUnit;
  static constexpr std::string_view Reward_Ios = TolvaneGame::Tools::ProductSettings::RewardedVideoAdUnit_Ios;
  static constexpr std::string_view Reward_Android = TolvaneGame::Tools::ProductSettings::RewardedVideoAdUnit;

  static void SendGAEvent(std::string_view str);
  static void SendTenjinEvent(std::string_view str);
  // A video of the placement "video1" is ready and ads are allowed.
  static bool IsFetchReward();
  static void ShowReward();
  // An interstitial of "startGame" may show now (10 s spacing) and ads are allowed.
  static bool IsFetchBigAd();
  static void ShowBigAd();
  static void Shake();
  // Shares the app itself a moment later, so the tap's own frame finishes first.
  static void Share();
  // The whole screen through the main camera, to "texture.png".
  static void ScreenShot();
  // Renders `cameras` into a picture of rect's size and writes it to "texture.png" in the
  // persistent data folder. `depth` is the depth buffer's bits; 2D sorting needs none.
  static void CaptureCamera(platform::Rect rect, int depth, const std::vector<const platform::Camera*>& cameras);
  static void Email();
  static void Rate();
  static void GetFirebaseValue();
  void AuthenticateLocalPlayer();
  void DeclareNoneConsumableProducts();
  static void Noads();
  static void Restore();
  static void StartNotification() {}
  static void Rank();
  static void SubmitScoreToRank();
  static std::string GetLocalLanguage();
  static void QequestExternalStorage();
  static bool IsNetworkConnected();
  static void GotoSet();

  static constexpr const char* kCaptureFileName = "texture.png";
  static constexpr const char* kVideoPlacement = "video1";
};
