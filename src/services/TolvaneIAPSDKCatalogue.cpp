/*
 * Forwards game requests for ads, purchases, analytics, social features, cloud data and device
 * functions to an Android plug-in, naming each plug-in method by a string and passing an argument
 * list in a set order. The helper chosen, Call, CallBool, CallInt, CallLong or CallString, follows
 * the C++ return type. Overloads taking C arrays turn them into string vectors with Strings, then
 * join the vector overload, so the request is built in one place. No method stores a result or
 * remembers an earlier call, so an order such as init, fetch, check, show is up to the caller.
 */
#include "platform/log/Log.h"
#include "services/TolvaneIAPSDK.h"

// The plug-in's whole catalogue, one thin call each, by family. Each sends its arguments in
// order and hands back what the plug-in returns.
namespace TolvaneGame::Tools::IAP {

// Banners

void TolvaneIAPSDK::initBannerAndInterstitial(int bannerPosition) {
  // The position asked for is the one sent; a fixed "top" would ignore the caller.
  Call("initBannerAndInterstitial", {int32_t(bannerPosition)});
}
// Converts the array, then calls the overload below. What Strings yields is no longer a pointer
// array, so overload resolution picks the vector version and this does not call itself. The same
// count both limits the conversion and travels on as an argument.
void TolvaneIAPSDK::initBanner(const char* const* adunits, int count) { initBanner(Strings(adunits, count), count); }
// The list and the count are sent as two separate arguments and are not compared here. A vector of
// three names with a count of 2 goes out as three names and the number 2, so callers should keep
// them equal.
void TolvaneIAPSDK::initBanner(const std::vector<std::string>& adunits, int count) {
  Call("initBanner", {adunits, int32_t(count)});
}
// Only converts the array; the flags pass through untouched to the vector overload, which makes
// the plug-in call.
void TolvaneIAPSDK::initBannerCustom(const char* const* adunits, int count, int isBottom, int isAutoShow) {
  initBannerCustom(Strings(adunits, count), count, isBottom, isAutoShow);
}
// isBottom and isAutoShow are ints, so they are sent as 32-bit numbers and not reduced to 0 or 1:
// a caller passing 2 sends 2. Both flags and the count share one type, so swapping any two of them
// still compiles.
void TolvaneIAPSDK::initBannerCustom(const std::vector<std::string>& adunits, int count, int isBottom, int isAutoShow) {
  Call("initBannerCustom", {adunits, int32_t(count), int32_t(isBottom), int32_t(isAutoShow)});
}
bool TolvaneIAPSDK::ifSucFetchBanner() { return CallBool("ifSucFetchBanner"); }
void TolvaneIAPSDK::fetchBanner() { Call("fetchBanner"); }
void TolvaneIAPSDK::showBanner() { Call("showBanner"); }
void TolvaneIAPSDK::hideBanner() { Call("hideBanner"); }
void TolvaneIAPSDK::removeBanner() { Call("removeBanner"); }
int TolvaneIAPSDK::getBannerHeightPx() { return CallInt("getBannerHeightPx"); }
// Returns the plug-in's int unchanged, while ifSucFetchBanner gives a bool. Comparing this result
// with true would match only the value 1.
int TolvaneIAPSDK::ifSucFetchNativeBanner() { return CallInt("ifSucFetchNativeBanner"); }
void TolvaneIAPSDK::showNativeBanner() { Call("showNativeBanner"); }
void TolvaneIAPSDK::hideNativeBanner() { Call("hideNativeBanner"); }

// Interstitials (big ads)

void TolvaneIAPSDK::initIntersitialWithPlacement(const char* const* placements, const char* const* adunits, int count) {
  // Logged only on this route; a caller that already holds vectors enters the overload below and
  // leaves no such line.
  platform::Log::Info("initIBigAD");
  initIntersitialWithPlacement(Strings(placements, count), Strings(adunits, count), count);
}
// Placements go first and ad units second. Both are string vectors, so the compiler would accept
// them the other way round; the order has to be kept by hand here and in every caller.
void TolvaneIAPSDK::initIntersitialWithPlacement(const std::vector<std::string>& placements,
                                                 const std::vector<std::string>& adunits, int count) {
  Call("initIntersitialWithPlacement", {placements, adunits, int32_t(count)});
}
// The second parameter is unnamed and dropped, because this plug-in call takes the list alone.
// With three ad units and a count of 2, all three names are still sent. To send fewer, shorten the
// vector.
void TolvaneIAPSDK::initIntersitialWithAny(const std::vector<std::string>& adunits, int) {
  Call("initIntersitialWithAny", {adunits});
}
void TolvaneIAPSDK::addBigAd() { platform::Log::Info("addBigAd"); }
void TolvaneIAPSDK::fetchBigAd() { Call("fetchBigAd"); }
bool TolvaneIAPSDK::isBigAdAvailable() { return CallBool("isBigAdAvailable"); }
int TolvaneIAPSDK::isBigAdAvailableWithAny() { return CallInt("isBigAdAvailableWithAny"); }
// The interval variants have plug-in method names of their own instead of a default argument, so a
// call without an interval and a call with an interval of 0 are different requests.
int TolvaneIAPSDK::isBigAdAvailableWithAnyInterval(int nIntervalSec) {
  return CallInt("isBigAdAvailableWithAnyInterval", {int32_t(nIntervalSec)});
}
// The view is copied into a std::string before it goes into the argument list. A string_view need
// not end in a zero byte and does not own its text, so the copy supplies both the exact length and
// a lifetime that covers the call.
int TolvaneIAPSDK::isBigAdAvailableWithPlacement(std::string_view strPlacement) {
  return CallInt("isBigAdAvailableWithPlacement", {std::string(strPlacement)});
}
// Placement first, then the interval, matching showBigAdWithPlacementInterval. For example,
// "level_end" and 30 become the list {"level_end", 30}. Using the same pair for the check and the
// show keeps both about the same request.
int TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval(std::string_view strPlacement, int nIntervalSec) {
  return CallInt("isBigAdAvailableWithPlacementInterval", {std::string(strPlacement), int32_t(nIntervalSec)});
}
// Does not ask isBigAdAvailable first, so a caller that cares whether an ad is ready has to check
// before calling. The log line is written before the call and therefore records the request, not
// that an ad appeared.
void TolvaneIAPSDK::showBigAd() {
  platform::Log::Info("showBigAd");
  Call("showBigAd");
}
// Hands back the plug-in's string, unlike showBigAd and the placement variants, which return
// nothing. A caller that needs this text has to keep it, since no copy is held here.
std::string TolvaneIAPSDK::showBigAdWithAny() {
  platform::Log::Info("showBigAdWithAny");
  return CallString("showBigAdWithAny");
}
std::string TolvaneIAPSDK::showBigAdWithAnyInterval(int nIntervalSec) {
  platform::Log::Info("showBigAdWithAnyInterval");
  return CallString("showBigAdWithAnyInterval", {int32_t(nIntervalSec)});
}
void TolvaneIAPSDK::showBigAdWithPlacement(std::string_view strPlacement) {
  platform::Log::Info("showBigAdWithPlacement");
  Call("showBigAdWithPlacement", {std::string(strPlacement)});
}
// Returns nothing, although showBigAdWithAnyInterval returns a string. Here the caller already
// supplied the placement, and no outcome can be read from the call itself.
void TolvaneIAPSDK::showBigAdWithPlacementInterval(std::string_view strPlacement, int nIntervalSec) {
  platform::Log::Info("showBigAdWithPlacementInterval");
  Call("showBigAdWithPlacementInterval", {std::string(strPlacement), int32_t(nIntervalSec)});
}
void TolvaneIAPSDK::hideBigAd() { Call("hideBigAd"); }
void TolvaneIAPSDK::initStartInterstitialAdmob(std::string_view admobappid, std::string_view admobadunitid) {
  Call("initStartInterstitialAdmob", {std::string(admobappid), std::string(admobadunitid)});
}
int TolvaneIAPSDK::isStartInterstitialAdmobCanShow() { return 0; }
void TolvaneIAPSDK::showStartInterstitialAdmob() { Call("showStartInterstitialAdmob"); }
void TolvaneIAPSDK::initAmazon(std::string_view appkey, std::string_view slotid) {
  Call("initAmazon", {std::string(appkey), std::string(slotid)});
}
// Takes the same two values as initAmazon. Test mode is selected by the method name alone, not by
// a flag in the arguments, so switching modes means calling the other method.
void TolvaneIAPSDK::initAmazonWithTestMode(std::string_view appkey, std::string_view slotid) {
  Call("initAmazonWithTestMode", {std::string(appkey), std::string(slotid)});
}

// Rewarded and plain videos

void TolvaneIAPSDK::initRewardVideoWithPlacement(const char* const* placements, const char* const* adunits, int count) {
  initRewardVideoWithPlacement(Strings(placements, count), Strings(adunits, count), count);
}
void TolvaneIAPSDK::initRewardVideoWithPlacement(const std::vector<std::string>& placements,
                                                 const std::vector<std::string>& adunits, int count) {
  Call("initRewardVideoWithPlacement", {placements, adunits, int32_t(count)});
}
// As with initIntersitialWithAny, the count is accepted but not sent; the size of the vector
// decides how many ad units go out.
void TolvaneIAPSDK::initRewardVideoWithAny(const std::vector<std::string>& adunits, int) {
  Call("initRewardVideoWithAny", {adunits});
}
void TolvaneIAPSDK::fetchIncentivizedVideo() { Call("fetchIncentivizedVideo"); }
bool TolvaneIAPSDK::ifSucFetchIncentivizedVideo() { return CallBool("ifSucFetchIncentivizedVideo"); }
// The plain check returns a bool, but the WithAny and WithPlacement checks return the raw int.
// Treat them as numbers when changing callers, because values other than 0 and 1 are passed
// through as they come.
int TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithAny() { return CallInt("ifSucFetchIncentivizedVideoWithAny"); }
int TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement(std::string_view strPlacement) {
  return CallInt("ifSucFetchIncentivizedVideoWithPlacement", {std::string(strPlacement)});
}
// The three show methods match the three ifSucFetch checks: plain, any and placement. None of them
// runs its check first, so a caller should test with the variant it is about to show.
void TolvaneIAPSDK::showIncentivizedVideo() { Call("showIncentivizedVideo"); }
void TolvaneIAPSDK::showIncentivizedVideoWithAny() { Call("showIncentivizedVideoWithAny"); }
void TolvaneIAPSDK::showIncentivizedVideoWithPlacement(std::string_view strPlacement) {
  Call("showIncentivizedVideoWithPlacement", {std::string(strPlacement)});
}
void TolvaneIAPSDK::fetchNormalVideo() { Call("fetchNormalVideo"); }
bool TolvaneIAPSDK::ifSucFetchNormalVideo() { return CallBool("ifSucFetchNormalVideo"); }
void TolvaneIAPSDK::showNormalVideo() { Call("showNormalVideo"); }

// Native ads

void TolvaneIAPSDK::initNativeAds(std::string_view strAdunit, int nWidthPixel, int nHeightPixel, float fScale) {
  Call("initNativeAds", {std::string(strAdunit), int32_t(nWidthPixel), int32_t(nHeightPixel), float(fScale)});
}
// The quoted text is the name the plug-in is asked for, so its spelling is part of the contract.
// Correcting the letters in the string alone would request a different method; the C++ name could
// change independently.
int TolvaneIAPSDK::isdNativeAdsCanShow() { return CallInt("isdNativeAdsCanShow"); }
void TolvaneIAPSDK::showNativeAds() { Call("showNativeAds"); }
void TolvaneIAPSDK::hideNativeAds() { Call("hideNativeAds"); }
void TolvaneIAPSDK::hideAndRefreshNativeAds() { Call("hideAndRefreshNativeAds"); }
void TolvaneIAPSDK::hideAndRefreshNativeAdsInterval(int nIntervalSec) {
  Call("hideAndRefreshNativeAdsInterval", {int32_t(nIntervalSec)});
}

// Push ads, app wall, local and cross-promotion videos

void TolvaneIAPSDK::addPushAd(std::string_view pAppName, int pLinkAddress) {
  Call("addPushAd", {std::string(pAppName), int32_t(pLinkAddress)});
}
void TolvaneIAPSDK::fetchPushAd(std::string_view pAppName, int pLinkAddress) {
  Call("fetchPushAd", {std::string(pAppName), int32_t(pLinkAddress)});
}
bool TolvaneIAPSDK::ifSucFetchPushAd() { return CallBool("ifSucFetchPushAd"); }
void TolvaneIAPSDK::showPushAd() { Call("showPushAd"); }
void TolvaneIAPSDK::showLocalPushAd(std::string_view imgPath, std::string_view packageName,
                                    int isShowInstallAnimation) {
  Call("showLocalPushAd", {std::string(imgPath), std::string(packageName), int32_t(isShowInstallAnimation)});
}
bool TolvaneIAPSDK::isSucFetchAppWall() { return CallBool("isSucFetchAppWall"); }
void TolvaneIAPSDK::showAppWall() { Call("showAppWall"); }
void TolvaneIAPSDK::showExitAppWall() { Call("showExitAppWall"); }
void TolvaneIAPSDK::initLocalVideo(std::string_view strPath, int nWidth, int nHeight) {
  Call("initLocalVideo", {std::string(strPath), int32_t(nWidth), int32_t(nHeight)});
}
int TolvaneIAPSDK::ifSucFetchLocalVideo() { return CallInt("ifSucFetchLocalVideo"); }
void TolvaneIAPSDK::showLocalVideo() { Call("showLocalVideo"); }
// Takes the package name ahead of the path, whereas initLocalVideo starts with the path. Moving a
// call from one to the other means inserting an argument at the front, not appending it.
void TolvaneIAPSDK::initCrossPromotionLocalVideo(std::string_view packageName, std::string_view strPath, int nWidth,
                                                 int nHeight) {
  Call("initCrossPromotionLocalVideo",
       {std::string(packageName), std::string(strPath), int32_t(nWidth), int32_t(nHeight)});
}
int TolvaneIAPSDK::ifSucCrossPromotionLocalVideo() { return CallInt("ifSucCrossPromotionLocalVideo"); }
void TolvaneIAPSDK::showCrossPromotionLocalVideo() { Call("showCrossPromotionLocalVideo"); }
void TolvaneIAPSDK::showFacebookTestBanner(std::string_view sHashID) {
  Call("showFacebookTestBanner", {std::string(sHashID)});
}

// Purchases

void TolvaneIAPSDK::purchase(std::string_view objid, int itemType) {
  Call("purchase", {std::string(objid), int32_t(itemType)});
}
void TolvaneIAPSDK::restorePurchase() { Call("restorePurchase"); }
// The count is taken from the vector, so here the two cannot disagree, unlike in the methods where
// the caller supplies it. Two names send the list and 2; an empty vector still makes the call,
// with an empty list and 0.
void TolvaneIAPSDK::declareNoneConsumableProducts(const std::vector<std::string>& itemNames) {
  Call("declareNoneConsumableProducts", {itemNames, int32_t(itemNames.size())});
}
// A literal nullptr selects this overload and no plug-in call is made. That differs from passing
// an empty vector, which does reach the plug-in.
void TolvaneIAPSDK::declareNoneConsumableProducts(std::nullptr_t) {}
void TolvaneIAPSDK::getAllProductsInfo(const char* const* iapnames, int iapcount) {
  getAllProductsInfo(Strings(iapnames, iapcount), iapcount);
}
void TolvaneIAPSDK::getAllProductsInfo(const std::vector<std::string>& iapnames, int iapcount) {
  Call("getAllProductsInfo", {iapnames, int32_t(iapcount)});
}
// Each array is converted with its own count, so the two lists may differ in length.
void TolvaneIAPSDK::getAllProductsInfoNew(const char* const* iapnames, int iapcount, const char* const* subsNames,
                                          int subsCount) {
  getAllProductsInfoNew(Strings(iapnames, iapcount), iapcount, Strings(subsNames, subsCount), subsCount);
}
// The arguments are two list and count pairs in a row. Three products and one subscription go out
// as three names, 3, one name, 1. Keep each count directly behind its list, since swapping the
// pairs or the counts would still compile.
void TolvaneIAPSDK::getAllProductsInfoNew(const std::vector<std::string>& iapnames, int iapcount,
                                          const std::vector<std::string>& subsNames, int subsCount) {
  Call("getAllProductsInfoNew", {iapnames, int32_t(iapcount), subsNames, int32_t(subsCount)});
}
int64_t TolvaneIAPSDK::getSubscriptionExpireDateSec() { return 0; }
int TolvaneIAPSDK::getIsSubscriptionTrial() { return 0; }

// Analytics and attribution

void TolvaneIAPSDK::gameAnalyticsEvent(std::string_view sName) { Call("gameAnalyticsEvent", {std::string(sName)}); }
void TolvaneIAPSDK::gameAnalyticsMissionBegin(std::string_view sName) {
  Call("gameAnalyticsMissionBegin", {std::string(sName)});
}
void TolvaneIAPSDK::gameAnalyticsMissionComplete(std::string_view sName) {
  Call("gameAnalyticsMissionComplete", {std::string(sName)});
}
void TolvaneIAPSDK::gameAnalyticsMissionFailed(std::string_view sName, std::string_view sCause) {
  Call("gameAnalyticsMissionFailed", {std::string(sName), std::string(sCause)});
}
void TolvaneIAPSDK::gameAnalyticsChargeReq(std::string_view, std::string_view, double, std::string_view, double,
                                           std::string_view) {}
// Only the name comes from the caller. The second and third positions are filled with the fixed
// texts "itemtype" and "wherebuy", sent literally, so the plug-in receives three strings whichever
// name is given.
void TolvaneIAPSDK::gameAnalyticsChargeSuccess(std::string_view sName) {
  Call("gameAnalyticsChargeSuccess", {std::string(sName), std::string("itemtype"), std::string("wherebuy")});
}
// Uses the 64-bit helper so that values above 2147483647 keep their full size. The string form of
// a setting is read through a separate method, so the caller picks the type by picking the method.
int64_t TolvaneIAPSDK::getGameanalyticsCfgLong(std::string_view strKey) {
  return CallLong("getGameanalyticsCfgLong", {std::string(strKey)});
}
std::string TolvaneIAPSDK::getGameanalyticsCfgString(std::string_view strKey) {
  return CallString("getGameanalyticsCfgString", {std::string(strKey)});
}
void TolvaneIAPSDK::firebaseEvent(std::string_view sName) { Call("firebaseEvent", {std::string(sName)}); }
void TolvaneIAPSDK::firebaseSetUserProperty(std::string_view strName, std::string_view strValue) {
  Call("firebaseSetUserProperty", {std::string(strName), std::string(strValue)});
}
void TolvaneIAPSDK::tenjinEvent(std::string_view strEvent) { Call("tenjinEvent", {std::string(strEvent)}); }
// The value is an int, so a caller passing 2.7 has it cut to 2 before this body runs. Scale
// fractional amounts first if the fraction matters.
void TolvaneIAPSDK::tenjinEventWithValue(std::string_view strEvent, int nVal) {
  Call("tenjinEventWithValue", {std::string(strEvent), int32_t(nVal)});
}
void TolvaneIAPSDK::appsFlyerEvent(std::string_view strEvent) { Call("appsFlyerEvent", {std::string(strEvent)}); }
void TolvaneIAPSDK::appsFlyerMissionBegin(std::string_view strLevel) {
  Call("appsFlyerMissionBegin", {std::string(strLevel)});
}
void TolvaneIAPSDK::appsFlyerMissionComplete(std::string_view strLevel) {
  Call("appsFlyerMissionComplete", {std::string(strLevel)});
}
void TolvaneIAPSDK::appsFlyerMissionFailed(std::string_view strLevel) {
  Call("appsFlyerMissionFailed", {std::string(strLevel)});
}
void TolvaneIAPSDK::oneLink(std::string_view name) { Call("oneLink", {std::string(name)}); }
void TolvaneIAPSDK::mixPanelEvent(std::string_view strEvent) { Call("mixPanelEvent", {std::string(strEvent)}); }
void TolvaneIAPSDK::mixPanelSetPeopleProperty(std::string_view strName, std::string_view strValue) {
  Call("mixPanelSetPeopleProperty", {std::string(strName), std::string(strValue)});
}
// Sends a real double, so 1.5 stays 1.5. It has its own plug-in method name because the text
// version, mixPanelSetPeopleProperty, takes a string as its second argument.
void TolvaneIAPSDK::mixPanelSetPeoplePropertyDouble(std::string_view strName, double dbValue) {
  Call("mixPanelSetPeoplePropertyDouble", {std::string(strName), double(dbValue)});
}
void TolvaneIAPSDK::mixPanelRegisterSuperProperty(std::string_view strName, std::string_view strValue) {
  Call("mixPanelRegisterSuperProperty", {std::string(strName), std::string(strValue)});
}
void TolvaneIAPSDK::mixPanelRegisterSuperPropertyOnce(std::string_view strName, std::string_view strValue) {
  Call("mixPanelRegisterSuperPropertyOnce", {std::string(strName), std::string(strValue)});
}
std::string TolvaneIAPSDK::getMixpanelCfgString(std::string_view strKey) {
  return CallString("getMixpanelCfgString", {std::string(strKey)});
}
int64_t TolvaneIAPSDK::getMixpanelCfgLong(std::string_view strKey) {
  return CallLong("getMixpanelCfgLong", {std::string(strKey)});
}
// eventProperties is one string, forwarded whole. Nothing here parses it or checks its format, so
// the caller must build it in the form the plug-in expects. The same holds for the other TGA
// methods below.
void TolvaneIAPSDK::TGAEvent(std::string_view eventName, std::string_view eventProperties) {
  Call("TGAEvent", {std::string(eventName), std::string(eventProperties)});
}
void TolvaneIAPSDK::setTGAEventPublicProperties(std::string_view publicProperties) {
  Call("setTGAEventPublicProperties", {std::string(publicProperties)});
}
// Set, set once and add are told apart by the plug-in method name alone; all three send one string
// of properties. Choosing the wrong one therefore compiles and sends the same text.
void TolvaneIAPSDK::setTGAUserProperties(std::string_view userProperties) {
  Call("setTGAUserProperties", {std::string(userProperties)});
}
void TolvaneIAPSDK::setTGAUserPropertiesOnce(std::string_view userProperties) {
  Call("setTGAUserPropertiesOnce", {std::string(userProperties)});
}
void TolvaneIAPSDK::addTGAUserProperties(std::string_view userProperties) {
  Call("addTGAUserProperties", {std::string(userProperties)});
}
void TolvaneIAPSDK::FacebookEvent(std::string_view eventName) { Call("FacebookEvent", {std::string(eventName)}); }
void TolvaneIAPSDK::addDayCompleteLevel() { Call("addDayCompleteLevel"); }
void TolvaneIAPSDK::sendLevelEventToFB() { Call("sendLevelEventToFB"); }
void TolvaneIAPSDK::sendAdEventToFB() { Call("sendAdEventToFB"); }
void TolvaneIAPSDK::requestImpressionUrl(std::string_view strUrl) {
  Call("requestImpressionUrl", {std::string(strUrl)});
}

// Facebook

bool TolvaneIAPSDK::isFacebookAlreadyLogin() { return CallBool("isFacebookAlreadyLogin"); }
void TolvaneIAPSDK::loginFacebook() { Call("loginFacebook"); }
void TolvaneIAPSDK::logoutFacebook() { Call("logoutFacebook"); }
void TolvaneIAPSDK::shareFacebook(std::string_view shareUrl, std::string_view shareTitle,
                                  std::string_view shareDescription) {
  Call("shareFacebook", {std::string(shareUrl), std::string(shareTitle), std::string(shareDescription)});
}
void TolvaneIAPSDK::inviteFacebook(std::string_view appLinkUrl, std::string_view previewImgUrl) {
  Call("inviteFacebook", {std::string(appLinkUrl), std::string(previewImgUrl)});
}
void TolvaneIAPSDK::requestPublishPermission() { Call("requestPublishPermission"); }
void TolvaneIAPSDK::facebookSubmitScore(int score) { Call("facebookSubmitScore", {int32_t(score)}); }
// Returns nothing, so despite the get in its name no score can be read from this call.
// getFacebookFriendsImage is the same, while the two getters for the user's own ID and name do
// return strings.
void TolvaneIAPSDK::getFacebookFriendsScore() { Call("getFacebookFriendsScore"); }
void TolvaneIAPSDK::getFacebookFriendsImage(std::string_view strUserId) {
  Call("getFacebookFriendsImage", {std::string(strUserId)});
}
std::string TolvaneIAPSDK::getFacebookUserID() { return CallString("getFacebookUserID"); }
std::string TolvaneIAPSDK::getFacebookUserName() { return CallString("getFacebookUserName"); }

// Game services ("GS")

bool TolvaneIAPSDK::isGSAlreadyLogin() { return CallBool("isGSAlreadyLogin"); }
void TolvaneIAPSDK::loginGS(std::string_view strUserName) { Call("loginGS", {std::string(strUserName)}); }
void TolvaneIAPSDK::loginGSWithFacebook() { Call("loginGSWithFacebook"); }
void TolvaneIAPSDK::submitGSScore(std::string_view strScoreEvtKey, std::string_view strScoreEvtAttr, int score) {
  Call("submitGSScore", {std::string(strScoreEvtKey), std::string(strScoreEvtAttr), int32_t(score)});
}
void TolvaneIAPSDK::getAroundMeGSScore(std::string_view strLBShortCode, std::string_view strScoreEvtAttr,
                                       int entryCount) {
  Call("getAroundMeGSScore", {std::string(strLBShortCode), std::string(strScoreEvtAttr), int32_t(entryCount)});
}
void TolvaneIAPSDK::changeGSDisplayName(std::string_view strUserName) {
  Call("changeGSDisplayName", {std::string(strUserName)});
}
// Five strings in a fixed order: event key, attribute key name, attribute key value, attribute
// name, attribute data. With one shared type the compiler cannot catch a swap, so check the order
// by hand when editing a caller.
void TolvaneIAPSDK::submitGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                                     std::string_view strAttributeKeyValue, std::string_view strAttributeName,
                                     std::string_view strAttributeData) {
  Call("submitGSGameData",
       {std::string(strEventKey), std::string(strAttributeKeyName), std::string(strAttributeKeyValue),
        std::string(strAttributeName), std::string(strAttributeData)});
}
// Sends five arguments, as submitGSGameData does, although the caller gives three. The last two
// positions are filled with Java nulls, which keeps the argument count at five. An empty string
// would not be equivalent, because Java distinguishes it from null.
void TolvaneIAPSDK::getGSGameData(std::string_view strEventKey, std::string_view strAttributeKeyName,
                                  std::string_view strAttributeKeyValue) {
  Call("getGSGameData", {std::string(strEventKey), std::string(strAttributeKeyName), std::string(strAttributeKeyValue),
                         platform::JavaNull{}, platform::JavaNull{}});
}

