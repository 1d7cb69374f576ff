/*
 * Turns a tap on the strike area into a strike force and plays back the result. A tap counts only
 * in the WAVE state: the bar's value becomes the force held by GameMgr, the state moves to STRIKE
 * and the player's animation starts. Sound, effect, camera and crack wait for that skeleton's
 * event, and its completion leads on to the next animation. The score and percentage count up in
 * coroutines, which check a weak token after each wait because the panel may be destroyed
 * meanwhile. Init comes first, as it fills the references and subscribes the handlers.
 */
#include "quorbit/PlayingUI.h"

#include <algorithm>
#include <string>

#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/Extension.h"
#include "frame/FactoryManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Text.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/GameMgr.h"
#include "quorbit/RoundData.h"
#include "quorbit/SliderController.h"
#include "services/AnalysisMgr.h"
#include "services/TolvaneIAPSDK.h"
#include "ui/ItemManager.h"

namespace Quorbit {

namespace {

// The order is the grade number: EvaluateIndex returns 0 to 3 as an index into the pictures loaded
// from these names, so reordering them would show the wrong grade.
constexpr const char* kGradeNames[] = {"perfect", "great", "good", "keeptrying"};
constexpr const char* kGradeGroup = "quorbitgrade";
constexpr const char* kMarkerGroup = "Pre/UI";
constexpr const char* kMarker = "add2";

// The strike effects come in the three looks of the player's skins.
int32_t SkinInUse() { return ItemManager::m_Instance().UseItemIndex % 3; }

// Throws instead of returning null, so callers use the reference without a check of their own.
GameMgr& Mgr() {
  GameMgr* mgr = GameMgr::Inst();
  if (!mgr) throw platform::MissingReferenceError("the playing screen needs the Quorbit game manager");
  return *mgr;
}

}  // namespace

// Looks up a child of the panel by its path. A missing child is logged and gives an empty
// reference, so the panel still works without it and users of the reference test it first. A child
// that exists but lacks the component T is not logged here.
template <class T>
platform::Ref<T> PlayingUI::Find(const char* path) const {
  platform::GameObject* object = Extension::ExtFindChild(UIObj.Get(), path);
  if (!object) {
    platform::Log::Error(std::string("playing screen has no ") + path);
    return {};
  }
  // A GameObject is the child itself and not a component on it, so it must not go through
  // GetComponent.
  if constexpr (std::is_same_v<T, platform::GameObject>) return platform::Ref<T>(object);
  else return platform::Ref<T>(object->GetComponent<T>());
}

// The subscribed handlers capture this panel, so they have to be removed before it goes. If the
// player's object went first, mListened yields null and there is nothing to remove.
PlayingUI::~PlayingUI() {
  if (auto* player = mListened.Get())
    if (auto* state = player->animationState()) {
      state->Event.Unsubscribe(mEventToken);
      state->Complete.Unsubscribe(mCompleteToken);
    }
}

void PlayingUI::Init() {
  UIBase::Init();
  platform::GameObject* root = UIObj.Get();
  m_UIShakeAni = platform::Ref<platform::Animator>(root ? root->GetComponent<platform::Animator>() : nullptr);
  m_PerfectAni = Find<platform::SkeletonGraphic>("Slider/perfect");
  m_PerfectTxtAni = Find<platform::SkeletonGraphic>("Slider/perfectTxt");
  m_ScoreAni = Find<platform::Animator>("Score");
  m_TotalScoreText = Find<platform::Text>("ScoreBackground/Score/Score");
  m_PlayerForceText = Find<platform::Text>("Score/baiFengBi");
  m_OutlineEx = Find<platform::Outline>("Score/baiFengBi");
  m_EvaluateImage = Find<platform::Image>("Score/pingjia/Image");
  m_GuidanceAni = Find<platform::Animator>("Guidance");
  m_Guidance_2Ani = Find<platform::Animator>("Guidance_2");
  m_SliderCon = Find<SliderController>("Slider");

  IAssetFactory& assets = FactoryManager::assetFactory();
  // Loads one picture per grade, at the same index as its name.
  for (size_t i = 0; i < m_EvaluateSprite.size(); ++i)
    m_EvaluateSprite[i] = assets.LoadQuorbitSprite(kGradeGroup, kGradeNames[i]);
  Add2Obj = assets.LoadQuorbitGameObject(kMarkerGroup, kMarker);

  if (AnimatorController* animations = AnimatorController::Inst()) {
    if (auto* effect = animations->m_EffectAni.Get()) effect->gameObject()->SetActive(true);
    if (auto* player = animations->m_PlayerAni.Get())
      if (auto* state = player->animationState()) {
        // Remembered together with the tokens, so the destructor unsubscribes from the very
        // skeleton that was subscribed to. It stays empty when the player has no animation state.
        mListened = animations->m_PlayerAni;
        mEventToken = state->Event.Subscribe(
            [this](platform::TrackEntry& entry, const platform::SkeletonEvent& e) { OnPlayerEvent(entry, e); });
        mCompleteToken = state->Complete.Subscribe([this](platform::TrackEntry& entry) { OnPlayerComplete(entry); });
      }
  }

  // Strikes react to the press itself and not to the finished click, because the bar's value is
  // read at that moment.
  if (auto strikeArea = Find<platform::GameObject>("Quorbit"))
    platform::PointerListener::Get(*strikeArea).onDown = [this](platform::GameObject&) { StrikeBtn_OnClick(); };
  if (auto pause = Find<platform::GameObject>("Pause"))
    platform::PointerListener::Get(*pause).onClick = [this](platform::GameObject& obj) { PauseBtn_OnClick(obj); };
}

// Returns the prefabs so that the caller can hold on to them; one that could not be loaded is left
// out, so the list has at most five entries: the marker and four effects.
std::vector<std::shared_ptr<platform::Prefab>> PlayingUI::ReadAssetsAhead() {
  IAssetFactory& assets = FactoryManager::assetFactory();
  assets.LoadQuorbitSprite(kGradeGroup, kGradeNames[0]);  // its group is read whole and kept
  std::vector<std::shared_ptr<platform::Prefab>> prefabs{assets.LoadQuorbitGameObject(kMarkerGroup, kMarker)};
  // One effect for each grade, in the current skin only. Item index 4, for example, gives look 4 %
  // 3 = 1.
  for (int32_t grade = 0; grade < 4; ++grade)
    prefabs.push_back(assets.LoadQuorbitGameObject(AnimatorController::kEffectGroup,
                                                    AnimatorController::EffectName(grade, SkinInUse())));
  std::erase(prefabs, nullptr);
  return prefabs;
}

// Must be kept in step with ReadAssetsAhead. The pictures are listed by their group and the
// prefabs by their own names, six entries in all.
std::vector<std::string> PlayingUI::BundlesReadAhead() {
  std::vector<std::string> files{kGradeGroup, kMarker};
  for (int32_t grade = 0; grade < 4; ++grade) files.push_back(AnimatorController::EffectName(grade, SkinInUse()));
  return files;
}

void PlayingUI::OnShow(const UIParams& param) {
  // The background count starts over with each showing, so the first change comes at the fifth
  // event after it.
  mCount = 0;
  UIBase::OnShow(param);
  if (Mgr().DestroyCount() == 0) {
    // A fresh game: the tutorial hand and the perfect-zone caption.
    if (AnimatorController* animations = AnimatorController::Inst()) animations->GuidanceAniOnePlay();
    PerfectTxtAniPlay();
  }
}

void PlayingUI::OnHide(bool jumpExitAni, std::function<void()> cb, const UIParams& param) {
  UIBase::OnHide(jumpExitAni, std::move(cb), param);
}

// Clears the score kept by this panel and its text; RoundData's TotalScore is left to others.
void PlayingUI::Reset() {
  state = UIState::Enter;
  mTotalScore = 0;
  ShowScore(0);
}

void PlayingUI::ShowScore(int32_t value) {
  if (auto* text = m_TotalScoreText.Get()) text->text = std::to_string(value);
}

void PlayingUI::PerfectTxtAniPlay() {
  platform::SkeletonGraphic* caption = m_PerfectTxtAni.Get();
  platform::AnimationState* state = caption ? caption->animationState() : nullptr;
  if (!state) return;
  // Clears whatever the caption was playing, such as the ending from PerfectTxtAniEnd, before
  // looping the normal animation.
  state->ClearTracks();
  state->SetAnimation(0, "animation", true);
}

void PlayingUI::PerfectTxtAniEnd() {
  platform::SkeletonGraphic* caption = m_PerfectTxtAni.Get();
  platform::AnimationState* state = caption ? caption->animationState() : nullptr;
  if (!state) return;
  state->ClearTracks();
  // Plays once, unlike the looping caption, because the last argument is false.
  state->SetAnimation(0, "xiao shi", false);
}

// Reads the bar and fixes the force for this strike. Any state but WAVE is ignored, so once the
// state is STRIKE a second tap does nothing. A force less than 0.001 below the norm is raised to
// it: with a norm of 0.8, a tap at 0.7995 becomes 0.8 and passes later F >= N tests.
void PlayingUI::StrikeBtn_OnClick() {
  GameMgr& mgr = Mgr();
  if (mgr.PlayingState != PlayingState::WAVE) return;
  AnimatorController* animations = AnimatorController::Inst();
  AudioController* audio = AudioController::Inst();
  const float value = m_SliderCon ? m_SliderCon->Value() : 0;
  const float norm = mgr.NormForce();
  // This returns before the state changes, so play stays in WAVE and the player can tap again.
  if (mgr.DestroyCount() == 0 && value < norm) {
    // The first planet of a game never fails: a weak tap only shows the hint.
    if (audio) audio->PlayButtonAudio();
    if (animations) animations->m_Guidance_2AniPlay();
    return;
  }
  mgr.PlayingState = PlayingState::STRIKE;
  mgr.PlayerForce(value);
  // Nearly full is rounded to exactly 1, because OnPlayerEvent and EvaluateIndex compare with ==
  // 1.0f. A tap at 0.9995 therefore counts as perfect.
  if (mgr.PlayerForce() > 0.999f) {
    mgr.PlayerForce(1);
    if (animations) animations->PerfectAniPlay();
    if (audio) audio->PlayPerfect_Audio();
  }
  // Just short of the norm counts as reaching it.
  if (norm - mgr.PlayerForce() < 0.001f && norm > mgr.PlayerForce()) mgr.PlayerForce(norm);
  // Only starts the animation; the impact follows in OnPlayerEvent.
  if (animations) animations->PlayerAniPlay(2);
}

void PlayingUI::PauseBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  if (AudioController* audio = AudioController::Inst()) {
    // The click sound is started before the background audio is paused.
    audio->PlayButtonAudio();
    audio->PauseBackgroundAudio();
  }
  AnalysisMgr::OnUIEvent("UI:Playing_Pause");
  GameMgr& mgr = Mgr();
  mgr.mPause = true;
  if (AnimatorController* animations = AnimatorController::Inst()) animations->Pause();
  mgr.QuorbitUIMg().OpenUI<UIBase>("PauseUI", false, nullptr, {});
}

