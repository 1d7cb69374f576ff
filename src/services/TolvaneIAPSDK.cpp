/*
 * Registers the game's callback handlers with the Android plug-in and opens a few pages. The
 * setters pair callback numbers with handler names and give them to Register, which sends them one
 * at a time through subscribeHostCallBackFunctions to the plug-in's static method of that name.
 * The Call helpers reach the plug-in through Plugin, whose class handle is built on first use and
 * then kept. Registrations and page openers run inside Wrapped, so a std::exception is logged and
 * the caller sees no failure; the Call helpers and class getters let it through.
 */
#include "services/TolvaneIAPSDK.h"

#include <exception>
#include <stdexcept>

#include "platform/bridge/PluginCatalogue.h"
#include "platform/bridge/UrlOpener.h"
#include "platform/log/Log.h"

namespace TolvaneGame::Tools::IAP {

namespace {
// Runs the body at once and turns a std::exception into one log line, such as "Error when
// TolvaneIAPSDK.emailTo:" followed by what(). The steps left in the body are skipped, and the
// caller carries on. Something thrown that does not derive from std::exception still passes
// through.
template <class Body>
void Wrapped(std::string_view name, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    platform::Log::Error("Error when TolvaneIAPSDK." + std::string(name) + ":" + e.what());
  }
}
}  // namespace

// ---- handles ----

platform::JavaClass* TolvaneIAPSDK::getAndroidJavaClass() {
  // The engine's Android classes answer everywhere: the JVM on a device, the desktop
  // stand-in elsewhere.
  if (!androidClass) androidClass.emplace(std::string(platform::kAdPluginClass));
  return &*androidClass;
}

platform::JavaClass* TolvaneIAPSDK::getAndroidActivityJavaClass() {
  if (!androidActivityClass) androidActivityClass.emplace(std::string(ProductSettings::HostActivityClass));
  return &*androidActivityClass;
}

// Keeps the null check in one place, so the Call helpers below can use the reference without
// testing it.
const platform::JavaClass& TolvaneIAPSDK::Plugin() {
  platform::JavaClass* plugin = getAndroidJavaClass();
  if (!plugin) throw std::runtime_error("the native plug-in is not available");
  return *plugin;
}

// Call and its typed variants catch nothing themselves, so a caller that must not see an exception
// runs them inside Wrapped, as subscribeHostCallBackFunctions does.
void TolvaneIAPSDK::Call(std::string_view method, const platform::JavaArgs& args) { Plugin().CallStatic(method, args); }
int TolvaneIAPSDK::CallInt(std::string_view method, const platform::JavaArgs& args) {
  return Plugin().CallStaticInt(method, args);
}
int64_t TolvaneIAPSDK::CallLong(std::string_view method, const platform::JavaArgs& args) {
  return Plugin().CallStaticLong(method, args);
}
std::string TolvaneIAPSDK::CallString(std::string_view method, const platform::JavaArgs& args) {
  return Plugin().CallStaticString(method, args);
}
// Asks for an int and takes only 1 as true, so 0, 2 and -1 all read as false.
bool TolvaneIAPSDK::CallBool(std::string_view method, const platform::JavaArgs& args) {
  return CallInt(method, args) == 1;
}

// Copies a C array of strings. A null array or a count of 0 or less gives an empty vector, and a
// null element becomes "" so the rest keep their positions: {"a", null, "b"} with count 3 gives
// "a", "", "b". The count must not exceed the array's real length, which cannot be checked here.
std::vector<std::string> TolvaneIAPSDK::Strings(const char* const* items, int count) {
  std::vector<std::string> out;
  for (int i = 0; items && i < count; ++i) out.emplace_back(items[i] ? items[i] : "");
  return out;
}

// ---- registration ----

void TolvaneIAPSDK::subscribeHostCallBackFunctions(int callbackindex, std::string_view objName,
                                                   std::string_view metholdname) {
  // Has a Wrapped of its own, so a failed call to the plug-in is logged here under this name and
  // does not reach Register, whose loop then goes on to the next handler. It returns nothing, so
  // neither Register nor the setters can tell that a registration failed.
  Wrapped("subscribeHostCallBackFunctions", [&] {
    Call("subscribeHostCallBackFunctions", {int32_t(callbackindex), std::string(objName), std::string(metholdname)});
  });
}