// Leaderboards and achievements

void TolvaneIAPSDK::authenticateLocalPlayer() { Call("authenticateLocalPlayer"); }
// Score comes first and category second, the reverse of submitFireBaseScore, which takes the name
// before the number.
void TolvaneIAPSDK::submitScoreToCatagory(int score, std::string_view chcat) {
  Call("submitScoreToCatagory", {int32_t(score), std::string(chcat)});
}
void TolvaneIAPSDK::showLeaderboard(std::string_view chcat) { Call("showLeaderboard", {std::string(chcat)}); }
void TolvaneIAPSDK::showGameCenter() { Call("showGameCenter"); }
void TolvaneIAPSDK::getGameCenterPlayerCenteredScores(std::string_view leaderboardID) {
  Call("getGameCenterPlayerCenteredScores", {std::string(leaderboardID)});
}
void TolvaneIAPSDK::getGameCenterTopScores(std::string_view leaderboardID) {
  Call("getGameCenterTopScores", {std::string(leaderboardID)});
}
void TolvaneIAPSDK::getPlayerScore(std::string_view leaderboardID) {
  Call("getPlayerScore", {std::string(leaderboardID)});
}
// Only the identifier is sent; the two ints are unnamed and go no further. Calls with (id, 50,
// 100) and (id, 100, 100) therefore make the same plug-in request.
void TolvaneIAPSDK::reportAchievement(std::string_view identifier, int, int) {
  Call("reportAchievement", {std::string(identifier)});
}
void TolvaneIAPSDK::resetAchievements() {}
void TolvaneIAPSDK::reportCachedAchievements() {}
void TolvaneIAPSDK::saveCachedAchievements() {}
void TolvaneIAPSDK::showAchievements() { Call("showAchievements"); }

