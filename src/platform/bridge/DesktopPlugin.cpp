/*
 * Answers the Android plug-in's static calls on the desktop with simulated ads and purchases,
 * local files and opened pages. CallStatic checks method and signature, stamps now_ and picks a
 * handler from a table by name. Handlers report events through Raise, which posts a message to the
 * receiver registered for that callback id, so Subscribe has to come first or the event is
 * dropped. Purchases, scores, notifications and event records go to files through PluginFiles. In
 * a window, Overlay and Press carry the purchase question and the ads' own overlay.
 */
#include "platform/bridge/DesktopPlugin.h"

#include <charconv>
#include <cmath>

#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginFiles.h"
#include "platform/bridge/PluginSettingValues.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/bridge/UrlOpener.h"
#include "platform/core/Engine.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/log/Log.h"
#include "platform/time/DeviceClock.h"

namespace platform {

namespace {
// Purchase and price replies are pieces joined by this, as the device plug-in sends them.
constexpr std::string_view kPieces = ":::::";
constexpr double kShakeSeconds = 0.3;
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";

// Arguments were checked against the method's signature before any handler runs.
std::string Str(const JavaArgs& a, size_t i) {
  // An argument that holds no string, such as JavaNull, reads as an empty string; Int and List
  // throw std::bad_variant_access on a wrong type instead.
  const auto* s = std::get_if<std::string>(&a[i]);
  return s ? *s : std::string();
}
int32_t Int(const JavaArgs& a, size_t i) { return std::get<int32_t>(a[i]); }
const std::vector<std::string>& List(const JavaArgs& a, size_t i) { return std::get<std::vector<std::string>>(a[i]); }

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (auto p : pieces) {
    // The pieces "gem", "USD" and "0.99" become gem:::::USD:::::0.99.
    if (!out.empty()) out += kPieces;
    out += p;
  }
  return out;
}

// The kind has to match the one asked for, or JavaClass would reject the answer with a
// JavaException.
JavaResult Neutral(JavaResultKind kind) {
  switch (kind) {
    case JavaResultKind::Int: return int32_t{0};
    case JavaResultKind::Long: return int64_t{0};
    case JavaResultKind::String: return std::string();
    case JavaResultKind::Void: break;
  }
  return std::monostate{};
}

void CheckSignature(const NativeMethod& m, const JavaArgs& args, JavaResultKind kind) {
  std::string sent;
  // One letter per argument, in order, makes a string that must equal the declared one exactly.
  // The result kind must match as well, just as JNI finds a method by its argument and return
  // types together.
  for (const auto& a : args) sent += SignatureLetter(a);
  if (sent != m.args || kind != m.result)
    throw JavaException("no method " + std::string(m.name) + " with arguments (" + sent + ") of that result kind");
}

template <class Pred>
nlohmann::ordered_json Without(const nlohmann::ordered_json& list, Pred drop) {
  auto kept = nlohmann::ordered_json::array();
  for (const auto& item : list)
    if (!drop(item)) kept.push_back(item);
  return kept;
}

nlohmann::ordered_json Entry(std::string_view method, const JavaArgs& args) {
  nlohmann::ordered_json e;
  e["op"] = method;
  e["args"] = ToJson(args);
  return e;
}
}  // namespace

DesktopPlugin::DesktopPlugin(bool windowed)
    : windowed_(windowed), ads_(windowed, [this](int id, const std::string& payload) { Raise(id, payload); }) {}

