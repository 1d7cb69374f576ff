/*
 * Turns plain C++ calls into calls on a Java class and lets the Java side answer through handlers
 * registered by name. Two paths run through it: requests go out through the private Call helpers,
 * one per return type, and answers come in under numbered callback ids that the set...CallBack
 * methods bind beforehand. The two cached class handles are the only mutable state declared here,
 * so ad readiness, login state and purchases live in the plug-in and are asked for again each
 * time. Ad formats mostly follow one order: initialise, fetch, ask whether one is ready, show.
 * Handlers should be registered before the operation whose outcome they receive, because many of
 * those operations return nothing.
 */
#pragma once
// The one gateway to the maker's native plug-in, "com.tolvane.adplugin.AdPlugIn": ads,
// purchases, analytics, leaderboards, notifications, sharing, rating and network time.
//
// Every operation is a static call of the plug-in method of the same name (a few rename it,
// as noted) with its arguments as one ordered list of typed values, returning the method's
// result as it is; "bool" results are the native int compared with 1. Operations that take
// lists of C strings convert the first `count` of them and send what the string-list form
// sends. Registrations and the few operations marked "wrapped" catch any failure and log
// "Error when TolvaneIAPSDK.<name>:<message>"; every other failure reaches the caller.
// Events come back later as messages to the registered receiver object's handler method.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/AndroidClasses.h"
#include "services/ProductSettings.h"

namespace TolvaneGame::Tools::IAP {

// A handler method's name; std::nullopt stands for a missing handler, which stops the
// registration it is passed to.
using HandlerName = std::optional<std::string>;

// All methods are static and an instance has no data members, so nothing depends on who creates
// one. Unless a comment notes another native name, the spelling of a method is also the name
// looked up in the plug-in; correcting an odd spelling on this side alone would make that lookup
// fail at run time, not at compile time.
class TolvaneIAPSDK {
 public:
  TolvaneIAPSDK() = default;

  // Both success flags are 1, so the number alone does not tell a purchase from a push-ad fetch;
  // the handler that received it does.
  static constexpr int FLAG_PURCHASE_SUCCESS = 1;
  static constexpr int FLAG_FETCH_PUSHAD_SUCCESS = 1;
  // Item types match the plain int `itemType` of purchase(). The compiler accepts other numbers
  // there too, and the value crosses to the plug-in, so these must not be renumbered on one side
  // alone.
  static constexpr int PARAM_PURCHASE_ITEM_TYPE_NORAML = 0;
  static constexpr int PARAM_PURCHASE_ITEM_TYPE_CONSUMPTIVE = 1;
  static constexpr int PARAM_PURCHASE_ITEM_TYPE_SUBSCRIPTION = 2;
  static constexpr std::string_view SEPERATOR_TEST_FUNCTION_PARAMS = "|";
  static constexpr std::string_view FUNCTION_NAME_FLURRY = "FLURRY";
  // The same text showIRate passes to setTestFunc2. It is matched on the native side, so both must
  // change together.
  static constexpr std::string_view FUNCTION_NAME_IRATE = "IRATE";
  // A view of the ProductSettings constant, not a copy of its own: change the page there and
  // twitterFollow opens the new one.
  static constexpr std::string_view TWITTER_URL = ProductSettings::SocialPageUrl;
  static constexpr std::string_view FEEDBACK_EMAIL = ProductSettings::FeedbackEmail;
  static constexpr std::string_view FEEDBACK_SUBJECT = "Feedback";
  // The three mail pieces join in this order: address A, subject S and body B give
  // mailto:A?subject=S&body=B. URI syntax wants "?" before the first field and "&" before later
  // ones, so the body piece cannot come first. A raw "&" or "#" inside the subject or body would
  // end that field early, so such text needs percent-encoding.
  static constexpr std::string_view FEEDBACK_CONTENT_START = "mailto:";
  static constexpr std::string_view FEEDBACK_CONTENT_CONNECTOR = "?subject=";
  static constexpr std::string_view FEEDBACK_BODY_CONNECTOR = "&body=";
  // Fits the `pLinkAddress` argument of addPushAd and fetchPushAd. Neither declares a default
  // argument, so a caller has to pass it explicitly.
  static constexpr int PUSH_ADS_LINK_ADDRESS_DEFAULT = 2;
  // Positions for initBannerAndInterstitial. They are not the `isBottom` flag of initBannerCustom:
  // bottom is 0 here, which reads as false when taken as a flag.
  static constexpr int BANNER_POS_BOTTOM = 0;
  static constexpr int BANNER_POS_TOP = 1;