// Remote configuration, cloud data and files, info box

std::string TolvaneIAPSDK::getFrieBaseCfgString(std::string_view strKey) {
  return CallString("getFrieBaseCfgString", {std::string(strKey)});
}
int64_t TolvaneIAPSDK::getFrieBaseCfgLong(std::string_view strKey) {
  return CallLong("getFrieBaseCfgLong", {std::string(strKey)});
}
std::string TolvaneIAPSDK::getFirebaseRankID() { return CallString("getFirebaseRankID"); }
std::string TolvaneIAPSDK::getFireBaseDBData(std::string_view strUrl) {
  return CallString("getFireBaseDBData", {std::string(strUrl)});
}
void TolvaneIAPSDK::submitFireBaseScore(std::string_view strGame, int nScore) {
  Call("submitFireBaseScore", {std::string(strGame), int32_t(nScore)});
}
void TolvaneIAPSDK::getFireBaseScores(std::string_view strGame) { Call("getFireBaseScores", {std::string(strGame)}); }
// Makes a request and returns nothing. The method that hands back a number is getInfoboxVersion,
// which takes no game name.
void TolvaneIAPSDK::getFireBaseInfoboxVersion(std::string_view strGame) {
  Call("getFireBaseInfoboxVersion", {std::string(strGame)});
}
void TolvaneIAPSDK::getFireBaseInfoboxUpdate(std::string_view strGame, std::string_view strLanguage) {
  Call("getFireBaseInfoboxUpdate", {std::string(strGame), std::string(strLanguage)});
}
int TolvaneIAPSDK::getInfoboxVersion() { return CallInt("getInfoboxVersion"); }
void TolvaneIAPSDK::uploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                                       std::string_view strMetaDataKeys) {
  Call("uploadFirebaseFile", {std::string(strGameName), std::string(strFilePath), std::string(strMetaDataKeys)});
}
// Passes the same three values as uploadFirebaseFile. The forced behaviour is asked for through
// the method name only, so the two argument lists should be kept in step. The metadata keys are
// one string, not a vector.
void TolvaneIAPSDK::forceUploadFirebaseFile(std::string_view strGameName, std::string_view strFilePath,
                                            std::string_view strMetaDataKeys) {
  Call("forceUploadFirebaseFile", {std::string(strGameName), std::string(strFilePath), std::string(strMetaDataKeys)});
}
// The second value is a file name and the third a temporary one, whereas the upload methods take a
// local path second and metadata keys third. All are strings, so arguments copied from an upload
// call would compile here.
void TolvaneIAPSDK::downloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                                         std::string_view strFileTmp) {
  Call("downloadFirebaseFile", {std::string(strGameName), std::string(strFileName), std::string(strFileTmp)});
}
void TolvaneIAPSDK::forceDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName,
                                              std::string_view strFileTmp) {
  Call("forceDownloadFirebaseFile", {std::string(strGameName), std::string(strFileName), std::string(strFileTmp)});
}
void TolvaneIAPSDK::getFirebaseMetaData(std::string_view strGameName, std::string_view strFileName,
                                        std::string_view strMetaDataKeys) {
  Call("getFirebaseMetaData", {std::string(strGameName), std::string(strFileName), std::string(strMetaDataKeys)});
}
// Takes no file name, so the caller cannot say which download is meant. The int comes back
// unchanged.
int TolvaneIAPSDK::cancelDownloadFirebaseFile() { return CallInt("cancelDownloadFirebaseFile"); }
// Although named like a question, it returns nothing, so the call cannot be used as a condition.
void TolvaneIAPSDK::isNeedDownloadFirebaseFile(std::string_view strGameName, std::string_view strFileName) {
  Call("isNeedDownloadFirebaseFile", {std::string(strGameName), std::string(strFileName)});
}
// The index is forwarded without a range check, so negative or too large values reach the plug-in
// as given. The Vaule1 and Vaule2 methods each take an index of their own.
std::string TolvaneIAPSDK::getFirebaseTestVaule1(int nIndex) {
  return CallString("getFirebaseTestVaule1", {int32_t(nIndex)});
}
std::string TolvaneIAPSDK::getFirebaseTestVaule2(int nIndex) {
  return CallString("getFirebaseTestVaule2", {int32_t(nIndex)});
}
std::string TolvaneIAPSDK::getFirebaseTestGroupID() { return CallString("getFirebaseTestGroupID"); }
std::string TolvaneIAPSDK::getFirebaseTestTestID() { return CallString("getFirebaseTestTestID"); }
void TolvaneIAPSDK::setFirebaseTestLocalString(std::string_view str) {
  Call("setFirebaseTestLocalString", {std::string(str)});
}

