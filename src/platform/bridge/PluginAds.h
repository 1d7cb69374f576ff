#pragma once
// The desktop plug-in's interstitials and rewarded videos. A placement is ready
// `load-seconds` after it was set up or last shown (when `interstitial-ready` /
// `video-ready` is 1); a shown ad lasts `ad-seconds`. Headless the ad simply runs out; in a
// window it is an overlay that the player can close, or for a video skip (not finished) or
// sit through (finished). Times are unscaled game seconds, so a paused game still sees its
// ad end.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/PluginOverlay.h"

namespace platform {

class PluginAds {
 public:
  enum class Kind { Interstitial, Video };
  // Raised with the plug-in's callback id and payload.
  using Notify = std::function<void(int callbackId, const std::string& payload)>;

  PluginAds(bool windowed, Notify notify) : windowed_(windowed), notify_(std::move(notify)) {}

  void Load(Kind kind, const std::vector<std::string>& placements, double now);
  // An empty placement means any placement of the kind.
  bool Ready(Kind kind, std::string_view placement, double now) const;
  // No interstitial for `seconds` after the last one opened.
  bool SpacingAllows(int seconds, double now) const;
  // Shows the placement (any, when empty) if it is ready; returns the placement shown. A
  // video that cannot be shown reports "not finished" at once, as a failed load does.
  std::optional<std::string> Show(Kind kind, std::string_view placement, double now);
  void Tick(double now);

  std::optional<PluginOverlay> Overlay(double now) const;
  void Press(std::string_view button, double now);

  // Plug-in callback ids these ads raise.
  static constexpr int kAdShow = 6, kAdHide = 7, kRewardFinished = 10, kRewardInterrupt = 11;

 private:
  struct Placement {
    Kind kind;
    double readyAt;
  };
  struct Showing {
    Kind kind;
    std::string placement;
    double endsAt;
    double length;
  };
  std::optional<std::string> FirstReady(Kind kind, double now) const;
  void End(bool finished, double now);
  std::string VideoOutcome() const;

  bool windowed_;
  Notify notify_;
  std::map<std::string, Placement, std::less<>> placements_;
  std::optional<Showing> showing_;
  std::optional<double> lastInterstitialAt_;
};

}  // namespace platform
