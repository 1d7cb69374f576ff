/*
 * Wires the pause screen's buttons and carries out the choice: go on, start over, go home or
 * switch the sound. Init finds the buttons and pictures, and OnShow rearms the screen at each
 * opening. Continue, restart and home share mSkip, so after one of them is pressed the others are
 * ignored until the next showing or a refused trip home. The delayed steps look the manager up
 * again when they run, because the scene may have closed by then.
 */
#include "quorbit/PauseUI.h"

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/RoundData.h"
#include "quorbit/ScreenActions.h"
#include "services/AnalysisMgr.h"
#include "services/BigAdController.h"

namespace Quorbit {

namespace {

constexpr const char* kPanel = "pause screen";
constexpr const char* kSpriteBundle = "uiload";

PlayingUI* PlayingScreen() {
  GameMgr* manager = GameMgr::Inst();
  return manager ? manager->PlayingScreen() : nullptr;
}

}  // namespace

// The order is fixed: ShowSound takes index 0 for sound on and 1 for sound off.
std::array<std::shared_ptr<platform::Sprite>, 2> PauseUI::SoundSprites() {
  IAssetFactory& assets = FactoryManager::assetFactory();
  return {assets.LoadQuorbitSprite(kSpriteBundle, "sound_pause_on"), assets.LoadQuorbitSprite(kSpriteBundle, "sound_pause_off")};
}

void PauseUI::Init() {
  UIBase::Init();
  m_SoundSprite = SoundSprites();
  platform::GameObject* root = UIObj.Get();
  m_ContinueBtn = ScreenActions::Child(root, "Continue", kPanel);
  m_HomeBtn = ScreenActions::Child(root, "Home", kPanel);
  m_RestartBtn = ScreenActions::Child(root, "Restart", kPanel);
  auto sound = ScreenActions::Child(root, kSoundButton, kPanel);
  // Without the sound button this stays null, and ShowSound then leaves the picture alone.
  m_SoundImage = platform::Ref<platform::Image>(sound ? sound->GetComponent<platform::Image>() : nullptr);
  ShowSound();

  ScreenActions::OnClick(m_ContinueBtn, [this](platform::GameObject& o) { ContinueBtn_OnClick(o); });
  ScreenActions::OnClick(m_RestartBtn, [this](platform::GameObject& o) { RestartBtn_OnClick(o); });
  ScreenActions::OnClick(m_HomeBtn, [this](platform::GameObject& o) { HomeBtn_OnClick(o); });
  ScreenActions::OnClick(sound, [this](platform::GameObject& o) { SoundBtn_OnClick(o); });
}

void PauseUI::OnShow(const UIParams& param) {
  UIBase::OnShow(param);
  mSkip = false;
  // The sound setting may have changed since the last showing.
  ShowSound();
}

void PauseUI::ShowSound() {
  if (platform::Image* image = m_SoundImage.Get())
    image->sprite = platform::Ref<platform::Sprite>(m_SoundSprite[ScreenActions::SoundOn() ? 0 : 1]);
}

void PauseUI::ContinueBtn_OnClick(platform::GameObject&) {
  if (mSkip) return;
  mSkip = true;
  ScreenActions::PlayButtonSound();
  ScreenActions::PlayBackgroundMusic();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_PAUSE_CONTINUE);
  Hide();
  // The game stays paused through this delay, although the music is already back.
  ScreenActions::After(kContinueDelay, [] {
    if (GameMgr* manager = GameMgr::Inst()) manager->mPause = false;
    if (AnimatorController* animations = AnimatorController::Inst()) animations->Continue();
  });
}

void PauseUI::RestartBtn_OnClick(platform::GameObject&) {
  if (mSkip) return;
  mSkip = true;
  ScreenActions::PlayButtonSound();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_PAUSE_REPLAY);
  GameMgr* manager = GameMgr::Inst();
  if (manager) manager->GameStart = false;
  Hide();
  if (AnimatorController* animations = AnimatorController::Inst()) {
    animations->PlayingAniReset();
    animations->PlayerAniPlay(1);
  }
  // Ends a crack still in progress, so it can't go on working on planets that LevelReset is about
  // to restore.
  if (manager) manager->mStopCoroutine();
  if (AnimatorController* animations = AnimatorController::Inst()) animations->GuidanceAniOneReset();
  // The abandoned game counts, unless it already did when it failed before a revive.
  if (RoundData::Inst().CountOnce()) IncrementCounter(GameData::Inst().GameCount);
  BigAdController::Inst().RoundScore += 5;
  ScreenActions::After(kRestartDelay, [] {
    GameMgr* manager = GameMgr::Inst();
    if (!manager) return;
    manager->GameStart = true;
    if (PlayingUI* playing = PlayingScreen()) {
      playing->Reset();
      playing->PerfectTxtAniPlay();
    }
    // Has to precede StartRound, which leaves at once unless LevelReset has set the state to WAIT.
    manager->LevelReset();
    manager->StartRound();
    // The pause button paused the music; the new game starts it over (when sound is on).
    ScreenActions::PlayBackgroundMusic();
  });
}

void PauseUI::HomeBtn_OnClick(platform::GameObject&) {
  if (mSkip) return;
  mSkip = true;
  ScreenActions::PlayButtonSound();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_PAUSE_HOME);
  ScreenActions::StopBackgroundMusic();
  if (LevelController* levels = LevelController::Inst()) levels->ReviveCount = 0;
  GameMgr* manager = GameMgr::Inst();
  // Remembered before the flag is cleared, so a refused trip home can restore it.
  const bool started = manager && manager->GameStart;
  if (manager) manager->GameStart = false;
  BigAdController::Inst().RoundScore += 5;
  // Home refused: this screen is back in front, its buttons answer and continue resumes the game.
  ScreenActions::GoHome([this, screen = UIObj, started] {
    // Checked before any member is touched: if the panel's object is gone, this may be gone as
    // well.
    if (!screen) return;
    mSkip = false;
    if (GameMgr* game = GameMgr::Inst()) game->GameStart = started;
  });
}

// Not guarded by mSkip, since it leaves the screen open and may be pressed repeatedly.
void PauseUI::SoundBtn_OnClick(platform::GameObject&) {
  AudioController* audio = AudioController::Inst();
  if (!audio) return;
  if (audio->IsAudioOn()) {
    audio->IsAudioOn(false);
    audio->StopBackgroundAudio();
  } else {
    audio->IsAudioOn(true);
    audio->PlayButtonAudio();
    GameMgr* manager = GameMgr::Inst();
    // During a pause the music stays silent here; ContinueBtn_OnClick starts it.
    if (manager && manager->GameStart && !manager->mPause) audio->PlayBackgroundAudio();
  }
  ShowSound();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_PAUSE_SOUND);
  ConfigHelper::SeveConfig();
}

}  // namespace Quorbit
