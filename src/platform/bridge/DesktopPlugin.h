#pragma once
// The desktop stand-in for the maker's native plug-in, so the game runs off Android with no
// account or network. It answers every method of the plug-in's catalogue (PluginCatalogue)
// with the neutral value (0, empty text, nothing) except for what the game can see work:
//   network time  the device clock's UTC seconds (`net-time`: auto | off | UTC seconds)
//   ads           interstitials and rewarded videos by placement (PluginAds)
//   consent       the registered consent receiver gets `consent` (default "0") once
//   purchases     `purchase`: success | fail | none | ask; owned products kept for restore
//   records       analytics, attribution, scores, notifications, shares (PluginFiles)
//   pages         e-mail, store and web pages to the open-URL service
//   vibration     a short shake of the window
// Callbacks go only to the receiver and method registered for their id, as messages
// delivered at the start of the next frame. Settings are read when they are used
// (PluginSettings), so a script can change them mid-run. Main thread only.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/PluginAds.h"
#include "platform/bridge/PluginCatalogue.h"
#include "platform/bridge/PluginOverlay.h"

namespace platform {

class DesktopPlugin : public AndroidClasses {
 public:
  // In a window ads and purchases ask the player; headless they answer by themselves.
  explicit DesktopPlugin(bool windowed = false);

  JavaResult CallStatic(std::string_view classPath, std::string_view method, const JavaArgs& args,
                        JavaResultKind kind) override;
  void OnFrame(const FrameClock& clock) override;

  // The card to draw over the game (windowed only), and the player's choice on it.
  std::optional<PluginOverlay> Overlay() const;
  void Press(std::string_view button);
  // Seconds of window shake left after a vibration.
  double ShakeSecondsLeft() const;

  // Plug-in callback ids this stand-in raises besides the ads'.
  static constexpr int kFetchPrice = 1, kPurchase = 2, kConsent = 68;

 private:
  using Handler = JavaResult (DesktopPlugin::*)(std::string_view method, const JavaArgs& args);
  static const std::map<std::string_view, Handler>& Handlers();

  double Now() const;
  void Raise(int callbackId, const std::string& payload);

  JavaResult Subscribe(std::string_view, const JavaArgs& args);
  JavaResult InitAds(std::string_view method, const JavaArgs& args);
  JavaResult AdAvailable(std::string_view method, const JavaArgs& args);
  JavaResult ShowAd(std::string_view method, const JavaArgs& args);
  JavaResult Purchase(std::string_view, const JavaArgs& args);
  JavaResult Restore(std::string_view, const JavaArgs&);
  JavaResult DeclareNonConsumable(std::string_view, const JavaArgs& args);
  JavaResult ProductsInfo(std::string_view, const JavaArgs& args);
  JavaResult NetTime(std::string_view, const JavaArgs&);
  JavaResult RecordEvent(std::string_view method, const JavaArgs& args);
  JavaResult SubmitScore(std::string_view method, const JavaArgs& args);
  JavaResult Notify(std::string_view method, const JavaArgs& args);
  JavaResult CancelNotifications(std::string_view method, const JavaArgs& args);
  JavaResult Share(std::string_view method, const JavaArgs& args);
  JavaResult OpenPage(std::string_view method, const JavaArgs& args);
  JavaResult Vibrate(std::string_view, const JavaArgs& args);

  void CompletePurchase(const std::string& product, int itemType, bool success);
  std::set<std::string> Owned() const;

  bool windowed_;
  double now_ = 0;
  std::map<int, std::pair<std::string, std::string>> receivers_;
  bool consentAnswered_ = false;
  PluginAds ads_;
  std::set<std::string> nonConsumables_;
  std::optional<std::pair<std::string, int>> confirming_;  // product, item type
  int orders_ = 0;
  std::string netTimeSetting_;
  double netTimeSince_ = 0;
  double shakeUntil_ = 0;
};

}  // namespace platform