const std::map<std::string_view, DesktopPlugin::Handler>& DesktopPlugin::Handlers() {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program. Many names share one handler, which is given the name and reads the variant out
  // of it.
  static const std::map<std::string_view, Handler> handlers = [] {
    std::map<std::string_view, Handler> h;
    h["subscribeHostCallBackFunctions"] = &DesktopPlugin::Subscribe;
    for (auto m : {"initIntersitialWithPlacement", "initIntersitialWithAny", "initRewardVideoWithPlacement",
                   "initRewardVideoWithAny"})
      h[m] = &DesktopPlugin::InitAds;
    for (auto m : {"isBigAdAvailable", "isBigAdAvailableWithAny", "isBigAdAvailableWithAnyInterval",
                   "isBigAdAvailableWithPlacement", "isBigAdAvailableWithPlacementInterval",
                   "ifSucFetchIncentivizedVideo", "ifSucFetchIncentivizedVideoWithAny",
                   "ifSucFetchIncentivizedVideoWithPlacement"})
      h[m] = &DesktopPlugin::AdAvailable;
    for (auto m : {"showBigAd", "showBigAdWithAny", "showBigAdWithAnyInterval", "showBigAdWithPlacement",
                   "showBigAdWithPlacementInterval", "showIncentivizedVideo", "showIncentivizedVideoWithAny",
                   "showIncentivizedVideoWithPlacement"})
      h[m] = &DesktopPlugin::ShowAd;
    h["purchase"] = &DesktopPlugin::Purchase;
    h["restorePurchase"] = &DesktopPlugin::Restore;
    h["declareNoneConsumableProducts"] = &DesktopPlugin::DeclareNonConsumable;
    h["getAllProductsInfo"] = h["getAllProductsInfoNew"] = &DesktopPlugin::ProductsInfo;
    h["getNetUTCTimeSec"] = h["getRealNetUTCTimeSec"] = &DesktopPlugin::NetTime;
    for (auto m : {"gameAnalyticsEvent", "gameAnalyticsMissionBegin", "gameAnalyticsMissionComplete",
                   "gameAnalyticsMissionFailed", "gameAnalyticsChargeSuccess", "firebaseEvent",
                   "firebaseSetUserProperty", "tenjinEvent", "tenjinEventWithValue", "appsFlyerEvent",
                   "appsFlyerMissionBegin", "appsFlyerMissionComplete", "appsFlyerMissionFailed", "oneLink",
                   "mixPanelEvent", "mixPanelSetPeopleProperty", "mixPanelSetPeoplePropertyDouble",
                   "mixPanelRegisterSuperProperty", "mixPanelRegisterSuperPropertyOnce", "TGAEvent",
                   "setTGAEventPublicProperties", "setTGAUserProperties", "setTGAUserPropertiesOnce",
                   "addTGAUserProperties", "FacebookEvent", "addDayCompleteLevel", "sendLevelEventToFB",
                   "sendAdEventToFB", "setGDPRResult", "dianZan"})
      h[m] = &DesktopPlugin::RecordEvent;
    for (auto m : {"submitScoreToCatagory", "submitFireBaseScore", "facebookSubmitScore"})
      h[m] = &DesktopPlugin::SubmitScore;
    for (auto m : {"startNotification", "startNotification_1", "startNotification_2", "startNotification_3"})
      h[m] = &DesktopPlugin::Notify;
    h["cancelAllNotifications"] = h["cancelNotificationById"] = &DesktopPlugin::CancelNotifications;
    for (auto m : {"shareApp", "shareAppAllUrl", "shareAppFacebook", "shareAppTwitter", "shareAppInstagram"})
      h[m] = &DesktopPlugin::Share;
    for (auto m : {"showRateApp", "openStoreApp", "openUrl"}) h[m] = &DesktopPlugin::OpenPage;
    h["vibrate"] = &DesktopPlugin::Vibrate;
    return h;
  }();
  return handlers;
}

JavaResult DesktopPlugin::CallStatic(std::string_view classPath, std::string_view method, const JavaArgs& args,
                                     JavaResultKind kind) {
  // Replies are messages; make sure this engine delivers them.
  if (Engine::HasCurrent()) Engine::Current().System<BridgeSystem>();
  // Any class path other than the ad plug-in's is looked up among the activity's methods.
  const NativeMethod* m = FindMethod(classPath == kAdPluginClass ? PluginMethods() : ActivityMethods(), method);
  if (!m) throw JavaException("no method " + std::string(method) + " on class " + std::string(classPath));
  CheckSignature(*m, args, kind);
  // Handlers use this one stamp, so everything in a call happens at the same moment.
  now_ = Now();
  const auto& handlers = Handlers();
  auto it = handlers.find(m->name);
  // The method is declared but has no desktop effect; the caller still gets a value of the right
  // kind.
  if (it == handlers.end()) return Neutral(kind);
  return (this->*(it->second))(m->name, args);
}

// Without an engine, time stands still at the last stamp.
double DesktopPlugin::Now() const { return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime() : now_; }

void DesktopPlugin::OnFrame(const FrameClock& clock) {
  now_ = clock.unscaledTime();
  ads_.Tick(now_);
}