// The list holds pointers to the callers' handlers, not copies. That works because Wrapped runs
// its body before Register returns, so the handlers are still alive; the body must not be stored
// or run later.
void TolvaneIAPSDK::Register(std::string_view operation, std::string_view objName,
                             std::initializer_list<std::pair<int, const HandlerName*>> handlers) {
  Wrapped(operation, [&] {
    for (const auto& [id, handler] : handlers) {
      // A missing handler ends the loop, and what was sent before it stays registered. If
      // setPushADCallBackEx gets close and click but no show, the plug-in is sent close only: show
      // throws, and click is never reached. The log line names the setter from `operation` and the
      // callback by its number.
      if (!*handler) throw std::invalid_argument("handler for callback " + std::to_string(id) + " is missing");
      subscribeHostCallBackFunctions(id, objName, **handler);
    }
  });
}

// The HandlerName arguments share one type, so the compiler cannot notice two that were swapped.
// The push ad setters take close first, then show, then click; check this order at each call.
void TolvaneIAPSDK::setPushADCallBack(std::string_view objName, const HandlerName& close, const HandlerName& show) {
  Register("setPushADCallBack", objName,
           {{CALLBACK_TYPE_PUSHADS_CLOSED, &close}, {CALLBACK_TYPE_PUSHADS_START, &show}});
}
void TolvaneIAPSDK::setPushADCallBackEx(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                        const HandlerName& click) {
  Register("setPushADCallBackEx", objName,
           {{CALLBACK_TYPE_PUSHADS_CLOSED, &close},
            {CALLBACK_TYPE_PUSHADS_START, &show},
            {CALLBACK_TYPE_PUSHADS_ClICK, &click}});
}
// Start and click go under the _NAME constants here, but close uses the same constant as in the
// two setters above, so all three send a close handler for the same callback.
void TolvaneIAPSDK::setPushADCallBackName(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                          const HandlerName& click) {
  Register("setPushADCallBackName", objName,
           {{CALLBACK_TYPE_PUSHADS_CLOSED, &close},
            {CALLBACK_TYPE_PUSHADS_START_NAME, &show},
            {CALLBACK_TYPE_PUSHADS_ClICK_NAME, &click}});
}
void TolvaneIAPSDK::setPushADVideoCallBack(std::string_view objName, const HandlerName& close, const HandlerName& show,
                                           const HandlerName& click) {
  Register("setPushADVideoCallBack", objName,
           {{CALLBACK_TYPE_PUSHADVIDEOS_CLOSED, &close},
            {CALLBACK_TYPE_PUSHADVIDEOS_START, &show},
            {CALLBACK_TYPE_PUSHADVIDEOS_ClICK, &click}});
}
void TolvaneIAPSDK::setPushADVideoCallBackName(std::string_view objName, const HandlerName& close,
                                               const HandlerName& show, const HandlerName& click) {
  Register("setPushADVideoCallBackName", objName,
           {{CALLBACK_TYPE_PUSHADVIDEOS_CLOSED, &close},
            {CALLBACK_TYPE_PUSHADVIDEOS_START_NAME, &show},
            {CALLBACK_TYPE_PUSHADVIDEOS_ClICK_NAME, &click}});
}
void TolvaneIAPSDK::setLocalVideoCallBackName(std::string_view objName, const HandlerName& close) {
  Register("setLocalVideoCallBackName", objName, {{CALLBACK_TYPE_LOCALVIDEOS_CLOSED, &close}});
}
void TolvaneIAPSDK::setBannerShowCallBack(std::string_view objName, const HandlerName& show) {
  // Written outside Wrapped and before Register, so the line appears even when the registration
  // then fails. The object name follows without a space: "Shop" gives "enter
  // setBannerShowCallBackShop".
  platform::Log::Info("enter setBannerShowCallBack" + std::string(objName));
  Register("setBannerShowCallBack", objName, {{CALLBACK_TYPE_BANNER_SHOW, &show}});
}
void TolvaneIAPSDK::setAdShowAndHideCallBack(std::string_view objName, const HandlerName& show,
                                             const HandlerName& close) {
  platform::Log::Info("enter setAdShowAndHideCallBack" + std::string(objName));
  Register("setAdShowAndHideCallBack", objName, {{CALLBACK_TYPE_ADS_SHOW, &show}, {CALLBACK_TYPE_ADS_HIDE, &close}});
}
// Covers all that setAdShowAndHideCallBack sends and adds the click, but writes no "enter" line to
// the log. The order is show, close, click, unlike the push ad setters, which start with close.
void TolvaneIAPSDK::setAdShowAndHideCallBackEx(std::string_view objName, const HandlerName& show,
                                               const HandlerName& close, const HandlerName& click) {
  Register("setAdShowAndHideCallBackEx", objName,
           {{CALLBACK_TYPE_ADS_SHOW, &show}, {CALLBACK_TYPE_ADS_HIDE, &close}, {CALLBACK_TYPE_ADS_CLICK, &click}});
}
void TolvaneIAPSDK::setAdFetchCallBack(std::string_view objName, const HandlerName& fetchSuccess,
                                       const HandlerName& fetchFailed) {
  Register("setAdFetchCallBack", objName,
           {{CALLBACK_TYPE_FETCHSUCCESSAD, &fetchSuccess}, {CALLBACK_TYPE_FETCHFAILEDAD, &fetchFailed}});
}
void TolvaneIAPSDK::setAudioCallBack(std::string_view objName, const HandlerName& start, const HandlerName& finish) {
  Register("setAudioCallBack", objName, {{CALLBACK_TYPE_AUDIO_START, &start}, {CALLBACK_TYPE_AUDIO_FINISHED, &finish}});
}
void TolvaneIAPSDK::setIncentivizedVedioCallBack(std::string_view objName, const HandlerName& finished,
                                                 const HandlerName& notFinished) {
  Register("setIncentivizedVedioCallBack", objName,
           {{CALLBACK_TYPE_REWARDADS_FINISHED, &finished}, {CALLBACK_TYPE_REWARDADS_INTERRUPT, &notFinished}});
}
// Click comes before close here, the reverse of the push ad setters, and a swap compiles without
// complaint.
void TolvaneIAPSDK::setAppWallCallBack(std::string_view objName, const HandlerName& click, const HandlerName& close) {
  Register("setAppWallCallBack", objName,
           {{CALLBACK_TYPE_APPWALL_ClICK, &click}, {CALLBACK_TYPE_APPWALL_CLOSE, &close}});
}
void TolvaneIAPSDK::setAppWallExitApplicaitonCallBack(std::string_view objName, const HandlerName& exit) {
  // Its failures have always been logged under the correctly spelt name.
  Register("setAppWallExitApplicationCallBack", objName, {{CALLBACK_TYPE_APPWALL_EXITAPPLICATION, &exit}});
}
// From here through setGSGetGameDataCallBack each setter takes a success and a failed handler, in
// that order, and sends success first. Both have to be given: without success nothing is
// registered, and without failed only success is.
void TolvaneIAPSDK::setFacebookLoginCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed) {
  Register("setFacebookLoginCallBack", objName,
           {{CALLBACK_TYPE_FACEBOOK_LOGINSUCCESS, &success}, {CALLBACK_TYPE_FACEBOOK_LOGINFAILED, &failed}});
}
void TolvaneIAPSDK::setFacebookReqPublishPermissionCallBack(std::string_view objName, const HandlerName& success,
                                                            const HandlerName& failed) {
  Register("setFacebookReqPublishPermissionCallBack", objName,
           {{CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONSUCCESS, &success},
            {CALLBACK_TYPE_FACEBOOK_REQPUBLISHPERMISSIONFAILED, &failed}});
}
void TolvaneIAPSDK::setFacebookSubmitScoreCallBack(std::string_view objName, const HandlerName& success,
                                                   const HandlerName& failed) {
  Register(
      "setFacebookSubmitScoreCallBack", objName,
      {{CALLBACK_TYPE_FACEBOOK_SUBMITSCORESUCCESS, &success}, {CALLBACK_TYPE_FACEBOOK_SUBMITSCOREFAILED, &failed}});
}
void TolvaneIAPSDK::setFacebookGetFriendsScoreCallBack(std::string_view objName, const HandlerName& success,
                                                       const HandlerName& failed) {
  Register("setFacebookGetFriendsScoreCallBack", objName,
           {{CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCORESUCCESS, &success},
            {CALLBACK_TYPE_FACEBOOK_GETFRIENDSSCOREFAILED, &failed}});
}
void TolvaneIAPSDK::setFacebookGetFriendsImageCallBack(std::string_view objName, const HandlerName& success,
                                                       const HandlerName& failed) {
  Register("setFacebookGetFriendsImageCallBack", objName,
           {{CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGESUCCESS, &success},
            {CALLBACK_TYPE_FACEBOOK_GETFRIENDSIMAGEFAILED, &failed}});
}
void TolvaneIAPSDK::setFacebookShareCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed) {
  Register("setFacebookShareCallBack", objName,
           {{CALLBACK_TYPE_FACEBOOK_SHARESUCCESS, &success}, {CALLBACK_TYPE_FACEBOOK_SHAREFAILED, &failed}});
}
void TolvaneIAPSDK::setFacebookInviteCallBack(std::string_view objName, const HandlerName& success,
                                              const HandlerName& failed) {
  Register("setFacebookInviteCallBack", objName,
           {{CALLBACK_TYPE_FACEBOOK_INVITESUCCESS, &success}, {CALLBACK_TYPE_FACEBOOK_INVITEFAILED, &failed}});
}
void TolvaneIAPSDK::setGSLoginCallBack(std::string_view objName, const HandlerName& success,
                                       const HandlerName& failed) {
  Register("setGSLoginCallBack", objName,
           {{CALLBACK_TYPE_GS_LOGINSUCCESS, &success}, {CALLBACK_TYPE_GS_LOGINFAILED, &failed}});
}
void TolvaneIAPSDK::setGSSubmitScoreCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed) {
  Register("setGSSubmitScoreCallBack", objName,
           {{CALLBACK_TYPE_GS_SUBMITSCORESUCCESS, &success}, {CALLBACK_TYPE_GS_SUBMITSCOREFAILED, &failed}});
}
void TolvaneIAPSDK::setGSGetArroundMeScoreCallBack(std::string_view objName, const HandlerName& success,
                                                   const HandlerName& failed) {
  Register(
      "setGSGetArroundMeScoreCallBack", objName,
      {{CALLBACK_TYPE_GS_GETARROUNDMESCORESUCCESS, &success}, {CALLBACK_TYPE_GS_GETARROUNDMESCOREFAILED, &failed}});
}
void TolvaneIAPSDK::setGSChangeNameCallBack(std::string_view objName, const HandlerName& success,
                                            const HandlerName& failed) {
  Register("setGSChangeNameCallBack", objName,
           {{CALLBACK_TYPE_GS_CHANGENAMESUCCESS, &success}, {CALLBACK_TYPE_GS_CHANGENAMEFAILED, &failed}});
}
// Submitting and fetching game data are separate pairs: this setter covers the submit, and
// setGSGetGameDataCallBack has to be called too for the answer to a fetch.
void TolvaneIAPSDK::setGSSubmitGameDataCallBack(std::string_view objName, const HandlerName& success,
                                                const HandlerName& failed) {
  Register("setGSSubmitGameDataCallBack", objName,
           {{CALLBACK_TYPE_GS_SUBMITGAMEDATASUCCESS, &success}, {CALLBACK_TYPE_GS_SUBMITGAMEDATAFAILED, &failed}});
}
void TolvaneIAPSDK::setGSGetGameDataCallBack(std::string_view objName, const HandlerName& success,
                                             const HandlerName& failed) {
  Register("setGSGetGameDataCallBack", objName,
           {{CALLBACK_TYPE_GS_GETGAMEDATASUCCESS, &success}, {CALLBACK_TYPE_GS_GETGAMEDATAFAILED, &failed}});
}
void TolvaneIAPSDK::setBackPressedCallBackName(std::string_view objName, const HandlerName& backPressed) {
  Register("setBackPressedCallBackName", objName, {{CALLBACK_TYPE_BACKPRESSED, &backPressed}});
}
void TolvaneIAPSDK::setNetworkStateChangedCallBack(std::string_view objName, const HandlerName& stateChanged) {
  Register("setNetworkStateChangedCallBack", objName, {{CALLBACK_TYPE_NETWORKSTATECHANGED, &stateChanged}});
}
void TolvaneIAPSDK::setFireBaseGetScoresCallBack(std::string_view objName, const HandlerName& success,
                                                 const HandlerName& failed) {
  Register("setFireBaseGetScoresCallBack", objName,
           {{CALLBACK_TYPE_FIREBASEGETSCORESSUCCESS, &success}, {CALLBACK_TYPE_FIREBASEGETSCORESFAILED, &failed}});
}
// Covers the outcome of the download only. The answer to whether a download is needed has another
// constant, registered by setFireBaseIsNeedDownloadFileCallBack.
void TolvaneIAPSDK::setFireBaseDownloadFileCallBack(std::string_view objName, const HandlerName& success,
                                                    const HandlerName& failed) {
  Register(
      "setFireBaseDownloadFileCallBack", objName,
      {{CALLBACK_TYPE_FIREBASEDOWNLOADFILESUCCESS, &success}, {CALLBACK_TYPE_FIREBASEDOWNLOADFILEFAILED, &failed}});
}
void TolvaneIAPSDK::setFireBaseGetMetaDataCallBack(std::string_view objName, const HandlerName& success,
                                                   const HandlerName& failed) {
  Register("setFireBaseGetMetaDataCallBack", objName,
           {{CALLBACK_TYPE_FIREBASEGETMATADATASUCCESS, &success}, {CALLBACK_TYPE_FIREBASEGETMATADATAFAILED, &failed}});
}
void TolvaneIAPSDK::setFireBaseIsNeedDownloadFileCallBack(std::string_view objName, const HandlerName& answer) {
  Register("setFireBaseIsNeedDownloadFileCallBack", objName, {{CALLBACK_TYPE_FIREBASEISNEEDDOWNLOADFILE, &answer}});
}
void TolvaneIAPSDK::setFireBaseInfoboxGetUpdateCallBack(std::string_view objName, const HandlerName& success,
                                                        const HandlerName& failed) {
  Register("setFireBaseInfoboxGetUpdateCallBack", objName,
           {{CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATESUCCESS, &success},
            {CALLBACK_TYPE_FIREBASEINFOBOXGETUPDATEFAILED, &failed}});
}
void TolvaneIAPSDK::setFireBaseInfoboxIsNeedUpdateCallBack(std::string_view objName, const HandlerName& answer) {
  Register("setFireBaseInfoboxIsNeedUpdateCallBack", objName, {{CALLBACK_TYPE_FIREBASEINFOBOXISNEEDUPDATE, &answer}});
}
void TolvaneIAPSDK::setSelectAlbumCallBack(std::string_view objName, const HandlerName& success) {
  Register("setSelectAlbumCallBack", objName, {{CALLBACK_TYPE_SELECTALBUMSUCCESS, &success}});
}
void TolvaneIAPSDK::setTenjinDeepLinkCallBack(std::string_view objName, const HandlerName& deepLink) {
  Register("setTenjinDeepLinkCallBack", objName, {{CALLBACK_TYPE_TENJINDEEPLINK, &deepLink}});
}
// Uses CALLBACK_TYPE_NOT_DEFINED as its number, a constant no other setter here sends.
void TolvaneIAPSDK::setTestFuncCallBack(std::string_view objName, const HandlerName& test) {
  Register("setTestFuncCallBack", objName, {{CALLBACK_TYPE_NOT_DEFINED, &test}});
}
// Takes the method name as plain text and wraps it in a local HandlerName, because Register wants
// pointers to HandlerName. The local lives until Register returns, which is as long as the pointer
// is used.
void TolvaneIAPSDK::setShowGDPRDialogCallBack_android(std::string_view objName, std::string_view func_name) {
  const HandlerName handler{std::string(func_name)};
  Register("setShowGDPRDialogCallBack_android", objName, {{CALLBACK_TYPE_SHOWGDPRDIALOG, &handler}});
}
void TolvaneIAPSDK::setGetGameCenterScoresCallBack_android(std::string_view objName, std::string_view func_name) {
  const HandlerName handler{std::string(func_name)};
  Register("setGetGameCenterScoresCallBack_android", objName, {{CALLBACK_TYPE_GETGAMECENTERSCORES, &handler}});
}
void TolvaneIAPSDK::setPurchaseSuccCallBack_android(std::string_view objName, std::string_view purchasefunc_name,
                                                    std::string_view getpricefunc_name) {
  const HandlerName purchase{std::string(purchasefunc_name)};
  const HandlerName price{std::string(getpricefunc_name)};
  // Failures are logged as setPurchaseSuccCallBack, without the _android suffix, so look for the
  // short name in the log.
  Register("setPurchaseSuccCallBack", objName,
           {{CALLBACK_TYPE_PURCHASE, &purchase}, {CALLBACK_TYPE_FETCH_PRICE, &price}});
}
void TolvaneIAPSDK::setShowGDPRDialogCallBack_ios(std::string_view, std::string_view) {}
void TolvaneIAPSDK::setGetGameCenterScoresCallBack_ios(std::string_view, std::string_view) {}
void TolvaneIAPSDK::setPurchaseSuccCallBack_IOS(std::string_view, std::string_view, std::string_view) {}