// Handles the skeleton's events. Each event moves the background count on, but only those during
// the attack go further and play the impact, chosen by the force that StrikeBtn_OnClick stored.
void PlayingUI::OnPlayerEvent(platform::TrackEntry&, const platform::SkeletonEvent&) {
  GameMgr& mgr = Mgr();
  const float force = mgr.PlayerForce();
  // Every fifth event fades the background to its next image.
  if (++mCount >= 5) {
    mgr.BackGroundChange = true;
    mCount = 0;
  }
  AnimatorController* animations = AnimatorController::Inst();
  if (!animations || !animations->PlayerAniAttack) return;

  AudioController* audio = AudioController::Inst();
  const int skin = SkinInUse();
  // The exact comparison works because StrikeBtn_OnClick sets near-full forces to 1. Below that,
  // the bands look at the force alone: 0.95 plays effect 1, 0.75 effect 2 and 0.5 effect 3. The
  // planet's norm plays no part here, unlike in EvaluateIndex.
  if (force == 1.0f) {
    if (m_SliderCon) m_SliderCon->SliderFull();
    if (audio) audio->PlayStrikeAudio_1();
    if (CoroutineManeged* delays = CoroutineManeged::Inst())
      delays->AddDelayCoroutine(0.2f, [] {
        // Looked up again when the delay ends, as the controller may be gone by then; the shake
        // setting is also read at that time.
        AudioController* a = AudioController::Inst();
        if (a && a->IsShakeOn()) TolvaneGame::Tools::IAP::TolvaneIAPSDK::vibrate(30, 1);
      });
    animations->effectAniPlay(0, skin);
    animations->UIShakeAniPlay();
  } else if (force >= 0.9f) {
    if (audio) audio->PlayStrikeAudio_2();
    animations->effectAniPlay(1, skin);
  } else if (force >= 0.7f) {
    if (audio) audio->PlayStrikeAudio_2();
    animations->effectAniPlay(2, skin);
  } else {
    if (audio) audio->PlayStrikeAudio_3();
    animations->effectAniPlay(3, skin);
  }
  if (CamearController* camera = mgr.m_Camear.Get()) camera->camState = CamState::Strike;
  animations->ObjectAniPlay();
  // The crack comes last, after sound, effect and camera have been set off, and only while a game
  // is running.
  if (mgr.GameStart) mgr.PlanetTear();
}