void DesktopPlugin::Raise(int callbackId, const std::string& payload) {
  auto it = receivers_.find(callbackId);
  if (it == receivers_.end()) return;  // nobody asked to hear about it
  NativeMessages::Post({it->second.first, it->second.second, payload});
}

JavaResult DesktopPlugin::Subscribe(std::string_view, const JavaArgs& args) {
  const int id = Int(args, 0);
  // The receiver is stored before the consent answer is raised, since Raise drops events that have
  // no receiver. A later subscription replaces the receiver.
  receivers_[id] = {Str(args, 1), Str(args, 2)};
  // Consent is answered once, at the first subscription to it; subscribing again brings no second
  // answer.
  if (id == kConsent && !consentAnswered_) {
    consentAnswered_ = true;
    Raise(kConsent, PluginSettings::Instance().Get("consent", "0"));
  }
  return {};
}

// ---- ads ----

JavaResult DesktopPlugin::InitAds(std::string_view method, const JavaArgs& args) {
  // The name decides both choices: initRewardVideoWithAny loads a video for the single placement
  // "any", while initIntersitialWithPlacement loads interstitials for the list in argument 0.
  const auto kind = method.starts_with("initReward") ? PluginAds::Kind::Video : PluginAds::Kind::Interstitial;
  if (method.ends_with("WithAny")) ads_.Load(kind, {"any"}, now_);
  else ads_.Load(kind, List(args, 0), now_);
  return {};
}

JavaResult DesktopPlugin::AdAvailable(std::string_view method, const JavaArgs& args) {
  const auto kind = method.starts_with("ifSuc") ? PluginAds::Kind::Video : PluginAds::Kind::Interstitial;
  const bool byPlacement = method.find("WithPlacement") != std::string_view::npos;
  bool ready = ads_.Ready(kind, byPlacement ? Str(args, 0) : "", now_);
  // The interval follows the placement when there is one: it is argument 1 for
  // isBigAdAvailableWithPlacementInterval and argument 0 for isBigAdAvailableWithAnyInterval.
  if (method.ends_with("Interval")) ready = ready && ads_.SpacingAllows(Int(args, byPlacement ? 1 : 0), now_);
  return int32_t{ready ? 1 : 0};
}

JavaResult DesktopPlugin::ShowAd(std::string_view method, const JavaArgs& args) {
  const auto kind = method.starts_with("showIncentivized") ? PluginAds::Kind::Video : PluginAds::Kind::Interstitial;
  const bool byPlacement = method.find("WithPlacement") != std::string_view::npos;
  const std::string placement = byPlacement ? Str(args, 0) : "";
  std::optional<std::string> shown;
  // When the spacing forbids an ad, Show is not called and shown stays empty.
  if (!method.ends_with("Interval") || ads_.SpacingAllows(Int(args, byPlacement ? 1 : 0), now_))
    shown = ads_.Show(kind, placement, now_);
  // Covers showBigAdWithAny with and without an interval, which answer with the string Show
  // returned, or an empty one when nothing was shown. The other show methods give no value.
  if (method.starts_with("showBigAdWithAny")) return shown.value_or("");
  return {};
}

std::optional<PluginOverlay> DesktopPlugin::Overlay() const {
  // An open purchase question hides any ad overlay; Press checks in the same order, so a button
  // goes to what is on screen.
  if (confirming_ && windowed_)
    return PluginOverlay{"Purchase", "Buy \"" + confirming_->first + "\"?", -1, {"Buy", "Cancel"}};
  return ads_.Overlay(Now());
}

void DesktopPlugin::Press(std::string_view button) {
  if (confirming_) {
    // The question is cleared before the purchase completes, so a new one can be asked. Any button
    // other than Buy counts as a refusal.
    const auto [product, type] = *std::exchange(confirming_, std::nullopt);
    CompletePurchase(product, type, button == "Buy");
    return;
  }
  ads_.Press(button, Now());
}

// ---- purchases ----

std::set<std::string> DesktopPlugin::Owned() const {
  std::set<std::string> owned;
  for (const auto& p : PluginFiles::Read("purchases.json", nlohmann::ordered_json::array()))
    if (p.is_string()) owned.insert(p.get<std::string>());
  return owned;
}