// Local notifications

void TolvaneIAPSDK::startNotification(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                      std::string_view strContent) {
  Call("startNotification", {int32_t(notificationID), int32_t(day), int32_t(hour), int32_t(minute),
                             std::string(strTitle), std::string(strContent)});
}
// This and the two numbered variants below skip the Call helper and make a static call on the
// activity's Java class. The class object is used at once, so getAndroidActivityJavaClass has to
// yield a valid one. The argument order matches startNotification; only the method name and the
// route differ.
void TolvaneIAPSDK::startNotification_1(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                        std::string_view strContent) {
  getAndroidActivityJavaClass()->CallStatic("startNotification_1",
                                            {int32_t(notificationID), int32_t(day), int32_t(hour), int32_t(minute),
                                             std::string(strTitle), std::string(strContent)});
}
void TolvaneIAPSDK::startNotification_2(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                        std::string_view strContent) {
  getAndroidActivityJavaClass()->CallStatic("startNotification_2",
                                            {int32_t(notificationID), int32_t(day), int32_t(hour), int32_t(minute),
                                             std::string(strTitle), std::string(strContent)});
}
void TolvaneIAPSDK::startNotification_3(int notificationID, int day, int hour, int minute, std::string_view strTitle,
                                        std::string_view strContent) {
  getAndroidActivityJavaClass()->CallStatic("startNotification_3",
                                            {int32_t(notificationID), int32_t(day), int32_t(hour), int32_t(minute),
                                             std::string(strTitle), std::string(strContent)});
}
void TolvaneIAPSDK::cancelAllNotifications() { Call("cancelAllNotifications"); }
void TolvaneIAPSDK::cancelNotificationById(int id) { Call("cancelNotificationById", {int32_t(id)}); }
void TolvaneIAPSDK::initNotification() {}
void TolvaneIAPSDK::initNotificationNew() {}
int TolvaneIAPSDK::isNotificationEnabled() { return CallInt("isNotificationEnabled"); }
void TolvaneIAPSDK::goToSet() { Call("goToSet"); }