// Chains the player's animations. When the attack finishes, animation 3 follows half a second
// later; when the attack's end phase finishes, the player returns to animation 1, the one also
// started on landing.
void PlayingUI::OnPlayerComplete(platform::TrackEntry&) {
  AnimatorController* animations = AnimatorController::Inst();
  if (!animations) return;
  if (animations->PlayerAniAttack) {
    if (CoroutineManeged* delays = CoroutineManeged::Inst())
      delays->AddDelayCoroutine(0.5f, [] {
        if (AnimatorController* a = AnimatorController::Inst()) a->PlayerAniPlay(3);
      });
  }
  if (animations->PlayerAniAttackEnd) animations->PlayerAniPlay(1);
}

// A force of 1 is perfect whatever the norm. Otherwise a good grade needs both its threshold and
// the norm: force 0.95 on norm 0.9 gives 1, but on norm 0.97 it fails both tests and gives 3.
int PlayingUI::EvaluateIndex(float F, float N) {
  if (F == 1.0f) return 0;
  if (F >= 0.9f && F >= N) return 1;
  if (F >= 0.7f && F >= N) return 2;
  return 3;
}

void PlayingUI::EvaluateText() {
  GameMgr& mgr = Mgr();
  if (auto* image = m_EvaluateImage.Get())
    image->sprite = m_EvaluateSprite[EvaluateIndex(mgr.PlayerForce(), mgr.NormForce())];
}

