/*
 * Connects the ad and store plug-in to the games. Awake subscribes to price and purchase replies,
 * and Start asks for consent and prepares the ads; the plug-in then answers by calling methods of
 * this component by name. Those callbacks mostly set flags, which Update turns into screen
 * changes, retries and timeouts, or they pass results to screens through ScreenRoutes. A screen
 * that is not open has an empty route, so each route is tested before it is called.
 */
#include "services/Shop.h"

#include <exception>
#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/FactoryManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "services/AnalysisMgr.h"
#include "services/AwardVedioHelper.h"
#include "services/BigAdController.h"
#include "services/ProductSettings.h"
#include "services/ScreenRoutes.h"
#include "services/ShopReplies.h"
#include "services/TolvaneIAPSDK.h"

namespace TolvaneGame::Tools::Shop {

using IAP::TolvaneIAPSDK;
namespace settings = ProductSettings;

namespace {

Shop* gInstance = nullptr;

// Having no audio controller counts as sound off.
bool MainGameSoundOn() {
  auto* audio = Quorbit::AudioController::Inst();
  return audio && audio->IsAudioOn();
}

// The snake's revive screen, reached by its tag and its component's method names.
void TellSnakeReviveScreen(const std::string& method, const std::string& videoTag) {
  // The first component of that type with a method of that name gets the call and ends the search.
  // A missing screen, component or method ends in the log line below, and the outcome is dropped.
  platform::GameObject* screen = platform::GameObject::FindWithTag("SnakeReviveUI");
  if (screen)
    for (const auto& component : screen->Components())
      if (component->TypeName() == "ReviveUIController")
        if (const platform::MethodInfo* handler = component->Class().FindMethod(method)) {
          handler->call(*component, videoTag);
          return;
        }
  platform::Log::Error("no snake revive screen for " + method);
}

}  // namespace

Shop* Shop::Inst() { return gInstance; }

Shop::Shop()
    : m_NoadsID_Android(settings::NoAdsProductId),
      m_AppName_Android(settings::StorePackageId),
      m_AppID_Android(settings::StoreAppId_Android),
      m_NoadsID_IOS(settings::NoAdsProductId),
      m_AppName_IOS(settings::StorePackageId),
      m_AppID_IOS(settings::StoreAppId_Ios) {}

// Each of these getters returns a fresh string, so a caller that needs a C pointer must keep the
// result in a local for as long as the pointer is used, as InitBanners does.
std::string Shop::bannerId() { return std::string(settings::BannerAdUnit); }
std::string Shop::NativeId() { return std::string(settings::NativeAdUnit); }
std::string Shop::BigAdId() { return std::string(settings::InterstitialAdUnit); }
std::string Shop::RewardAdId() { return std::string(settings::RewardedVideoAdUnit); }
std::string Shop::VideoId() { return std::string(settings::RewardedVideoAdUnit); }

// The instance is published in Awake so that it is already there when Start and the plug-in's
// callbacks use it.
void Shop::Awake() {
  gInstance = this;
  InitADK();
}

void Shop::Start() {
  setShowGDPRDialogCallBack();
  if (auto* delays = Quorbit::CoroutineManeged::Inst()) {
    // The delayed call holds a Ref instead of a raw pointer, because the shop can be destroyed
    // within that 0.1 s; Get then yields null and nothing runs.
    platform::Ref<Shop> self(this);
    delays->AddDelayCoroutine(0.1f, [self] {
      if (Shop* shop = self.Get()) shop->InitBanners();
    });
  }
  InitBigAd();
  InitVideo();
}

void Shop::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void Shop::InitADK() {
  // InitShop can bring callers here again, and a second pass would subscribe twice. The flag is
  // set at the very end, so a pass that throws can be repeated.
  if (mIsSDKInited) return;
  const std::string& receiver = gameObject()->name;
  // Both reply handlers are subscribed before the products are requested, so that an early price
  // reply has a receiver. The method names must match the ones registered in Reflect.
  TolvaneIAPSDK::subscribeHostCallBackFunctions(TolvaneIAPSDK::CALLBACK_TYPE_FETCH_PRICE, receiver,
                                                "getProductPriceCallBack");
  TolvaneIAPSDK::subscribeHostCallBackFunctions(TolvaneIAPSDK::CALLBACK_TYPE_PURCHASE, receiver, "purchaseCallBack");
  TolvaneIAPSDK::declareNoneConsumableProducts({m_NoadsID_Android});
  const char* products[] = {m_NoadsID_Android.c_str()};
  TolvaneIAPSDK::getAllProductsInfo(products, 1);
  mIsSDKInited = true;
}

void Shop::setShowGDPRDialogCallBack() {
  TolvaneIAPSDK::setShowGDPRDialogCallBack_android(gameObject()->name, "delShowGDPRDialogCallBack");
}

void Shop::InitBanners() {
  // An owner of no-ads gets no banner prepared at all, and one that is already up is hidden.
  if (Inst() && Inst()->mIsNoAds) {
    TolvaneIAPSDK::hideBanner();
    return;
  }
  const std::string unit = bannerId();
  const char* units[] = {unit.c_str()};
  // At the bottom, prepared but hidden until consent allows ads.
  TolvaneIAPSDK::initBannerCustom(units, 1, 1, 0);
}

void Shop::InitBigAd() {
  // For an owner of no-ads this also leaves the ad show and hide callbacks unregistered.
  if (mIsNoAds) return;
  platform::Log::Info("InitBigAd");
  const std::string unit = BigAdId();
  const char* placements[] = {kInterstitialPlacement};
  const char* units[] = {unit.c_str()};
  // Placements and units are parallel arrays matched by index, and the last argument is their
  // length.
  TolvaneIAPSDK::initIntersitialWithPlacement(placements, units, 1);
  TolvaneIAPSDK::setAdShowAndHideCallBack(gameObject()->name, "OnBigAdStartCallBack", "OnBigAdCloseCallBack");
}

void Shop::InitVideo() {
  // Revive videos are a reward the player asks for, so no-ads keeps them.
  const std::string unit = RewardAdId();
  const char* placements[] = {kRewardedPlacement};
  const char* units[] = {unit.c_str()};
  TolvaneIAPSDK::initRewardVideoWithPlacement(placements, units, 1);
  TolvaneIAPSDK::setIncentivizedVedioCallBack(gameObject()->name, "OnVideoFinishCallBack", "OnVideoDefeatCallBack");
}

void Shop::InitNativeAds() {
  if (!mIsNoAds) TolvaneIAPSDK::initNativeAds(NativeId(), 1000, 700, 1.0f);
}

void Shop::NoAds() {
  // The Android product id is used whatever the platform; both ids have the same default.
  if (!mIsNoAds) Purchase(m_NoadsID_Android, TolvaneIAPSDK::PARAM_PURCHASE_ITEM_TYPE_NORAML);
}

void Shop::Purchase(const std::string& pItemID, int pItemType) {
  if (mPurchaseProcessing) return;
  // Set before the request goes out, so that a reply arriving during the call clears it and is not
  // overwritten afterwards.
  mPurchaseProcessing = true;
  mPurchaseWaited = 0;
  try {
    TolvaneIAPSDK::purchase(pItemID, pItemType);
  } catch (...) {
    // A request that never left gets no reply; waiting for one would lock the button.
    mPurchaseProcessing = false;
    // Passed on after unlocking, so the caller still learns that the request failed.
    throw;
  }
}

void Shop::purchaseCallBack(std::string retstr) {
  Shop& shop = Inst() ? *Inst() : *this;
  // Cleared before the reply is read, so that even an unreadable one unlocks the button. The flag
  // is not tested here, which is why a reply arriving after the timeout still grants the purchase.
  shop.mPurchaseProcessing = false;
  try {
    switch (ReadPurchaseReply(retstr)) {
      case PurchaseReply::Malformed:
      case PurchaseReply::Failed:
        return;
      case PurchaseReply::NotANumber:
        platform::Log::Error("Invalid params on [purchaseCallBack]:" + retstr);
        return;
      case PurchaseReply::Succeeded:
        break;
    }
    // Both flags are set before the calls that may throw. If hiding the banner or saving fails,
    // no-ads still holds for this run and the next Update still rearranges the screens.
    shop.mIsNoAds = true;
    shop.mDoNoads = true;
    TolvaneIAPSDK::hideBanner();
    Quorbit::ConfigHelper::SeveConfig();
    AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_PURCHASE_NOADS);
  } catch (const std::exception& e) {
    platform::Log::Error("Invalid params on [purchaseCallBack]:" + retstr + " (" + e.what() + ")");
  }
}

