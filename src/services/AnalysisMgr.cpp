/*
 * Each report runs inside Guarded, which turns a std::exception raised while building, sending or
 * logging an event into an error line. The three reporters differ in the name they build and the
 * channel they call. The info line comes after the send, so a name in the log means the send call
 * returned without throwing.
 */
#include "services/AnalysisMgr.h"

#include <exception>

#include "platform/log/Log.h"
#include "services/TolvaneIAPSDK.h"

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

// Sends through `send`; whatever goes wrong is logged under the operation's name so a
// missing plug-in never stops a game flow.
template <class Send>
void Guarded(std::string_view operation, Send&& send) {
  try {
    send();
  } catch (const std::exception& e) {
    platform::Log::Error("Error when calling AnalysisMgr." + std::string(operation) + ":" + e.what());
  }
}

}  // namespace

AnalysisMgr& AnalysisMgr::Inst() {
  static AnalysisMgr instance;
  return instance;
}

void AnalysisMgr::OnUIEvent(std::string_view pButtonName) {
  Guarded("OnUIEvent", [&] {
    // OnUIEvent("UI:Home_Rank") sends "ButtonClicked:UI:Home_Rank".
    const std::string event = std::string(EVENT_ID_UI) + std::string(SEPERATOR_ENVENT_KEYS) + std::string(pButtonName);
    TolvaneIAPSDK::gameAnalyticsEvent(event);
    platform::Log::Info(event);
  });
}

void AnalysisMgr::OnUIEventNew(std::string_view pButtonName) {
  Guarded("OnUIEventNew", [&] {
    TolvaneIAPSDK::gameAnalyticsEvent(pButtonName);
    platform::Log::Info(pButtonName);
  });
}

void AnalysisMgr::OnUIFBEvent(std::string_view pButtonName) {
  Guarded("OnUIFBEvent", [&] {
    TolvaneIAPSDK::firebaseEvent(pButtonName);
    // "Fb__" marks the second channel in the log only; the event itself goes out without it.
    platform::Log::Info("Fb__" + std::string(pButtonName));
  });
}

void AnalysisMgr::OnAnalysisSDKChargeSucess(std::string_view /*pItemID*/) {
  mChargeRequestItemID.clear();
  mChargeRequestOrderID.clear();
}
