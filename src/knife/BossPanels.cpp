// The two boss panels share their entry: a rect that grows and fades in, a skeleton picture
// played once from its start, then a grow-and-fade exit.
#include <string>

#include "knife/AudioManager.h"
#include "knife/KillBossUI.h"
#include "knife/ParamManager.h"
#include "knife/ShowBossUI.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Knife {

namespace {

ParamManager& Params() { return ParamManager::GetInstance(); }

// Sets the state the entry starts from: twice the size and fully transparent. Grow then brings the
// scale from 2 down to 1 while the alpha goes from 0 to 1.
void Prepare(platform::GameObject* rect, platform::CanvasGroup* group) {
  if (rect) rect->transform().localScale = {2, 2, 1};
  if (group) group->alpha = 0;
}

void PlayFromStart(platform::SkeletonGraphic* spine) {
  if (!spine) return;
  // The object may have been switched off by an earlier showing, so it is made active before its
  // animation state is asked for.
  spine->gameObject()->SetActive(true);
  if (platform::AnimationState* state = spine->animationState()) {
    state->ClearTracks();
    state->SetAnimation(0, "animation", false);
    // Moves no time forward but applies the first pose now, so the pose left from the last run
    // does not show for a frame.
    spine->Advance(0);
  }
}

// Clears the tracks only; whether the object stays active is left to the caller.
void Stop(platform::SkeletonGraphic* spine) {
  if (!spine) return;
  if (platform::AnimationState* state = spine->animationState()) state->ClearTracks();
}

// In, or out to 1.5 with ease OutQuart.
void Grow(platform::Sequence& s, platform::GameObject* rect, platform::CanvasGroup* group, bool in, double scaleTime,
          double fadeTime, platform::Ease ease) {
  if (rect) s.Append(platform::DOScale(rect->transform(), in ? 1.0f : 1.5f, scaleTime).SetEase(ease));
  if (group) {
    platform::Tween& fade = platform::DOFade(*group, in ? 1.0f : 0.0f, fadeTime).SetEase(ease);
    // Joined to the scale, the fade runs beside it and the step lasts as long as the longer of the
    // two. Without a rect there is no scale to join, and joining would tie the fade to whatever
    // step came before.
    if (rect) s.Join(fade);
    else s.Append(fade);
  }
}

}  // namespace

ShowBossUI::ShowBossUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root) {
  // Without a root the handles stay empty; the methods below test each one before use.
  if (!root) return;
  mRect = Child("Rect");
  if (mRect) mRectGroup = mRect->GetComponent<platform::CanvasGroup>();
  mBossName = ComponentAt<platform::Text>("Rect/BossName");
  mXiyoudu = Child("Rect/xiyoudu");
  mXiyouduTxt = ComponentAt<platform::Text>("Rect/xiyoudu/Text");
  // The true argument includes inactive children, so a picture that starts switched off is still
  // found.
  mBossSpine = root->GetComponentInChildren<platform::SkeletonGraphic>(true);
}

void ShowBossUI::ShowLayer() {
  IUI::ShowLayer();
  Prepare(mRect.Get(), mRectGroup.Get());
  if (platform::SkeletonGraphic* spine = mBossSpine.Get()) {
    spine->gameObject()->SetActive(true);
    Stop(spine);
  }
}

