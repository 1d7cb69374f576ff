#pragma once
// The game's advertising and purchase state. It registers the game's only callback receiver
// with the plug-in (this component's object, by name), prepares the banner, the
// interstitial "startGame" and the rewarded video "revive", answers the plug-in's consent,
// ad, video and purchase callbacks, and keeps the two flags every screen asks before an ad:
// the saved no-ads flag and canShowAd, which consent turns on: the plug-in's answer that no
// dialog is needed, or the player's acceptance of our consent panel (remembered in the record).
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiEvent.h"
#include "services/ShopItems.h"

namespace TolvaneGame::Tools::Shop {

class Shop : public platform::Component {
 public:
  // Set when the component is created; nullptr before the start scene loads.
  static Shop* Inst();
  // Ads may show while the game runs; false until consent is given, then for good.
  static inline bool canShowAd = false;
  // Consent is given: ads may show and the banner comes up.
  static void AllowAds();

  // Set in the scene; the defaults are the product settings.
  std::string m_NoadsID_Android, m_AppName_Android, m_AppID_Android;
  std::string m_NoadsID_IOS, m_AppName_IOS, m_AppID_IOS;
  // The UI bundle (and its prefab) of the consent panel.
  std::string PanelPrefab = "gdprpanel";
  std::shared_ptr<platform::AudioClip> m_ButtonAudioClip;
  platform::Ref<platform::AudioSource> mAudioSource;
  platform::Ref<ShopItems> m_ItemModels;

  bool mIsSDKInited = false;
  bool mItemPricesFetched = false;
  // A purchase request is out: further ones are ignored until its reply, or until it has
  // waited kPurchaseReplyWait seconds (a reply that comes later still counts).
  bool mPurchaseProcessing = false;
  double mPurchaseWaited = 0;
  static constexpr double kPurchaseReplyWait = 60;
  // A purchase turned no-ads on; the next frame rearranges the open screens.
  bool mDoNoads = false;
  bool IsShowBigAd = false;
  bool GetVideoing = false;
  float GetVedioTime = 1;
  bool IsSoundOn = false;
  std::string NoadsPriceUnit;  // filled by the price reply
  float NoadsPriceAmount = 0;
  std::string mLanguage = "English";

  // Raised by nobody yet; kept for a price or restore screen.
  platform::UiEvent<bool> noAdsReturned;
  platform::UiEvent<const std::string& /*pItemID*/, bool /*pSucceded*/, const std::string& /*pCurrencyName*/,
                    const std::string& /*pRecipt*/, const std::string& /*pSignature*/>
      purchaseReturned;

  Shop();

  bool IsNoAds() const { return mIsNoAds; }
  void IsNoAds(bool value) { mIsNoAds = value; }
  const std::string& NoAdsID() const { return m_NoadsID_Android; }
  const std::string& GetNoAdsID() const { return m_NoadsID_Android; }
  // The store package id and numeric app id that rating and sharing pass on.
  const std::string& AppName() const { return m_AppName_Android; }
  const std::string& AppID() const { return m_AppID_Android; }
  static std::string bannerId();
  static std::string NativeId();
  static std::string BigAdId();
  static std::string RewardAdId();
  static std::string VideoId();

  void InitShop() { InitADK(); }
  void InitADK();
  void InitBanners();
  void InitBigAd();
  void InitVideo();
  void InitNativeAds();
  void setShowGDPRDialogCallBack();
  // The no-ads button of every screen: one purchase request unless it is owned already.
  void NoAds();
  // Ignored while a request is out and waiting for its reply.
  void Purchase(const std::string& pItemID, int pItemType);
  // While a revive video is awaited, checks once a second whether one is ready.
  void AwardUpate();

  // The plug-in's callbacks and the delayed self-call, by these names.
  void purchaseCallBack(std::string retstr);
  // The no-ads price, kept for a screen that shows it; other products and bad replies are
  // ignored.
  void getProductPriceCallBack(std::string reply);
  void delShowGDPRDialogCallBack(std::string ss);
  void OnBigAdStartCallBack();
  void OnBigAdCloseCallBack();
  void OnVideoFinishCallBack(std::string videoTag);
  void OnVideoDefeatCallBack(std::string videoTag);
  void instantiatePanel();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<Shop>& c);

  static constexpr const char* SHADER_UNACTIVATED = "Custom/Grey";
  static constexpr const char* ITEM_KEY_NAME = "_Name";
  static constexpr const char* ITEM_KEY_DESC = "_Desc";
  static constexpr float LIKE_WAIT_TIME = 2.0f;
  static constexpr const char* KEY_PARAMS_BUTTON_CLICKED_BUTTON = "ButtonType";
  static constexpr const char* KEY_PARAMS_BUTTON_CLICKED_ITEM = "Item";
  static constexpr const char* kInterstitialPlacement = "startGame";
  static constexpr const char* kRewardedPlacement = "revive";

 private:
  // Sends a video outcome to the game that asked for it.
  void RouteVideoOutcome(bool finished, const std::string& videoTag);
  bool mIsNoAds = false;
};

}  // namespace TolvaneGame::Tools::Shop
