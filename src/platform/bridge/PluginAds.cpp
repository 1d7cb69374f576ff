/*
 * Runs one ad at a time over a table of placements, each with the time from which it can be shown.
 * Show opens an ad; Tick, once its time is up, or Press, on a matching button, closes it through
 * End, which raises the closing callback. Callers pass in the time, so all calls must use the same
 * clock. Show does not check SpacingAllows; that is left to the caller.
 */
#include "platform/bridge/PluginAds.h"

#include <algorithm>

#include "platform/bridge/PluginSettingValues.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
constexpr double kDefaultLoadSeconds = 1;
constexpr double kDefaultAdSeconds = 3;

// A malformed setting falls back to "1", so only an explicit "0" turns the kind off.
bool KindEnabled(PluginAds::Kind kind) {
  const char* key = kind == PluginAds::Kind::Video ? "video-ready" : "interstitial-ready";
  return SettingChoice(key, {"0", "1"}, "1") == "1";
}
}  // namespace

// Loading a known name again replaces its kind and restarts its wait: at 10 with the default
// second, it is ready from 11.
void PluginAds::Load(Kind kind, const std::vector<std::string>& placements, double now) {
  const double ready = now + SettingSeconds("load-seconds", kDefaultLoadSeconds);
  for (const auto& name : placements) placements_[name] = Placement{kind, ready};
}

// While an ad is up nothing is ready, of either kind. A name loaded as the other kind is not ready
// either.
bool PluginAds::Ready(Kind kind, std::string_view placement, double now) const {
  if (showing_ || !KindEnabled(kind)) return false;
  if (placement.empty()) return FirstReady(kind, now).has_value();
  auto it = placements_.find(placement);
  return it != placements_.end() && it->second.kind == kind && now >= it->second.readyAt;
}

// The map is sorted by name, so the first ready name in that order wins, not the one that has
// waited longest.
std::optional<std::string> PluginAds::FirstReady(Kind kind, double now) const {
  for (const auto& [name, p] : placements_)
    if (p.kind == kind && now >= p.readyAt) return name;
  return std::nullopt;
}

// Passes before the first interstitial. After one opened at 100, a spacing of 30 passes again from
// 130.
bool PluginAds::SpacingAllows(int seconds, double now) const {
  return !lastInterstitialAt_ || now - *lastInterstitialAt_ >= seconds;
}

std::optional<std::string> PluginAds::Show(Kind kind, std::string_view placement, double now) {
  std::optional<std::string> shown;
  if (Ready(kind, placement, now)) shown = placement.empty() ? FirstReady(kind, now) : std::string(placement);
  if (!shown) {
    Log::Info("Desktop plug-in: no ad ready for \"" + std::string(placement) + "\"");
    // A video refused because another ad is up raises nothing, so the callback cannot be taken for
    // the running ad's result.
    if (kind == Kind::Video && !showing_) notify_(kRewardInterrupt, std::string(placement));
    return std::nullopt;
  }
  const double length = SettingSeconds("ad-seconds", kDefaultAdSeconds);
  // Set before the callback below, so a receiver that asks at once already finds no ad ready.
  showing_ = Showing{kind, *shown, now + length, length};
  if (kind == Kind::Interstitial) {
    lastInterstitialAt_ = now;
    notify_(kAdShow, "");
  }
  return shown;
}

std::string PluginAds::VideoOutcome() const {
  return SettingChoice("video-outcome", {"finish", "defeat", "ask"}, windowed_ ? "ask" : "finish");
}

void PluginAds::Tick(double now) {
  if (!showing_ || now < showing_->endsAt) return;
  // Sitting through a video to its end is watching it; only "defeat" says otherwise.
  End(showing_->kind == Kind::Interstitial || VideoOutcome() != "defeat", now);
}

// Needs an ad showing. The copy keeps the kind and placement usable after the reset, and the
// callback goes last, when the state is settled.
void PluginAds::End(bool finished, double now) {
  const Showing ended = *showing_;
  showing_.reset();
  placements_[ended.placement].readyAt = now + SettingSeconds("load-seconds", kDefaultLoadSeconds);
  if (ended.kind == Kind::Interstitial) notify_(kAdHide, "");
  else notify_(finished ? kRewardFinished : kRewardInterrupt, ended.placement);
}

std::optional<PluginOverlay> PluginAds::Overlay(double now) const {
  if (!showing_ || !windowed_) return std::nullopt;
  PluginOverlay o;
  const double left = std::max(0.0, showing_->endsAt - now);
  // With a length of 3 and 2 seconds left this is about 0.33; a zero length counts as complete
  // instead of dividing by zero.
  o.progress = showing_->length > 0 ? 1 - left / showing_->length : 1;
  if (showing_->kind == Kind::Interstitial) {
    o.title = "Advertisement";
    o.message = "Placement \"" + showing_->placement + "\"";
    o.buttons = {"Close"};
  } else {
    o.title = "Rewarded video";
    o.message = "Watch to the end for the reward";
    if (VideoOutcome() == "ask") o.buttons = {"Skip"};
  }
  return o;
}

// End empties showing_, but the second test then fails on the button text before it would read it.
void PluginAds::Press(std::string_view button, double now) {
  if (!showing_) return;
  if (button == "Close" && showing_->kind == Kind::Interstitial) End(true, now);
  if (button == "Skip" && showing_->kind == Kind::Video) End(false, now);
}

}  // namespace platform