void Shop::getProductPriceCallBack(std::string reply) {
  const auto price = ReadPriceReply(reply);
  // An unreadable reply or another product leaves the stored price as it was.
  if (!price || price->productId != m_NoadsID_Android) return;
  NoadsPriceUnit = price->currency;
  NoadsPriceAmount = price->amount;
}

void Shop::Update() {
  // The wait is counted in unscaled time, so it goes on while the game's time is slowed or
  // stopped.
  if (mPurchaseProcessing) {
    // A store that never answers must not lock the no-ads button until the app restarts.
    mPurchaseWaited += platform::Time::unscaledDeltaTime();
    if (mPurchaseWaited >= kPurchaseReplyWait) {
      // Only the lock is lifted; nothing is cancelled at the store.
      mPurchaseProcessing = false;
      platform::Log::Info("no purchase reply after " + std::to_string(int(kPurchaseReplyWait)) +
                          " s: a new request may go");
    }
  }
  if (mDoNoads) {
    // Cleared first: a failing plug-in must not repeat this every frame.
    mDoNoads = false;
    TolvaneIAPSDK::hideBanner();
    // More than one of these screens can be open, so every filled entry is called, not just the
    // first.
    const ScreenRoutes& routes = ScreenRoutes::Inst();
    if (routes.HomeBtnArrangeForNoAds) routes.HomeBtnArrangeForNoAds();
    if (routes.MainGameEndBtnArrangeForNoAds) routes.MainGameEndBtnArrangeForNoAds();
    if (routes.KnifeEndBtnArrangeForNoAds) routes.KnifeEndBtnArrangeForNoAds();
    if (routes.SnakeEndBtnArrangeForNoAds) routes.SnakeEndBtnArrangeForNoAds();
  }
  AwardUpate();
}