JavaResult DesktopPlugin::Purchase(std::string_view, const JavaArgs& args) {
  const std::string product = Str(args, 0);
  const std::string answer =
      SettingChoice("purchase", {"success", "fail", "none", "ask"}, windowed_ ? "ask" : "success");
  if (answer == "none") return {};
  if (answer == "ask" && windowed_) {
    // One question stands at a time; a further purchase leaves the open one unchanged.
    if (!confirming_) confirming_ = {product, Int(args, 1)};
    return {};
  }
  CompletePurchase(product, Int(args, 1), answer != "fail");
  return {};
}

void DesktopPlugin::CompletePurchase(const std::string& product, int itemType, bool success) {
  // Failures are counted too, so each reply sent from here has its own order number.
  ++orders_;
  // Items of type 0 and those declared non-consumable are remembered as owned; other items are
  // only reported. The file is written only when the product is new to the set.
  if (success && (itemType == 0 || nonConsumables_.contains(product))) {
    auto owned = Owned();
    if (owned.insert(product).second) PluginFiles::Write("purchases.json", owned);
  }
  // A successful purchase of gem with orders_ at 3 sends gem, 1, 0, DESKTOP.3, desktop-token-gem
  // and desktop-unsigned, joined by kPieces.
  Raise(kPurchase, Join({product, success ? "1" : "0", "0", "DESKTOP." + std::to_string(orders_),
                         "desktop-token-" + product, "desktop-unsigned"}));
}

JavaResult DesktopPlugin::Restore(std::string_view, const JavaArgs&) {
  // Each owned product gets a message of its own, with 1 as the third piece where a fresh purchase
  // has 0. With nothing owned, no message is sent.
  for (const auto& product : Owned())
    Raise(kPurchase, Join({product, "1", "1", "DESKTOP.restored", "desktop-token-" + product, "desktop-unsigned"}));
  return {};
}

JavaResult DesktopPlugin::DeclareNonConsumable(std::string_view, const JavaArgs& args) {
  // Kept in memory only, and looked up when a purchase completes, so a product must be declared
  // before that to be remembered as owned.
  for (const auto& p : List(args, 0)) nonConsumables_.insert(p);
  return {};
}

JavaResult DesktopPlugin::ProductsInfo(std::string_view, const JavaArgs& args) {
  // The product lists sit at even positions and the arguments between them are skipped: of four
  // arguments, 0 and 2 are read. Each product gets the same price reply.
  for (size_t i = 0; i < args.size(); i += 2)
    for (const auto& p : List(args, i)) Raise(kFetchPrice, Join({p, "USD", "0.99", "1"}));
  return {};
}

// ---- time ----

JavaResult DesktopPlugin::NetTime(std::string_view, const JavaArgs&) {
  const std::string setting = PluginSettings::Instance().Get("net-time", "auto");
  if (setting == "off") return int64_t{0};
  int64_t start = 0;
  const auto [end, ec] = std::from_chars(setting.data(), setting.data() + setting.size(), start);
  // The whole text must be a number: for 12x the parse stops before the x, so the setting is
  // logged as wrong and the device clock answers.
  if (setting == "auto" || ec != std::errc() || end != setting.data() + setting.size()) {
    if (setting != "auto") Log::Error("Desktop plug-in: net-time \"" + setting + "\" is not auto, off or seconds");
    return DeviceClock::Current().UtcNow().ToUnixSeconds();
  }
  // A fixed start runs on with game time from the moment it was first read.
  if (setting != netTimeSetting_) {
    netTimeSetting_ = setting;
    netTimeSince_ = now_;
  }
  // With a start of 1000 first read at 5.0 seconds, a call at 8.7 gives 1000 + floor(3.7) = 1003.
  return start + static_cast<int64_t>(std::floor(now_ - netTimeSince_));
}

// ---- records ----

JavaResult DesktopPlugin::RecordEvent(std::string_view method, const JavaArgs& args) {
  // Name and arguments are captured by value, so the entry can still be built after this call has
  // returned.
  PluginFiles::AppendLine("events.jsonl", [op = std::string(method), args] { return Entry(op, args); });
  return {};
}