// Permissions, device and time

void TolvaneIAPSDK::requestExternalStorage() { Call("requestExternalStorage"); }
// Requesting and checking are separate steps. Android answers a permission prompt asynchronously,
// so the return of this call does not mean access was granted; isHaveMicrophone reads the state.
// Camera and album follow the same pairing.
void TolvaneIAPSDK::requestMicrophone() { Call("requestMicrophone"); }
int TolvaneIAPSDK::isHaveMicrophone() { return CallInt("isHaveMicrophone"); }
void TolvaneIAPSDK::requestCamera() { Call("requestCamera"); }
int TolvaneIAPSDK::isPermissionCameraGranted() { return CallInt("isPermissionCameraGranted"); }
void TolvaneIAPSDK::requestAlbum() { Call("requestAlbum"); }
int TolvaneIAPSDK::isPermissionAlbumGranted() { return CallInt("isPermissionAlbumGranted"); }
void TolvaneIAPSDK::requestPermission(std::string_view strPermission) {
  Call("requestPermission", {std::string(strPermission)});
}
int TolvaneIAPSDK::isPermissionGranted(std::string_view strPermission) {
  return CallInt("isPermissionGranted", {std::string(strPermission)});
}
void TolvaneIAPSDK::selectFromAlbum() { Call("selectFromAlbum"); }
void TolvaneIAPSDK::saveImageToPhotoAlbum(std::string_view path) { Call("saveImageToPhotoAlbum", {std::string(path)}); }
// The duration is sent as a 64-bit value because Java treats int and long parameters as different
// types. The second parameter is dropped, so changing it has no effect on the request.
void TolvaneIAPSDK::vibrate(int64_t milSec, int) { Call("vibrate", {int64_t(milSec)}); }
void TolvaneIAPSDK::copyToClipboard(std::string_view strText) { Call("copyToClipboard", {std::string(strText)}); }
int TolvaneIAPSDK::isNetworkConnected() { return CallInt("isNetworkConnected"); }
std::string TolvaneIAPSDK::getSignatureMd5() { return CallString("getSignatureMd5"); }
std::string TolvaneIAPSDK::getLocalLanguage() { return CallString("getLocalLanguage"); }
std::string TolvaneIAPSDK::getAllLocalLanguage() { return CallString("getAllLocalLanguage"); }
std::string TolvaneIAPSDK::getCountryCode() { return CallString("getCountryCode"); }
int TolvaneIAPSDK::getVersion() { return CallInt("getVersion"); }
int TolvaneIAPSDK::ifInstallSoftware(std::string_view packageName) {
  return CallInt("ifInstallSoftware", {std::string(packageName)});
}
std::string TolvaneIAPSDK::GetInternalPath() { return CallString("GetInternalPath"); }
int TolvaneIAPSDK::isIphoneX() { return CallInt("isIphoneX"); }
// Derived by inverting the tablet check: isPadNew returning 0 gives 1, and any other value, 1 or
// -1 alike, gives 0. The result is therefore strictly 0 or 1, while isIphoneX returns the
// plug-in's number as it is.
int TolvaneIAPSDK::isIphone() { return CallInt("isPadNew") == 0 ? 1 : 0; }
// Both time getters return 64 bits, so a count of seconds beyond 2147483647 is not cut. Storing
// the result in an int would lose that.
int64_t TolvaneIAPSDK::getNetUTCTimeSec() { return CallLong("getNetUTCTimeSec"); }
int64_t TolvaneIAPSDK::getRealNetUTCTimeSec() { return CallLong("getRealNetUTCTimeSec"); }