  // Callback ids: the first argument of subscribeHostCallBackFunctions.
  static constexpr int CALLBACK_TYPE_NOT_DEFINED = 0;
  // These numbers are an agreement with the plug-in, which is given the id at registration. Ids
  // run from 1 to 69 without a gap; renumbering one here would bind a handler to a different
  // native event with no compile error.
  static constexpr int CALLBACK_TYPE_FETCH_PRICE = 1;
  static constexpr int CALLBACK_TYPE_PURCHASE = 2;
  static constexpr int CALLBACK_TYPE_AUDIO_START = 3;
  static constexpr int CALLBACK_TYPE_AUDIO_FINISHED = 4;
  static constexpr int CALLBACK_TYPE_NATIVE_TEST_FUNCTION = 5;
  static constexpr int CALLBACK_TYPE_ADS_SHOW = 6;
  static constexpr int CALLBACK_TYPE_ADS_HIDE = 7;
  // Closed comes before start here (8, 9), but the push-video pair runs start then closed (16,
  // 17). Ids therefore cannot be worked out by adding a fixed offset between the two families.
  static constexpr int CALLBACK_TYPE_PUSHADS_CLOSED = 8;
  static constexpr int CALLBACK_TYPE_PUSHADS_START = 9;
  static constexpr int CALLBACK_TYPE_REWARDADS_FINISHED = 10;
  static constexpr int CALLBACK_TYPE_REWARDADS_INTERRUPT = 11;
  // The lower-case l in ClICK belongs to the identifier here and in ids 13, 18, 20 and 22, while
  // id 50 is spelt CLICK.
  static constexpr int CALLBACK_TYPE_PUSHADS_ClICK = 12;
  static constexpr int CALLBACK_TYPE_APPWALL_ClICK = 13;
  static constexpr int CALLBACK_TYPE_APPWALL_CLOSE = 14;
  static constexpr int CALLBACK_TYPE_APPWALL_EXITAPPLICATION = 15;
  static constexpr int CALLBACK_TYPE_PUSHADVIDEOS_START = 16;
  static constexpr int CALLBACK_TYPE_PUSHADVIDEOS_CLOSED = 17;
  static constexpr int CALLBACK_TYPE_PUSHADVIDEOS_ClICK = 18;
  // Ids 19 to 22 are the _NAME variants of start and click for push ads and push videos. No closed
  // variant exists; the closed ids for those two families are 8 and 17.
  static constexpr int CALLBACK_TYPE_PUSHADS_START_NAME = 19;
  static constexpr int CALLBACK_TYPE_PUSHADS_ClICK_NAME = 20;
  static constexpr int CALLBACK_TYPE_PUSHADVIDEOS_START_NAME = 21;
  static constexpr int CALLBACK_TYPE_PUSHADVIDEOS_ClICK_NAME = 22;
  // From here on many ids form success and failed pairs, but odd or even says nothing about the
  // outcome. Success is odd in 23 to 28, the single id 29 shifts the pattern so it is even in 30
  // to 49, and it is odd again in 55 to 60. Compare with the constants, never by parity.
  static constexpr int CALLBACK_TYPE_FACEBOOK_LOGINSUCCESS = 23;
  static constexpr int CALLBACK_TYPE_FACEBOOK_LOGINFAILED = 24;
  static constexpr int CALLBACK_TYPE_FACEBOOK_SHARESUCCESS = 25;
  static constexpr int CALLBACK_TYPE_FACEBOOK_SHAREFAILED = 26;
  static constexpr int CALLBACK_TYPE_FACEBOOK_INVITESUCCESS = 27;
  static constexpr int CALLBACK_TYPE_FACEBOOK_INVITEFAILED = 28;
  static constexpr int CALLBACK_TYPE_LOCALVIDEOS_CLOSED = 29;
  static constexpr int CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONSUCCESS = 30;
  static constexpr int CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONFAILED = 31;
  static constexpr int CALLBACK_TYPE_FACEBOOK_SUBMITSCORESUCCESS = 32;
  static constexpr int CALLBACK_TYPE_FACEBOOK_SUBMITSCOREFAILED = 33;
  static constexpr int CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCORESUCCESS = 34;
  static constexpr int CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCOREFAILED = 35;
  static constexpr int CALLBACK_TYPE_GS_LOGINSUCCESS = 36;
  static constexpr int CALLBACK_TYPE_GS_LOGINFAILED = 37;
  static constexpr int CALLBACK_TYPE_GS_SUBMITSCORESUCCESS = 38;
  static constexpr int CALLBACK_TYPE_GS_SUBMITSCOREFAILED = 39;
  static constexpr int CALLBACK_TYPE_GS_GETARROUNDMESCORESUCCESS = 40;
  static constexpr int CALLBACK_TYPE_GS_GETARROUNDMESCOREFAILED = 41;
  static constexpr int CALLBACK_TYPE_GS_CHANGENAMESUCCESS = 42;
  static constexpr int CALLBACK_TYPE_GS_CHANGENAMEFAILED = 43;
  static constexpr int CALLBACK_TYPE_GS_SUBMITGAMEDATASUCCESS = 44;
  static constexpr int CALLBACK_TYPE_GS_SUBMITGAMEDATAFAILED = 45;
  static constexpr int CALLBACK_TYPE_GS_GETGAMEDATASUCCESS = 46;
  static constexpr int CALLBACK_TYPE_GS_GETGAMEDATAFAILED = 47;
  static constexpr int CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGESUCCESS = 48;
  static constexpr int CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGEFAILED = 49;
  static constexpr int CALLBACK_TYPE_ADS_CLICK = 50;
  static constexpr int CALLBACK_TYPE_BACKPRESSED = 51;
  static constexpr int CALLBACK_TYPE_NETWORKSTATECHANGED = 52;
  // Failed comes first in this pair (53, then 54 for success), the reverse of the other pairs and
  // of the parameter order in setAdFetchCallBack.
  static constexpr int CALLBACK_TYPE_FETCHFAILEDAD = 53;
  static constexpr int CALLBACK_TYPE_FETCHSUCCESSAD = 54;
  static constexpr int CALLBACK_TYPE_FIREBASEGETSCORESSUCCESS = 55;
  static constexpr int CALLBACK_TYPE_FIREBASEGETSCORESFAILED = 56;
  static constexpr int CALLBACK_TYPE_FIREBASEDOWNLOADFILESUCCESS = 57;
  static constexpr int CALLBACK_TYPE_FIREBASEDOWNLOADFILEFAILED = 58;
  static constexpr int CALLBACK_TYPE_FIREBASEGETMATADATASUCCESS = 59;
  static constexpr int CALLBACK_TYPE_FIREBASEGETMATADATAFAILED = 60;
  // This id and the next each carry a yes-or-no question, so they have one `answer` handler
  // instead of a success and failed pair.
  static constexpr int CALLBACK_TYPE_FIREBASEISNEEDDOWNLOADFILE = 61;
  static constexpr int CALLBACK_TYPE_FIREBASEINFOBOXISNEEDUPDATE = 62;
  static constexpr int CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATESUCCESS = 63;
  static constexpr int CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATEFAILED = 64;
  // There is no failed partner, so a screen waiting for a picture should not rely on a message
  // when the user picks nothing.
  static constexpr int CALLBACK_TYPE_SELECTALBUMSUCCESS = 65;
  static constexpr int CALLBACK_TYPE_TENJINDEEPLINK = 66;
  static constexpr int CALLBACK_TYPE_BANNER_SHOW = 67;
  static constexpr int CALLBACK_TYPE_SHOWGDPRDIALOG = 68;
  // The highest id in use; a new one would start at 70 and needs the same number in the plug-in.
  static constexpr int CALLBACK_TYPE_GETGAMECENTERSCORES = 69;

