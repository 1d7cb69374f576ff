/*
 * Passes a video's outcome to the handler the revive screen left in ScreenRoutes, then raises the
 * shop's GetVideoing flag. Both outcomes restart the music only if sound is on, and both carry on
 * when no handler is set. A finished video also saves the config and sends its events, after the
 * handler has run.
 */
#include "services/AwardVedioHelper.h"

#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "services/AnalysisMgr.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"

using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

namespace {

// Without an audio controller this is false, so the callbacks leave the music and the listener as
// they are.
bool MainGameSoundOn() {
  auto* audio = Quorbit::AudioController::Inst();
  return audio && audio->IsAudioOn();
}

void RestartMainGameMusic() {
  if (auto& restart = ScreenRoutes::Inst().MainGameRestartMusic) restart();
}

// The revive screen is open whenever a main-game video was asked for; if it has gone, the
// outcome still counts for the record and the reports.
void TellReviveScreen(const std::function<void()>& handler, const char* what) {
  if (handler) handler();
  else platform::Log::Error(std::string("no revive screen for ") + what);
}

void StartWaitingForNextVideo() {
  if (Shop* shop = Shop::Inst()) shop->GetVideoing = true;
}

}  // namespace

AwardVedioHelper& AwardVedioHelper::Inst() {
  static AwardVedioHelper instance;
  return instance;
}

void AwardVedioHelper::OnVideoFinishCallBack() {
  if (MainGameSoundOn()) {
    platform::AudioListener::pause(false);
    RestartMainGameMusic();
  }
  TellReviveScreen(ScreenRoutes::Inst().MainGameReviveVedioCallBack, "a finished video");
  // Saving after the handler lets the save include what the handler changed before it returned.
  Quorbit::ConfigHelper::SeveConfig();
  StartWaitingForNextVideo();

  // Day 12 becomes "10012", which gives "DayVideo_D10012_RePlanet" on the second channel.
  const std::string day = std::to_string(Quorbit::GameData::Inst().Day + kDayOffset);
  AnalysisMgr::OnUIEvent("Ads:Ads_Day_Video:D" + day + ":Video_Revival");
  AnalysisMgr::OnUIFBEvent("DayVideo_D" + day + "_RePlanet");
  AnalysisMgr::OnUIEvent("Ads:Ads:Video_Revival");
  AnalysisMgr::OnUIFBEvent("Video_Re_Planet");
}

void AwardVedioHelper::OnVideoDefeatCallBack() {
  if (MainGameSoundOn()) RestartMainGameMusic();
  TellReviveScreen(ScreenRoutes::Inst().MainGameReviveVedioDefeatCallBack, "an unfinished video");
  StartWaitingForNextVideo();
}
