/*
 * Brings the app up in stages and then keeps it ticking. Awake sets engine options and starts some
 * reading early, Start loads the saved record and builds the scene controller, and FixedUpdate
 * drives the current state and then the network clock. The record has to be loaded before
 * StartEvent, which decides the first-run and daily resets from it, and the clock is started first
 * because StartEvent may stamp the first opening with it.
 */
#include "frame/GameLoop.h"

#include <memory>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/GetUTCTime.h"
#include "frame/SceneStates.h"
#include "knife/ParamManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/AnalysisMgr.h"
#include "services/ScreenShotUtil.h"
#include "services/TolvaneIAPSDK.h"

namespace Quorbit {

using platform::DateTime;
using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {
// Made in Start and freed in OnDestroy, so mSceneController() returns null outside that span.
std::unique_ptr<SceneStateController> gController;

constexpr const char* kNotificationTitle = "Vexo Quorbit";
constexpr const char* kNotificationText = "Come on! It\u2019s time to destroy something.";
}  // namespace

SceneStateController* GameLoop::mSceneController() { return gController.get(); }

void GameLoop::Awake() {
  gameObject()->world().DontDestroyOnLoad(gameObject());
  platform::Input::multiTouchEnabled(false);
  AssetBundleManager::GetInstance();
  platform::Application::targetFrameRate(60);
  // One-off reading for the first frame's start-up, done while the scene loads instead.
  ConfigHelper::ReadAhead();
  Knife::ParamManager::ReadStagesAhead();
  ScreenShotUtil::ReadPictureAhead();
}

void GameLoop::Start() {
  ConfigHelper::LoadConfig();
  GetUTCTime::m_Instance().Init();
  Knife::ParamManager::GetInstance();
  gController = std::make_unique<SceneStateController>();
  // The start scene is already loaded, so no load is asked for and StateStart runs inside this
  // call.
  gController->SetState(std::make_unique<StartState>(*gController), false);
  StartEvent();
  if (auto* delays = CoroutineManeged::Inst()) delays->AddDelayCoroutine(15, &GameLoop::FirstOpenReport);
}

void GameLoop::OnDestroy() { gController.reset(); }

void GameLoop::StartEvent() {
  GameData& data = GameData::Inst();
  AudioController* audio = AudioController::Inst();
  // The test is on games counted, not launches, so this block runs again at each start while the
  // count is still 0.
  if (data.GameCount == 0) {
    ScreenShotUtil::CopyPictureIfMissing();
    if (audio) audio->IsAudioOn(true);
    data.FirstOpenAppTime = GetUTCTime::m_Instance().GetTime();
    TolvaneIAPSDK::startNotification(1000, -1, 10, 32, kNotificationTitle, kNotificationText);
    TolvaneIAPSDK::startNotification_1(1000, -1, 12, 32, kNotificationTitle, kNotificationText);
    TolvaneIAPSDK::startNotification_2(1000, -1, 16, 32, kNotificationTitle, kNotificationText);
    TolvaneIAPSDK::startNotification_3(1000, -1, 20, 32, kNotificationTitle, kNotificationText);
  }
  const DateTime now = DateTime::UtcNow();
  // Whole dates are compared: 23:50 and 00:10 are two days though only 20 minutes apart.
  if (now.Date() > data.LastOpenAppTime.Date()) {
    data.LastOpenAppTime = now;
    data.TodayFirstShowAds = data.TodayFirstShouldAds = data.TodayFirstOpenApp = false;
    ConfigHelper::SeveConfig();
  }
  if (data.BestScore < 1) data.IsNewPlayer = true;
  if (!data.IsSetShake) {
    if (audio) audio->IsShakeOn(true);
    data.IsSetShake = true;
  }
  data.Day = 1;
  // Days count from 1: 1.5 days after the first opening gives 1 + 1 = 2.
  if (now > data.FirstOpenAppTime) data.Day = static_cast<int>((now - data.FirstOpenAppTime).TotalDays()) + 1;
  // A network clock that has not answered yields 1970, which would otherwise make Day many
  // thousands.
  if (data.FirstOpenAppTime.Year() <= 2017) data.Day = 1;  // never set
}

void GameLoop::FirstOpenReport() {
  GameData& data = GameData::Inst();
  if (!data.FirstOpenApp) {
    AnalysisMgr::OnUIEvent("Process:First:Open");
    AnalysisMgr::OnUIEvent("AdsCoverage:FirstOpen");
    AnalysisMgr::OnUIFBEvent("FirstOpen");
    data.FirstOpenApp = true;
  }
  if (!data.TodayFirstOpenApp) {
    AnalysisMgr::OnUIFBEvent("AdsCover_FirstOpen");
    data.TodayFirstOpenApp = true;
  }
  // The count is raised further down, so 1 here means the second run that got as far as this
  // report.
  if (data.OpenAppCount == 1 && data.Day <= 1) {
    TolvaneIAPSDK::tenjinEvent("Firstday_Twice");
    platform::Log::Info("Tenjin_Firstday_Twice");
  }
  IncrementCounter(data.OpenAppCount);
  ConfigHelper::SeveConfig();
}

void GameLoop::FixedUpdate() {
  if (gController) gController->StateUpdate();
  GetUTCTime::m_Instance().Update(static_cast<float>(platform::Time::deltaTime()));
}

}  // namespace Quorbit
