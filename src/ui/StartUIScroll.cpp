/*
 * Moves a scroll view between the pages of a game chooser, starting on the page that the saved
 * best scores have reached. Arrow taps and the end of a drag set a target and raise two flags;
 * FixedUpdate then glides there and redraws the lock, background and arrows on the way. Start
 * binds the scroll view and the background image that the other methods work on.
 */
#include "ui/StartUIScroll.h"

#include <cmath>

#include "data/GameData.h"

namespace Quorbit {

namespace {
// Scores that open the second and the third page.
constexpr int kSecondPageScore = 1350;
constexpr int kThirdPageScore = 12000;
constexpr float kGlide = 0.2f;    // share of the way covered each fixed step
constexpr float kSnap = 0.002f;   // close enough to land
constexpr float kRedraw = 0.25f;  // near enough to show the new page's decoration

platform::Ref<platform::Sprite> Pick(const std::vector<platform::Ref<platform::Sprite>>& pair, bool second) {
  const size_t i = second ? 1 : 0;
  return i < pair.size() ? pair[i] : platform::Ref<platform::Sprite>();
}
}  // namespace

void StartUIScroll::Reflect(platform::ClassBuilder<StartUIScroll>& c) {
  c.Field("mLock", &StartUIScroll::mLock)
      .Field("m_BackgroundImageArray", &StartUIScroll::m_BackgroundImageArray)
      .Field("m_ArrowsImageArray", &StartUIScroll::m_ArrowsImageArray)
      .Field("m_Left", &StartUIScroll::m_Left)
      .Field("m_Right", &StartUIScroll::m_Right)
      .Method("Left", &StartUIScroll::Left)
      .Method("Right", &StartUIScroll::Right);
}

float StartUIScroll::Position() const { return mRect ? mRect->horizontalNormalizedPosition() : mTargetPos; }
void StartUIScroll::Position(float value) {
  if (mRect) mRect->horizontalNormalizedPosition(value);
}

void StartUIScroll::Start() {
  mBackgroundImage = platform::Ref<platform::Image>(GetComponent<platform::Image>());
  mRect = platform::Ref<platform::ScrollRect>(GetComponent<platform::ScrollRect>());
  const GameData& data = GameData::Inst();
  // The third page's score is tested first and decides alone: a LongLevelBestScore of 12000 starts
  // at 1 even when LevelBestScore is below 1350.
  mTargetPos = data.LongLevelBestScore >= kThirdPageScore ? 1.0f : data.LevelBestScore >= kSecondPageScore ? 0.5f : 0.0f;
  Position(mTargetPos);
  Decorate(mTargetPos);
}

void StartUIScroll::FixedUpdate() {
  if (!mMove) return;
  // Each step covers a fifth of what is left. From 0 to 0.5 the gap is about 0.205 after four
  // steps, which redraws the page, and just under 0.002 after 25, which lands it.
  Position(Position() + (mTargetPos - Position()) * kGlide);
  const float distance = std::abs(mTargetPos - Position());
  if (distance <= kSnap) {
    Position(mTargetPos);
    mMove = false;
  }
  // kSnap has to stay below kRedraw: landing clears mMove, so a redraw still pending then would
  // wait for the next move.
  if (distance <= kRedraw && mChange) {
    Decorate(mTargetPos);
    mChange = false;
  }
}

void StartUIScroll::Decorate(float page) {
  const GameData& data = GameData::Inst();
  bool locked = false;
  if (page == 1) {
    locked = data.LongLevelBestScore < kThirdPageScore;
    ShowArrows(true, false);
  } else if (page == 0.5f) {
    locked = data.LevelBestScore < kSecondPageScore;
    ShowArrows(true, true);
  } else {
    ShowArrows(false, true);
  }
  if (mLock) mLock->SetActive(locked);
  if (mBackgroundImage) mBackgroundImage->sprite = Pick(m_BackgroundImageArray, !locked);
}

void StartUIScroll::ShowArrows(bool left, bool right) {
  if (m_Left) m_Left->sprite = Pick(m_ArrowsImageArray, left);
  if (m_Right) m_Right->sprite = Pick(m_ArrowsImageArray, right);
}

void StartUIScroll::Left() {
  // From 0.5 this glides to 0. From 0 it gives -0.5, is set back to 0 and returns, leaving a glide
  // already under way untouched.
  mTargetPos -= 0.5f;
  if (mTargetPos < 0) {
    mTargetPos = 0;
    return;
  }
  mMove = mChange = true;
}

void StartUIScroll::Right() {
  mTargetPos += 0.5f;
  if (mTargetPos > 1) {
    mTargetPos = 1;
    return;
  }
  mMove = mChange = true;
}

// Otherwise FixedUpdate would keep pulling the content against the drag.
void StartUIScroll::OnBeginDrag() { mMove = false; }

void StartUIScroll::OnEndDrag() {
  const bool nearFirst = Position() <= 0.6f;
  mTargetPos = nearFirst ? 0.6f : 1.0f;
  ShowArrows(!nearFirst, nearFirst);
  mMove = mChange = true;
}

}  // namespace Quorbit