// Fills in the boss's name and colour, then runs the whole showing as one sequence. With rect and
// group present, the sounds come at 0.1, the entry ends at 0.3, the picture goes at 1.3, the exit
// ends at 1.5 and the layer hides at 1.7 seconds.
void ShowBossUI::AfterShow() {
  const LevelData& level = Params().NowLevelData();
  if (platform::Text* name = mBossName.Get()) {
    name->text = level.BossName();
    name->color = Params().NowBossColor();
  }
  if (platform::GameObject* badge = mXiyoudu.Get()) {
    // Only levels 102 and 103 show the badge: 103 reads LEGENDARY and 102 reads RARE. Other levels
    // also get the RARE text, but on a hidden badge.
    const bool rare = level.Id() == 102 || level.Id() == 103;
    badge->SetActive(rare);
    if (auto* image = badge->GetComponent<platform::Image>()) image->color = Params().NowBossColor();
    if (platform::Text* text = mXiyouduTxt.Get()) text->text = level.Id() == 103 ? "LEGENDARY" : "RARE";
  }
  PlayFromStart(mBossSpine.Get());
  platform::GameObject* root = mRoot.Get();
  platform::Sequence& s = platform::Sequence::Create();
  s.AppendInterval(0.1).AppendCallback(Guarded([] {
    AudioManager::PlaySoundIfAny(15);
    AudioManager::PlaySoundIfAny(3);
  }));
  Grow(s, mRect.Get(), mRectGroup.Get(), true, 0.2, 0.2, platform::Ease::OutQuad);
  s.AppendInterval(1).AppendCallback(Guarded([this] {
    if (platform::SkeletonGraphic* spine = mBossSpine.Get()) spine->gameObject()->SetActive(false);
  }));
  Grow(s, mRect.Get(), mRectGroup.Get(), false, 0.2, 0.2, platform::Ease::OutQuart);
  s.AppendInterval(0.2).AppendCallback(Guarded([this] { HideLayer(); }));
  // The callbacks use this panel, so the sequence is tied to the root and ends with it.
  if (root) s.SetLink(*root);
}

KillBossUI::KillBossUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root) {
  if (!root) return;
  mRect = Child("Rect");
  if (mRect) mRectGroup = mRect->GetComponent<platform::CanvasGroup>();
  mAddScoreTxt = ComponentAt<platform::Text>("Rect/AddScore");
  mBossSpine = root->GetComponentInChildren<platform::SkeletonGraphic>(true);
}

// Puts back all the state of the last showing, as the same panel object can be shown again. The
// count stays off until AfterShow's sequence sets mStartScoreAction.
void KillBossUI::ShowLayer() {
  IUI::ShowLayer();
  mNowBossAddScore = 0;
  // The next stage is drawn while this panel still counts, and its draw resets the bonus.
  mBossAddScore = Params().KnifeBossAddScore();
  mTimer = 0.01f;
  mStartScoreAction = false;
  if (platform::Text* text = mAddScoreTxt.Get()) text->text = "0";
  Prepare(mRect.Get(), mRectGroup.Get());
  if (platform::SkeletonGraphic* spine = mBossSpine.Get()) {
    Stop(spine);
    // Kept hidden through the entry; PlayFromStart switches it on again later in the sequence.
    spine->gameObject()->SetActive(false);
  }
}

// With rect and group present, the entry ends at 0.2 seconds, the picture starts at 0.55 and the
// count at 0.75. The exit runs from 2.25 to 2.55 and the layer hides at 2.8. Sound 1 is played
// while the sequence is being built, so it is heard at once.
void KillBossUI::AfterShow() {
  platform::GameObject* root = mRoot.Get();
  platform::Sequence& s = platform::Sequence::Create();
  Grow(s, mRect.Get(), mRectGroup.Get(), true, 0.2, 0.2, platform::Ease::InBack);
  AudioManager::PlaySoundIfAny(1);
  s.AppendInterval(0.35).AppendCallback(Guarded([this] { PlayFromStart(mBossSpine.Get()); }));
  s.AppendInterval(0.2).AppendCallback(Guarded([this] {
    AudioManager::PlaySoundIfAny(7);
    mStartScoreAction = true;
  }));
  s.AppendInterval(1.5);
  Grow(s, mRect.Get(), mRectGroup.Get(), false, 0.3, 0.15, platform::Ease::OutQuart);
  s.AppendInterval(0.25).AppendCallback(Guarded([this] { HideLayer(); }));
  if (root) s.SetLink(*root);
}

// Counts the shown bonus up to the value saved in ShowLayer. It changes only the text, not the
// score itself: a bonus of 3 shows 1, 2, 3 and then the first test returns early.
void KillBossUI::Update() {
  IUI::Update();
  if (!mIfShow || !mStartScoreAction || mNowBossAddScore >= mBossAddScore) return;
  mTimer -= static_cast<float>(platform::kFixedDeltaTime);
  if (mTimer > 0) return;
  mNowBossAddScore += 1;
  // The timer restarts from 0.01 with no time carried over, so each call adds one point at most
  // and a large bonus takes proportionally longer.
  mTimer = 0.01f;
  if (platform::Text* text = mAddScoreTxt.Get()) text->text = std::to_string(mNowBossAddScore);
}

}  // namespace Knife