// Store, rating, sharing and e-mail

void TolvaneIAPSDK::showRateApp(std::string_view sname, std::string_view sid) {
  Call("showRateApp", {std::string(sname), std::string(sid)});
}
// Asks for the same plug-in method, with the same arguments, as showRateApp. The two C++ names are
// interchangeable, and a change to the plug-in's showRateApp affects callers of both.
void TolvaneIAPSDK::showRateAppNew(std::string_view sname, std::string_view sid) {
  Call("showRateApp", {std::string(sname), std::string(sid)});
}
bool TolvaneIAPSDK::isCanRateNe() { return false; }
void TolvaneIAPSDK::dianZan() { Call("dianZan"); }
void TolvaneIAPSDK::openStore() { Call("openStore"); }
void TolvaneIAPSDK::openStoreApp(std::string_view sPackageName) { Call("openStoreApp", {std::string(sPackageName)}); }
void TolvaneIAPSDK::openUrl(std::string_view strUrl) { Call("openUrl", {std::string(strUrl)}); }
// The share methods with four parameters all use the order text, image, name, ID. That lets a
// caller switch target by changing only the method, and it is worth keeping when one is added.
void TolvaneIAPSDK::shareApp(std::string_view stext, std::string_view img, std::string_view sname,
                             std::string_view sid) {
  Call("shareApp", {std::string(stext), std::string(img), std::string(sname), std::string(sid)});
}
void TolvaneIAPSDK::shareAppAllUrl(std::string_view stext, std::string_view img, std::string_view sname,
                                   std::string_view sid) {
  Call("shareAppAllUrl", {std::string(stext), std::string(img), std::string(sname), std::string(sid)});
}
void TolvaneIAPSDK::shareAppFacebook(std::string_view stext, std::string_view img, std::string_view sname,
                                     std::string_view sid) {
  Call("shareAppFacebook", {std::string(stext), std::string(img), std::string(sname), std::string(sid)});
}
void TolvaneIAPSDK::shareAppTwitter(std::string_view stext, std::string_view img, std::string_view sname,
                                    std::string_view sid) {
  Call("shareAppTwitter", {std::string(stext), std::string(img), std::string(sname), std::string(sid)});
}
void TolvaneIAPSDK::shareAppInstagram(std::string_view stext, std::string_view img, std::string_view sname,
                                      std::string_view sid) {
  Call("shareAppInstagram", {std::string(stext), std::string(img), std::string(sname), std::string(sid)});
}
void TolvaneIAPSDK::faceBook(std::string_view sName, std::string_view sID) {
  Call("faceBook", {std::string(sName), std::string(sID)});
}
void TolvaneIAPSDK::instagram(std::string_view sName) { Call("instagram", {std::string(sName)}); }
void TolvaneIAPSDK::twitter(std::string_view sName) { Call("twitter", {std::string(sName)}); }
std::string TolvaneIAPSDK::getEmailBody() { return CallString("getEmailBody"); }