void PlayingUI::UpdateScoreText() {
  if (CoroutineManeged* delays = CoroutineManeged::Inst()) delays->PlayingUI_1();
}
void PlayingUI::UpdatePlayerForceText() {
  if (CoroutineManeged* delays = CoroutineManeged::Inst()) delays->PlayingUI();
}
void PlayingUI::UpdateTotalScoreText() {
  if (CoroutineManeged* delays = CoroutineManeged::Inst()) delays->PlayingUI_2();
}

// Works out the strike's points: 2 for a full force, 1 for anything less. The step is never below
// 1, so the loop draws nothing and merely waits once per point, about 0.035 or 0.07 seconds. Only
// then is the new total stored and its own count started; if the panel goes during a wait, neither
// happens.
platform::Routine PlayingUI::DoUpdateScoreText() {
  // Kept in the coroutine itself, so it can still be read after the panel is destroyed. It must be
  // checked after each wait, before any member is touched.
  const std::weak_ptr<int> alive = mAlive;
  mExtraScore = 0;
  const int32_t points = static_cast<int32_t>(Mgr().PlayerForce() * 100) < 100 ? 1 : 2;
  const float step = std::max(points * 0.08f, 1.0f);
  float shown = 0;
  while (shown < points) {
    shown = std::min(shown + step, static_cast<float>(points));
    co_await platform::WaitForSeconds{0.035};
    if (alive.expired()) co_return;
  }
  RoundData::Inst().TotalScore = points + mTotalScore;
  UpdateTotalScoreText();
}

// Counts the percentage up in steps of 8 %, at least 1. For 50 the step is 4: twelve steps reach
// 48 and the thirteenth is cut to 50, in about 0.46 seconds. At 0 the loop is skipped, so the text
// stays "0%" and the outline keeps its colour.
platform::Routine PlayingUI::DoUpdatePlayerForceText() {
  const std::weak_ptr<int> alive = mAlive;
  const int32_t percent = static_cast<int32_t>(Mgr().PlayerForce() * 100);
  const float step = std::max(percent * 0.08f, 1.0f);
  float shown = 0;
  if (auto* text = m_PlayerForceText.Get()) text->text = "0%";
  while (shown < percent) {
    // The cap also keeps the outline's colour in range: at 100 its red is 255 / 255, its green 33
    // / 255 and its blue about 0.
    shown = std::min(shown + step, static_cast<float>(percent));
    if (auto* text = m_PlayerForceText.Get()) text->text = std::to_string(static_cast<int>(shown)) + "%";
    // Green at 0 %, turning red towards 100 %.
    if (auto* outline = m_OutlineEx.Get())
      outline->effectColor = {(shown + 155) / 255, (255 - 2.22f * shown) / 255, (73 - 0.73f * shown) / 255, 1};
    co_await platform::WaitForSeconds{0.035};
    if (alive.expired()) co_return;
  }
}

platform::Routine PlayingUI::DoUpdateTotalScoreText() {
  const std::weak_ptr<int> alive = mAlive;
  const int32_t total = RoundData::Inst().TotalScore;
  const int32_t from = mTotalScore;
  // With nothing to add, the text is left as it stands.
  if (from >= total) co_return;
  // From 0 to 50 the step is 3.5, so fourteen steps reach 49 and the fifteenth is cut to 50. The
  // shown value drops the fraction: 3, 7, 10 and so on. Small gains move by whole points.
  const float step = std::max((total - from) * 0.07f, 1.0f);
  float shown = static_cast<float>(from);
  while (shown < total) {
    shown = std::min(shown + step, static_cast<float>(total));
    ShowScore(static_cast<int32_t>(shown));
    co_await platform::WaitForSeconds{0.04};
    if (alive.expired()) co_return;
  }
}

}  // namespace Quorbit