void Shop::AwardUpate() {
  if (!GetVideoing) return;
  // GetVedioTime counts down from 1 to the next check: at 0.25 s a frame, the fourth frame brings
  // it to 0 and asks the plug-in. A failed check sets it back to 1, which keeps the plug-in from
  // being asked every frame.
  GetVedioTime -= static_cast<float>(platform::Time::deltaTime());
  if (GetVedioTime > 0) return;
  // A loaded video is not enough: without consent the wait goes on, and the button appears at the
  // first check after both hold.
  if (TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement(kRewardedPlacement) == 1 && canShowAd) {
    // The wait ends even if the revive panel has closed meanwhile; then no button is shown. The
    // timer stays at or below zero, so a later wait that does not reset it checks on its first
    // frame.
    GetVideoing = false;
    const ScreenRoutes& routes = ScreenRoutes::Inst();
    if (routes.MainGameReviveShowing && routes.MainGameReviveShowing() && routes.MainGameShowReviveBtn)
      routes.MainGameShowReviveBtn();
  } else {
    GetVedioTime = 1;
  }
}

void Shop::delShowGDPRDialogCallBack(std::string ss) {
  platform::Log::Info("delShowGDPRDialogCallBack cs " + ss);
  // On the panel route canShowAd stays as it is until the player accepts. An unknown answer
  // changes nothing, so ads that were not allowed stay off.
  switch (ReadConsentAnswer(ss)) {
    case ConsentAnswer::ShowDialog:
      // The plug-in keeps asking for its dialog at every start; the player already said yes
      // on ours, and that answer stands.
      if (Quorbit::GameData::Inst().ShowedPanel) AllowAds();
      else Invoke("instantiatePanel", 0.1);
      break;
    case ConsentAnswer::NoDialog:
      AllowAds();
      break;
    case ConsentAnswer::Unknown:
      break;
  }
}

void Shop::AllowAds() {
  // The flag is static, so consent outlives this component and holds for a shop created later in
  // the same run.
  canShowAd = true;
  TolvaneIAPSDK::showBanner();
}