// Consent, loading view, test hooks and other

int TolvaneIAPSDK::getIsGDPROK() { return CallInt("getIsGDPROK"); }
// The result is an int and is forwarded as given, with no mapping to yes or no here. getIsGDPROK
// likewise returns the plug-in's int unchanged.
void TolvaneIAPSDK::setGDPRResult(int nResult) { Call("setGDPRResult", {int32_t(nResult)}); }
void TolvaneIAPSDK::setIsNewUser(int newUser) { Call("setIsNewUser", {int32_t(newUser)}); }
void TolvaneIAPSDK::addFilterCountry(std::string_view country) { Call("addFilterCountry", {std::string(country)}); }
void TolvaneIAPSDK::removeFilterCountry(std::string_view country) {
  Call("removeFilterCountry", {std::string(country)});
}
// Sent as a Java-style boolean, unlike setIsNewUser and the banner flags, which are ints. Turning
// it into an int32_t would change the argument type the plug-in call is made with.
void TolvaneIAPSDK::setIsUseLoadingView(bool isUse) { Call("setIsUseLoadingView", {bool(isUse)}); }
void TolvaneIAPSDK::setLoadingViewText(std::string_view sText) { Call("setLoadingViewText", {std::string(sText)}); }
void TolvaneIAPSDK::setTestFunc2(std::string_view pTestData) { Call("setTestFunc2", {std::string(pTestData)}); }

}  // namespace TolvaneGame::Tools::IAP