  // Made on first use and kept for the life of the process.
  static inline std::optional<platform::JavaClass> androidClass;
  // `static inline` gives the whole program one shared object although it is defined in a header.
  // An empty optional means the handle has not been made yet. The getters hand out raw pointers,
  // so these must not be reset while such a pointer may still be in use.
  static inline std::optional<platform::JavaClass> androidActivityClass;

  // ---- handles and registration ----
  static platform::JavaClass* getAndroidJavaClass();
  // The pointer is borrowed and must not be deleted. This class, not the plug-in class, receives
  // startNotification_1, _2 and _3.
  static platform::JavaClass* getAndroidActivityJavaClass();
  // Wrapped.
  static void subscribeHostCallBackFunctions(int callbackindex, std::string_view objName, std::string_view metholdname);

  // Each registers its handlers in order under their callback ids; wrapped, and stops at
  // the first missing handler.
  static void setPushADCallBack(std::string_view objName, const HandlerName& close, const HandlerName& show);
  // Registration is step by step, not all or nothing. With `close` set, `show` missing and `click`
  // set, `close` stays registered, the failure is logged and `click` is never reached. An empty
  // string is not a missing handler: it is a present name and does not stop the sequence.
  static void setPushADCallBackEx(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                  const HandlerName& click);
  // Takes the same parameters as setPushADCallBackEx, so mixing up the two compiles. What differs
  // is the set of ids the handlers are bound to.
  static void setPushADCallBackName(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                    const HandlerName& click);
  static void setPushADVideoCallBack(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                     const HandlerName& click);
  static void setPushADVideoCallBackName(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                         const HandlerName& click);
  static void setLocalVideoCallBackName(std::string_view objName, const HandlerName& close);
  static void setBannerShowCallBack(std::string_view objName, const HandlerName& show);
  // The order is show then close, the opposite of setPushADCallBack. Both parameters have the same
  // type, so swapped handlers compile and simply receive each other's events.
  static void setAdShowAndHideCallBack(std::string_view objName, const HandlerName& show, const HandlerName& close);
  static void setAdShowAndHideCallBackEx(std::string_view objName, const HandlerName& show, const HandlerName& close,
                                         const HandlerName& click);
  // Success comes first here although its id is the higher of the two, so check the pairing of ids
  // and handlers when editing the definition.
  static void setAdFetchCallBack(std::string_view objName, const HandlerName& fetchSuccess,
                                 const HandlerName& fetchFailed);
  static void setAudioCallBack(std::string_view objName, const HandlerName& start, const HandlerName& finish);
  // showIncentivizedVideo returns nothing, so these two handlers are how a caller learns whether
  // the video was finished or interrupted. Register them before showing, and give a reward from
  // `finished` alone.
  static void setIncentivizedVedioCallBack(std::string_view objName, const HandlerName& finished,
                                           const HandlerName& notFinished);
  static void setAppWallCallBack(std::string_view objName, const HandlerName& click, const HandlerName& close);
  static void setAppWallExitApplicaitonCallBack(std::string_view objName, const HandlerName& exit);
  // loginFacebook returns nothing; its outcome arrives at one of these two handlers, so register
  // them before logging in. The same holds for the other Facebook and GS setters below and the
  // requests they belong to.
  static void setFacebookLoginCallBack(std::string_view objName, const HandlerName& success, const HandlerName& failed);
  static void setFacebookReqPublishPermissionCallBack(std::string_view objName, const HandlerName& success,
                                                      const HandlerName& failed);
  static void setFacebookSubmitScoreCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed);
  static void setFacebookGetFriendsScoreCallBack(std::string_view objName, const HandlerName& success,
                                                 const HandlerName& failed);
  static void setFacebookGetFriendsImageCallBack(std::string_view objName, const HandlerName& success,
                                                 const HandlerName& failed);
  static void setFacebookShareCallBack(std::string_view objName, const HandlerName& success, const HandlerName& failed);
  static void setFacebookInviteCallBack(std::string_view objName, const HandlerName& success,
                                        const HandlerName& failed);
  static void setGSLoginCallBack(std::string_view objName, const HandlerName& success, const HandlerName& failed);
  static void setGSSubmitScoreCallBack(std::string_view objName, const HandlerName& success, const HandlerName& failed);
  static void setGSGetArroundMeScoreCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed);
  static void setGSChangeNameCallBack(std::string_view objName, const HandlerName& success, const HandlerName& failed);
  static void setGSSubmitGameDataCallBack(std::string_view objName, const HandlerName& success,
                                          const HandlerName& failed);
  static void setGSGetGameDataCallBack(std::string_view objName, const HandlerName& success, const HandlerName& failed);
  static void setBackPressedCallBackName(std::string_view objName, const HandlerName& backPressed);
  static void setNetworkStateChangedCallBack(std::string_view objName, const HandlerName& stateChanged);
  static void setFireBaseGetScoresCallBack(std::string_view objName, const HandlerName& success,
                                           const HandlerName& failed);
  static void setFireBaseDownloadFileCallBack(std::string_view objName, const HandlerName& success,
                                              const HandlerName& failed);
  static void setFireBaseGetMetaDataCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed);
  // Receives the reply to isNeedDownloadFirebaseFile, which has no return value despite its
  // question-like name.
  static void setFireBaseIsNeedDownloadFileCallBack(std::string_view objName, const HandlerName& answer);
  static void setFireBaseInfoboxGetUpdateCallBack(std::string_view objName, const HandlerName& success,
                                                  const HandlerName& failed);
  static void setFireBaseInfoboxIsNeedUpdateCallBack(std::string_view objName, const HandlerName& answer);
  static void setSelectAlbumCallBack(std::string_view objName, const HandlerName& success);
  static void setTenjinDeepLinkCallBack(std::string_view objName, const HandlerName& deepLink);
  static void setTestFuncCallBack(std::string_view objName, const HandlerName& test);
  // Takes plain views where the setters above take HandlerName, so there is no missing state and
  // std::nullopt does not compile. This also applies to the next two _android setters.
  static void setShowGDPRDialogCallBack_android(std::string_view objName, std::string_view func_name);
  static void setGetGameCenterScoresCallBack_android(std::string_view objName, std::string_view func_name);
  // The purchase handler comes first and the price handler second, while their ids run the other
  // way (price 1, purchase 2). Call it before purchase() or getAllProductsInfo(), neither of which
  // returns a result.
  static void setPurchaseSuccCallBack_android(std::string_view objName, std::string_view purchasefunc_name,
                                              std::string_view getpricefunc_name);
  // The iOS plug-in registers these itself; nothing to do.
  static void setShowGDPRDialogCallBack_ios(std::string_view objName, std::string_view func_name);
  static void setGetGameCenterScoresCallBack_ios(std::string_view objName, std::string_view func_name);
  // Has the same parameters as the _android form, so a caller can pick the platform by name alone.
  // The suffix is upper case here, unlike the two _ios methods above.
  static void setPurchaseSuccCallBack_IOS(std::string_view objName, std::string_view purchasefunc_name,
                                          std::string_view getpricefunc_name);

  // Banners
  static void initBannerAndInterstitial(int bannerPosition);  // sends bannerPosition
  // `adunits` must hold at least `count` pointers, since that many are read. A null entry keeps
  // its place as empty text and is not skipped.
  static void initBanner(const char* const* adunits, int count);
  // `count` is sent beside the list as given and is not derived from it, so callers should pass
  // adunits.size().
  static void initBanner(const std::vector<std::string>& adunits, int count);
  // The two flags travel as ints. The list overload below takes the same flags in the same order.
  static void initBannerCustom(const char* const* adunits, int count, int isBottom, int isAutoShow);
  static void initBannerCustom(const std::vector<std::string>& adunits, int count, int isBottom, int isAutoShow);
  // True for exactly 1: a native 0, 2 or -1 all read as false. The same rule applies to the other
  // bool queries of the plug-in.
  static bool ifSucFetchBanner();
  // Returns before any outcome is known to the caller; ask ifSucFetchBanner before showBanner.
  static void fetchBanner();
  static void showBanner();
  static void hideBanner();
  static void removeBanner();
  // The height is in pixels, so a layout that works in other units has to convert it.
  static int getBannerHeightPx();
  // Returns the native int untouched, unlike ifSucFetchBanner. Compare it with 1 to get the same
  // meaning; a bare truth test would also accept 2 or -1.
  static int ifSucFetchNativeBanner();
  static void showNativeBanner();
  static void hideNativeBanner();

  // Interstitials (big ads)
  static void initIntersitialWithPlacement(const char* const* placements, const char* const* adunits,
                                           int count);  // this C-string form logs "initIBigAD" first
  // One `count` serves both lists, so they must be equally long, with entry i of `placements`
  // belonging to entry i of `adunits`.
  static void initIntersitialWithPlacement(const std::vector<std::string>& placements,
                                           const std::vector<std::string>& adunits, int count);
  // The whole list goes out whatever `count` says: three ad units with a `count` of 1 still send
  // three. To send fewer, shorten the list.
  static void initIntersitialWithAny(const std::vector<std::string>& adunits, int count);  // `count` is not sent
  static void addBigAd();  // no native call: only logs "addBigAd"
  static void fetchBigAd();
  static bool isBigAdAvailable();
  static int isBigAdAvailableWithAny();
  // The interval is in seconds and goes to the plug-in unchanged. Pass the same value to
  // showBigAdWithAnyInterval, or the check and the show will be asked under different conditions.
  static int isBigAdAvailableWithAnyInterval(int nIntervalSec);
  static int isBigAdAvailableWithPlacement(std::string_view strPlacement);
  static int isBigAdAvailableWithPlacementInterval(std::string_view strPlacement, int nIntervalSec);
  static void showBigAd();                                            // logs "showBigAd" first
  // Returns the plug-in's text unchanged, whereas the placement forms return nothing.
  static std::string showBigAdWithAny();                              // logs "showBigAdWithAny" first
  static std::string showBigAdWithAnyInterval(int nIntervalSec);      // logs "showBigAdWithAnyInterval" first
  static void showBigAdWithPlacement(std::string_view strPlacement);  // logs "showBigAdWithPlacement" first
  static void showBigAdWithPlacementInterval(std::string_view strPlacement,
                                             int nIntervalSec);  // logs "showBigAdWithPlacementInterval" first
  static void hideBigAd();
  static void initStartInterstitialAdmob(std::string_view admobappid, std::string_view admobadunitid);
  // Because it never asks the plug-in, the answer says nothing about whether an ad has really
  // loaded.
  static int isStartInterstitialAdmobCanShow();  // no native call
  static void showStartInterstitialAdmob();
  static void initAmazon(std::string_view appkey, std::string_view slotid);
  // Takes the same two arguments as initAmazon; test mode is chosen by the method name, not by a
  // flag.
  static void initAmazonWithTestMode(std::string_view appkey, std::string_view slotid);

  // Rewarded and plain videos
  static void initRewardVideoWithPlacement(const char* const* placements, const char* const* adunits, int count);
  // As with interstitials, both lists share one `count` and are matched by position.
  static void initRewardVideoWithPlacement(const std::vector<std::string>& placements,
                                           const std::vector<std::string>& adunits, int count);
  // Shortening `count` does not shorten what is sent; the full list goes out.
  static void initRewardVideoWithAny(const std::vector<std::string>& adunits, int count);  // `count` is not sent
  static void fetchIncentivizedVideo();
  static bool ifSucFetchIncentivizedVideo();
  // A raw native int, while ifSucFetchIncentivizedVideo above already turns its answer into a
  // bool. Compare it with 1 before calling showIncentivizedVideoWithAny.
  static int ifSucFetchIncentivizedVideoWithAny();
  static int ifSucFetchIncentivizedVideoWithPlacement(std::string_view strPlacement);
  static void showIncentivizedVideo();
  static void showIncentivizedVideoWithAny();
  static void showIncentivizedVideoWithPlacement(std::string_view strPlacement);
  static void fetchNormalVideo();
  static bool ifSucFetchNormalVideo();
  static void showNormalVideo();

  // Native ads
  static void initNativeAds(std::string_view strAdunit, int nWidthPixel, int nHeightPixel, float fScale);
  // The leading "isd" is part of the native name as well, so it has to stay.
  static int isdNativeAdsCanShow();
  static void showNativeAds();
  static void hideNativeAds();
  static void hideAndRefreshNativeAds();
  // The interval is in seconds, not milliseconds.
  static void hideAndRefreshNativeAdsInterval(int nIntervalSec);

  // Push ads, app wall, local and cross-promotion videos
  static void addPushAd(std::string_view pAppName, int pLinkAddress);
  static void fetchPushAd(std::string_view pAppName, int pLinkAddress);
  static bool ifSucFetchPushAd();
  static void showPushAd();
  // `isShowInstallAnimation` is an int flag; a C++ bool passed here converts to 1 or 0.
  static void showLocalPushAd(std::string_view imgPath, std::string_view packageName, int isShowInstallAnimation);
  static bool isSucFetchAppWall();
  static void showAppWall();
  static void showExitAppWall();
  static void initLocalVideo(std::string_view strPath, int nWidth, int nHeight);
  // Ask this between initLocalVideo and showLocalVideo. The end of the video is reported through
  // the handler given to setLocalVideoCallBackName.
  static int ifSucFetchLocalVideo();
  static void showLocalVideo();
  static void initCrossPromotionLocalVideo(std::string_view packageName, std::string_view strPath, int nWidth,
                                           int nHeight);
  static int ifSucCrossPromotionLocalVideo();
  static void showCrossPromotionLocalVideo();
  static void showFacebookTestBanner(std::string_view sHashID);

  // Purchases
  static void purchase(std::string_view objid, int itemType);
  // Takes no product id, so a single item cannot be restored on its own.
  static void restorePurchase();
  // Sends (itemNames, its length).
  static void declareNoneConsumableProducts(const std::vector<std::string>& itemNames);
  // No list: nothing is sent.
  static void declareNoneConsumableProducts(std::nullptr_t);
  // Returns nothing; prices come back under the fetch-price id, bound by
  // setPurchaseSuccCallBack_android on Android.
  static void getAllProductsInfo(const char* const* iapnames, int iapcount);
  static void getAllProductsInfo(const std::vector<std::string>& iapnames, int iapcount);
  static void getAllProductsInfoNew(const char* const* iapnames, int iapcount, const char* const* subsNames,
                                    int subsCount);
  // Each count follows its own list: three items and one subscription are passed as (items, 3,
  // subs, 1). Swapped counts would still compile.
  static void getAllProductsInfoNew(const std::vector<std::string>& iapnames, int iapcount,
                                    const std::vector<std::string>& subsNames, int subsCount);
  // As the plug-in is not asked, the value does not reflect the store's current state; do not base
  // access to paid content on it.
  static int64_t getSubscriptionExpireDateSec();  // no native call
  static int getIsSubscriptionTrial();            // no native call

  // Analytics and attribution
  static void gameAnalyticsEvent(std::string_view sName);
  static void gameAnalyticsMissionBegin(std::string_view sName);
  // Begin, complete and failed are separate calls tied together by `sName` alone, so one mission
  // needs exactly the same text in each.
  static void gameAnalyticsMissionComplete(std::string_view sName);
  static void gameAnalyticsMissionFailed(std::string_view sName, std::string_view sCause);
  static void gameAnalyticsChargeReq(std::string_view orderid, std::string_view iapid, double amount,
                                     std::string_view currencyType, double virtualAmount,
                                     std::string_view payType);    // does nothing, no native call
  // The last two arguments are fixed text: a name of "coins" sends ("coins", "itemtype",
  // "wherebuy"). Reports therefore cannot separate purchases by type or place.
  static void gameAnalyticsChargeSuccess(std::string_view sName);  // sends (`sName`, "itemtype", "wherebuy")
  // Returns a 64-bit value. Use the String form below for settings that hold text, as each has its
  // own native method.
  static int64_t getGameanalyticsCfgLong(std::string_view strKey);
  static std::string getGameanalyticsCfgString(std::string_view strKey);
  static void firebaseEvent(std::string_view sName);
  static void firebaseSetUserProperty(std::string_view strName, std::string_view strValue);
  static void tenjinEvent(std::string_view strEvent);
  static void tenjinEventWithValue(std::string_view strEvent, int nVal);
  static void appsFlyerEvent(std::string_view strEvent);
  static void appsFlyerMissionBegin(std::string_view strLevel);
  static void appsFlyerMissionComplete(std::string_view strLevel);
  static void appsFlyerMissionFailed(std::string_view strLevel);
  static void oneLink(std::string_view name);
  static void mixPanelEvent(std::string_view strEvent);
  static void mixPanelSetPeopleProperty(std::string_view strName, std::string_view strValue);
  // Sends the value as a double. The form without the Double suffix takes text, so a number passed
  // there arrives as a string.
  static void mixPanelSetPeoplePropertyDouble(std::string_view strName, double dbValue);
  static void mixPanelRegisterSuperProperty(std::string_view strName, std::string_view strValue);
  static void mixPanelRegisterSuperPropertyOnce(std::string_view strName, std::string_view strValue);
  static std::string getMixpanelCfgString(std::string_view strKey);
  static int64_t getMixpanelCfgLong(std::string_view strKey);
  // All properties travel in one string built by the caller; its format must be the one the
  // plug-in reads.
  static void TGAEvent(std::string_view eventName, std::string_view eventProperties);
  static void setTGAEventPublicProperties(std::string_view publicProperties);
  static void setTGAUserProperties(std::string_view userProperties);
  static void setTGAUserPropertiesOnce(std::string_view userProperties);
  // The set, set-once and add forms all take one string, so a mix-up compiles. The native method
  // called decides how new values combine with stored ones.
  static void addTGAUserProperties(std::string_view userProperties);
  // The capital F is part of the native name too, and Java method names are case-sensitive.
  static void FacebookEvent(std::string_view eventName);
  static void addDayCompleteLevel();
  static void sendLevelEventToFB();
  static void sendAdEventToFB();
  static void requestImpressionUrl(std::string_view strUrl);

  // Facebook
  static bool isFacebookAlreadyLogin();
  static void loginFacebook();
  static void logoutFacebook();
  static void shareFacebook(std::string_view shareUrl, std::string_view shareTitle, std::string_view shareDescription);
  static void inviteFacebook(std::string_view appLinkUrl, std::string_view previewImgUrl);
  static void requestPublishPermission();
  static void facebookSubmitScore(int score);
  static void getFacebookFriendsScore();
  static void getFacebookFriendsImage(std::string_view strUserId);
  // The id and name come back directly, unlike the friends' scores and images, which arrive
  // through handlers.
  static std::string getFacebookUserID();
  static std::string getFacebookUserName();

  // Game services ("GS")
  static bool isGSAlreadyLogin();
  static void loginGS(std::string_view strUserName);
  static void loginGSWithFacebook();
  // The first two arguments have the same type, so swapping key and attribute compiles and sends
  // them in the swapped order.
  static void submitGSScore(std::string_view strScoreEvtKey, std::string_view strScoreEvtAttr,
                            int score);  // sends (`strScoreEvtKey`, `strScoreEvtAttr`, `score`)
  static void getAroundMeGSScore(std::string_view strLBShortCode, std::string_view strScoreEvtAttr,
                                 int entryCount);  // sends (`strLBShortCode`, `strScoreEvtAttr`, `entryCount`)
  static void changeGSDisplayName(std::string_view strUserName);
  // The first three strings match those of getGSGameData, so data is read back with the same three
  // values it was stored under. The last two name and carry the data itself.
  static void submitGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                               std::string_view strAttributeKeyValue, std::string_view strAttributeName,
                               std::string_view strAttributeData);
  // Java methods are found by the number and types of their arguments. Dropping the two trailing
  // nulls would look for a three-argument method instead of the five-argument one.
  static void getGSGameData(
      std::string_view strEventKey, std::string_view strAttributeKeyName,
      std::string_view strAttributeKeyValue);  // sends five arguments: the three strings, then two null arguments

  // Leaderboards and achievements
  static void authenticateLocalPlayer();
  // The score comes before the category, and the spelling "Catagory" is shared with the native
  // method.
  static void submitScoreToCatagory(int score, std::string_view chcat);
  static void showLeaderboard(std::string_view chcat);
  static void showGameCenter();
  // One callback id, 69, is declared for Game Center scores against several score requests, so the
  // id alone does not tell which request a message answers.
  static void getGameCenterPlayerCenteredScores(std::string_view leaderboardID);
  static void getGameCenterTopScores(std::string_view leaderboardID);
  static void getPlayerScore(std::string_view leaderboardID);
  // Progress is not transmitted: 50 and 100 percent produce the same native call. Call it when the
  // achievement has been earned, not to report steps towards it.
  static void reportAchievement(std::string_view identifier, int percentComplete,
                                int showCompletionBanner);  // sends `identifier` only
  static void resetAchievements();                          // does nothing, no native call
  static void reportCachedAchievements();                   // does nothing, no native call
  static void saveCachedAchievements();                     // does nothing, no native call
  static void showAchievements();

  // Remote configuration, cloud data and files, info box
  static std::string getFrieBaseCfgString(std::string_view strKey);
  // "FrieBase" is the native spelling as well, though other methods nearby use "FireBase" or
  // "Firebase".
  static int64_t getFrieBaseCfgLong(std::string_view strKey);
  static std::string getFirebaseRankID();
  // Hands its answer back as the return value, while getFireBaseScores replies through the
  // handlers set by setFireBaseGetScoresCallBack.
  static std::string getFireBaseDBData(std::string_view strUrl);
  static void submitFireBaseScore(std::string_view strGame, int nScore);
  static void getFireBaseScores(std::string_view strGame);
  static void getFireBaseInfoboxVersion(std::string_view strGame);
  static void getFireBaseInfoboxUpdate(std::string_view strGame, std::string_view strLanguage);
  static int getInfoboxVersion();
  static void uploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                                 std::string_view strMetaDataKeys);
  static void forceUploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                                      std::string_view strMetaDataKeys);
  static void downloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                                   std::string_view strFileTmp);
  // Has the same arguments as downloadFirebaseFile, so the choice to force lies entirely in which
  // method is called.
  static void forceDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                                        std::string_view strFileTmp);
  static void getFirebaseMetaData(std::string_view strGameName, std::string_view strFileName,
                                  std::string_view strMetaDataKeys);
  // Takes no file name, so the caller cannot say which download to cancel.
  static int cancelDownloadFirebaseFile();
  // Register the handler with setFireBaseIsNeedDownloadFileCallBack first, as the reply has no
  // other way back.
  static void isNeedDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName);
  static std::string getFirebaseTestVaule1(int nIndex);
  static std::string getFirebaseTestVaule2(int nIndex);
  static std::string getFirebaseTestGroupID();
  static std::string getFirebaseTestTestID();
  static void setFirebaseTestLocalString(std::string_view str);

  // Local notifications
  static void startNotification(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                std::string_view strContent);
  // Has the same six arguments as startNotification but a different target class. Sending it
  // through the plug-in helpers would look for the method in the wrong class.
  static void startNotification_1(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                  std::string_view strContent);  // called on the activity class
  static void startNotification_2(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                  std::string_view strContent);  // called on the activity class
  static void startNotification_3(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                  std::string_view strContent);  // called on the activity class
  static void cancelAllNotifications();
  // `id` is the `notificationID` given when the notification was started, so callers must keep
  // that number to cancel it later.
  static void cancelNotificationById(int id);
  // Calling this or the next method prepares nothing, so no notification step may depend on either
  // having run.
  static void initNotification();     // does nothing, no native call
  static void initNotificationNew();  // does nothing, no native call
  static int isNotificationEnabled();
  static void goToSet();

  // Permissions, device and time
  static void requestExternalStorage();
  static void requestMicrophone();
  // Requesting returns nothing and no callback id above reports a device permission answer, so ask
  // again through this kind of query before using the feature.
  static int isHaveMicrophone();
  static void requestCamera();
  static int isPermissionCameraGranted();
  static void requestAlbum();
  static int isPermissionAlbumGranted();
  static void requestPermission(std::string_view strPermission);
  // Expects the same permission text as requestPermission, such as Android's
  // "android.permission.CAMERA".
  static int isPermissionGranted(std::string_view strPermission);
  // The chosen picture is announced to the handler given to setSelectAlbumCallBack, so set that
  // first.
  static void selectFromAlbum();
  static void saveImageToPhotoAlbum(std::string_view path);
  // `count` has no effect: vibrate(200, 3) makes one request of 200 milliseconds. The duration
  // must stay 64-bit because a Java long and a Java int belong to different method signatures.
  static void vibrate(int64_t milSec, int count);  // sends `milSec` only, as a 64-bit int
  static void copyToClipboard(std::string_view strText);
  // Gives the state at the moment of the call; later changes come through
  // setNetworkStateChangedCallBack.
  static int isNetworkConnected();
  static std::string getSignatureMd5();
  static std::string getLocalLanguage();
  static std::string getAllLocalLanguage();
  static std::string getCountryCode();
  static int getVersion();
  static int ifInstallSoftware(std::string_view packageName);
  static std::string GetInternalPath();
  static int isIphoneX();
  static int isIphone();  // native name "isPadNew"
  // Whole seconds in 64 bits; scale it before comparing with a millisecond clock.
  static int64_t getNetUTCTimeSec();
  static int64_t getRealNetUTCTimeSec();

  // Store, rating, sharing and e-mail
  static void showRateApp(std::string_view sname, std::string_view sid);
  // Makes the same native call as showRateApp, so a change to that plug-in method affects both.
  static void showRateAppNew(std::string_view sname, std::string_view sid);  // native name "showRateApp"
  // Decided without asking the plug-in, so it cannot reflect anything the store or device reports.
  static bool isCanRateNe();                                                 // no native call
  // A failure is logged here and goes no further, while the same failure from a direct
  // setTestFunc2 call reaches the caller.
  static void showIRate();                                                   // calls `setTestFunc2("IRATE")`; wrapped
  static void dianZan();
  static void openStore();
  static void openStoreApp(std::string_view sPackageName);
  static void openUrl(std::string_view strUrl);
  // Text, image, name and id are all string views, so a wrong order compiles. The shareApp
  // variants below keep this order.
  static void shareApp(std::string_view stext, std::string_view img, std::string_view sname, std::string_view sid);
  static void shareAppAllUrl(std::string_view stext, std::string_view img, std::string_view sname,
                             std::string_view sid);
  static void shareAppFacebook(std::string_view stext, std::string_view img, std::string_view sname,
                               std::string_view sid);
  static void shareAppTwitter(std::string_view stext, std::string_view img, std::string_view sname,
                              std::string_view sid);
  static void shareAppInstagram(std::string_view stext, std::string_view img, std::string_view sname,
                                std::string_view sid);
  static void faceBook(std::string_view sName, std::string_view sID);
  static void instagram(std::string_view sName);
  static void twitter(std::string_view sName);
  static void twitterFollow();  // no native call: opens TWITTER_URL; wrapped
  // The result suits the three-argument emailTo, where the body comes first:
  // emailTo(getEmailBody(), address, subject).
  static std::string getEmailBody();
  static void emailTo(std::string_view address,
                      std::string_view subject);  // no native call: opens a mailto: URI; wrapped
  // Adding a body shifts the other arguments: the first one is the address in the two-argument
  // form but the body here.
  static void emailTo(std::string_view body, std::string_view address,
                      std::string_view subject);  // no native call: opens a mailto: URI with a body; wrapped

  // Consent, loading view, test hooks and other
  static int getIsGDPROK();
  // Takes an int, like the value getIsGDPROK returns, and sends it without checking its range.
  static void setGDPRResult(int nResult);
  static void setIsNewUser(int newUser);
  static void addFilterCountry(std::string_view country);
  static void removeFilterCountry(std::string_view country);
  // The only bool parameter in this class; other on-off arguments are ints. The type matters, as
  // Java treats boolean and int parameters as different signatures.
  static void setIsUseLoadingView(bool isUse);
  static void setLoadingViewText(std::string_view sText);
  // A general text hook: the plug-in acts on the string it gets, as with "IRATE" from showIRate.
  static void setTestFunc2(std::string_view pTestData);

 private:
  // Returns a reference, not a pointer, so the Call helpers need no null check of their own.
  static const platform::JavaClass& Plugin();
  // The default is an empty argument list, for methods without parameters. Otherwise the number,
  // order and types of `args` must match the native method, which is checked at run time only.
  static void Call(std::string_view method, const platform::JavaArgs& args = {});
  static int CallInt(std::string_view method, const platform::JavaArgs& args = {});
  // Kept apart from CallInt because the return type is part of a Java method's signature: asking
  // for an int from a method that returns long fails the lookup rather than narrowing the value.
  static int64_t CallLong(std::string_view method, const platform::JavaArgs& args = {});
  // Returns an owned std::string, so the caller's text does not depend on the lifetime of the Java
  // object.
  static std::string CallString(std::string_view method, const platform::JavaArgs& args = {});
  // The native method must return int, not a Java boolean, because the result is tested against 1.
  static bool CallBool(std::string_view method, const platform::JavaArgs& args = {});
  // The first `count` C strings as a list (a null entry reads as empty text).
  static std::vector<std::string> Strings(const char* const* items, int count);
  // Registers (id, handler) pairs in order under `operation`'s name for errors.
  static void Register(std::string_view operation, std::string_view objName,
                       std::initializer_list<std::pair<int, const HandlerName*>> handlers);
  // Serves both emailTo overloads. `body` is a pointer so that it can be left out: null stands for
  // no body, which differs from an empty one. It is borrowed for the call and not owned.
  static void OpenEmail(std::string_view address, std::string_view subject, const std::string* body);
};

}  // namespace TolvaneGame::Tools::IAP