JavaResult DesktopPlugin::SubmitScore(std::string_view method, const JavaArgs& args) {
  // submitScoreToCatagory(score, board); submitFireBaseScore(game, score); facebook has one board.
  const bool gameFirst = method == "submitFireBaseScore";
  const int32_t score = Int(args, gameFirst ? 1 : 0);
  const std::string board = gameFirst ? Str(args, 0) : method == "submitScoreToCatagory" ? Str(args, 1) : "facebook";
  auto scores = PluginFiles::Read("scores.json", nlohmann::ordered_json::object());
  // The two branches differ in kind, so old is a copy and not a reference into scores; it does not
  // change when the board is assigned below.
  const auto& old = scores.contains(board) ? scores[board] : nlohmann::ordered_json();
  // After a best of 50, a score of 30 stores best 50 and last 30. A board with no earlier object
  // takes the score for both.
  const int32_t best = old.is_object() ? std::max(old.value("best", score), score) : score;
  scores[board] = {{"best", best}, {"last", score}};
  PluginFiles::Write("scores.json", scores);
  return {};
}

// The scheduled notifications' file is rewritten by the file writer, in order: a first launch
// schedules four in its first frame.
JavaResult DesktopPlugin::Notify(std::string_view method, const JavaArgs& args) {
  nlohmann::ordered_json n;
  n["op"] = method;
  n["id"] = Int(args, 0);
  n["day"] = Int(args, 1);
  n["hour"] = Int(args, 2);
  n["minute"] = Int(args, 3);
  n["title"] = Str(args, 4);
  n["text"] = Str(args, 5);
  // The arguments are read before this point, because the task may run after the call returns.
  // Reading and writing the file inside one task keeps a quick second schedule from overwriting
  // the first with an old list. A slot is method and id together, so the same id under
  // startNotification_1 and startNotification_2 makes two entries.
  BackgroundWrites::Post([method = std::string(method), n = std::move(n)]() mutable {
    auto all = PluginFiles::Read("notifications.json", nlohmann::ordered_json::array());
    // Scheduling the same slot again replaces it, as the device's alarm would be.
    all = Without(all, [&](const auto& old) { return !old.is_object() || (old.value("op", "") == method && old.value("id", 0) == n["id"]); });
    // Moved only now, since the filter above still reads n["id"].
    all.push_back(std::move(n));
    PluginFiles::Write("notifications.json", all);
  });
  return {};
}

JavaResult DesktopPlugin::CancelNotifications(std::string_view method, const JavaArgs& args) {
  const bool everyOne = method == "cancelAllNotifications";
  const int id = everyOne ? 0 : Int(args, 0);
  // Goes through the same queue as Notify, so a cancel also finds notifications whose write was
  // still pending.
  BackgroundWrites::Post([everyOne, id] {
    auto all = PluginFiles::Read("notifications.json", nlohmann::ordered_json::array());
    if (everyOne) all.clear();
    else all = Without(all, [&](const auto& n) { return !n.is_object() || n.value("id", 0) == id; });
    PluginFiles::Write("notifications.json", all);
  });
  return {};
}

JavaResult DesktopPlugin::Share(std::string_view method, const JavaArgs& args) {
  nlohmann::ordered_json share;
  share["op"] = method;
  share["text"] = Str(args, 0);
  share["image"] = Str(args, 1);
  share["name"] = Str(args, 2);
  share["id"] = Str(args, 3);
  // Written without reading earlier shares, so the data handed over holds this one alone.
  PluginFiles::Write("share.json", share);
  return {};
}

JavaResult DesktopPlugin::OpenPage(std::string_view method, const JavaArgs& args) {
  if (method == "openUrl") {
    UrlOpener::Open(Str(args, 0));
    return {};
  }
  // A rating request leaves an event record as well, then opens the store page just as
  // openStoreApp does.
  if (method == "showRateApp")
    PluginFiles::AppendLine("events.jsonl", [op = std::string(method), args] { return Entry(op, args); });
  // The argument is escaped because it becomes the value of the id parameter.
  UrlOpener::Open(std::string(kStorePage) + UrlEscape(Str(args, 0)));
  return {};
}

JavaResult DesktopPlugin::Vibrate(std::string_view, const JavaArgs&) {
  // A second call moves the end on instead of adding to it: calls at 10.0 and 10.2 shake until
  // 10.5.
  shakeUntil_ = now_ + kShakeSeconds;
  return {};
}

// For a shake ending at 10.3 this gives 0.2 at 10.1, and 0 once the end has passed.
double DesktopPlugin::ShakeSecondsLeft() const { return std::max(0.0, shakeUntil_ - Now()); }

}  // namespace platform