void Shop::instantiatePanel() {
  // Looked up only now, because this runs by name after a delay and the scene may have changed.
  // Without a canvas or prefab no panel appears and consent stays ungiven.
  platform::GameObject* canvas = platform::GameObject::Find("Canvas");
  if (!canvas) {
    platform::Log::Error("no Canvas for the consent panel");
    return;
  }
  auto prefab = Quorbit::FactoryManager::assetFactory().LoadUI(PanelPrefab);
  if (!prefab) {
    platform::Log::Error("no consent panel " + PanelPrefab);
    return;
  }
  platform::GameObject* panel = prefab->Instantiate(&canvas->transform());
  // The offsets saved in the prefab are cleared so that the panel sits at the canvas origin, and
  // it is activated explicitly in case the prefab was saved inactive.
  panel->transform().localPosition = {0, 0, 0};
  panel->transform().localEulerAngles = {0, 0, 0};
  panel->SetActive(true);
}

void Shop::OnBigAdStartCallBack() {
  if (Shop* shop = Inst()) shop->IsShowBigAd = true;
}

void Shop::OnBigAdCloseCallBack() {
  // Read once, so both unpause steps follow the same answer. With sound off the listener is left
  // alone and the music is not restarted.
  const bool soundOn = MainGameSoundOn();
  if (soundOn) {
    platform::AudioListener::pause(false);
    if (auto& restart = ScreenRoutes::Inst().MainGameRestartMusic) restart();
  }
  IsShowBigAd = false;
  BigAdController::Inst().Reset();
  if (soundOn) platform::AudioListener::pause(false);
}

void Shop::OnVideoFinishCallBack(std::string videoTag) { RouteVideoOutcome(true, videoTag); }
void Shop::OnVideoDefeatCallBack(std::string videoTag) { RouteVideoOutcome(false, videoTag); }

void Shop::RouteVideoOutcome(bool finished, const std::string& videoTag) {
  const ScreenRoutes& routes = ScreenRoutes::Inst();
  // The order matters. Snake wins by the selected game's name, even if a knife run is reported;
  // otherwise a running knife game gets 1 or -1, and everything else goes to AwardVedioHelper.
  // Empty entries count as not snake and not running. A running knife game without a reward entry
  // drops the outcome, and only the snake screen receives videoTag.
  if (routes.SelectedGameName && routes.SelectedGameName() == "snake") {
    TellSnakeReviveScreen(finished ? "OnVideoFinishCallBack" : "OnVideoDefeatCallBack", videoTag);
  } else if (!(routes.IsKnifeGameRunning && routes.IsKnifeGameRunning())) {
    if (finished) AwardVedioHelper::Inst().OnVideoFinishCallBack();
    else AwardVedioHelper::Inst().OnVideoDefeatCallBack();
  } else if (routes.KnifeContinueRewardState) {
    routes.KnifeContinueRewardState(finished ? 1 : -1);
  }
}

void Shop::Reflect(platform::ClassBuilder<Shop>& c) {
  // These strings are a contract: scene data fills the fields by name, while the plug-in
  // subscriptions and the delayed Invoke find the methods by name. Renaming one here means
  // changing the matching string in the Init functions, setShowGDPRDialogCallBack or
  // delShowGDPRDialogCallBack as well.
  c.Field("m_NoadsID_Android", &Shop::m_NoadsID_Android)
      .Field("m_AppName_Android", &Shop::m_AppName_Android)
      .Field("m_AppID_Android", &Shop::m_AppID_Android)
      .Field("m_NoadsID_IOS", &Shop::m_NoadsID_IOS)
      .Field("m_AppName_IOS", &Shop::m_AppName_IOS)
      .Field("m_AppID_IOS", &Shop::m_AppID_IOS)
      .Field("PanelPrefab", &Shop::PanelPrefab)
      .Field("m_ButtonAudioClip", &Shop::m_ButtonAudioClip)
      .Field("mAudioSource", &Shop::mAudioSource)
      .Field("m_ItemModels", &Shop::m_ItemModels)
      .Method("purchaseCallBack", &Shop::purchaseCallBack)
      .Method("getProductPriceCallBack", &Shop::getProductPriceCallBack)
      .Method("delShowGDPRDialogCallBack", &Shop::delShowGDPRDialogCallBack)
      .Method("OnBigAdStartCallBack", &Shop::OnBigAdStartCallBack)
      .Method("OnBigAdCloseCallBack", &Shop::OnBigAdCloseCallBack)
      .Method("OnVideoFinishCallBack", &Shop::OnVideoFinishCallBack)
      .Method("OnVideoDefeatCallBack", &Shop::OnVideoDefeatCallBack)
      .Method("instantiatePanel", &Shop::instantiatePanel);
}

}  // namespace TolvaneGame::Tools::Shop