// ---- pages opened by the bridge itself ----

void TolvaneIAPSDK::OpenEmail(std::string_view address, std::string_view subject, const std::string* body) {
  // Subject and body are escaped, so a space, "&" or "?" in them is not read as part of the URI's
  // syntax; the address goes in as given and must already fit a URI. A null body leaves out the
  // body part, while an empty string still adds FEEDBACK_BODY_CONNECTOR with nothing after it.
  std::string uri = std::string(FEEDBACK_CONTENT_START) + std::string(address);
  uri += std::string(FEEDBACK_CONTENT_CONNECTOR) + platform::UrlEscape(subject);
  if (body) uri += std::string(FEEDBACK_BODY_CONNECTOR) + platform::UrlEscape(*body);
  // Throws instead of returning a flag, so that the Wrapped in each emailTo overload logs the
  // failure.
  if (!platform::UrlOpener::Open(uri)) throw std::runtime_error("cannot open " + uri);
}

void TolvaneIAPSDK::emailTo(std::string_view address, std::string_view subject) {
  Wrapped("emailTo", [&] { OpenEmail(address, subject, nullptr); });
}

// The body comes first, so adding a third argument at the end of a two-argument call shifts the
// meaning of them all: (address, subject) becomes (body, address, subject). With every parameter a
// string_view, the compiler does not notice.
void TolvaneIAPSDK::emailTo(std::string_view body, std::string_view address, std::string_view subject) {
  const std::string text(body);
  Wrapped("emailTo", [&] { OpenEmail(address, subject, &text); });
}

void TolvaneIAPSDK::twitterFollow() {
  Wrapped("twitterFollow", [] {
    // A false from Open is turned into an exception, since that is the only thing Wrapped logs.
    if (!platform::UrlOpener::Open(TWITTER_URL)) throw std::runtime_error("cannot open " + std::string(TWITTER_URL));
  });
}

void TolvaneIAPSDK::showIRate() {
  // Calls no plug-in method directly: the function wanted is passed by name to setTestFunc2.
  Wrapped("showIRate", [] { setTestFunc2(FUNCTION_NAME_IRATE); });
}

}  // namespace TolvaneGame::Tools::IAP
