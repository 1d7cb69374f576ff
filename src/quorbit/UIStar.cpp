/*
 * Drifts a star upwards while no game runs and wraps it from the top edge to a random place on the
 * bottom one. Start and Update both go through the LocalPosition pair, which hides whether the
 * star is placed by a rect or by a plain transform.
 */
#include "quorbit/UIStar.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/time/Random.h"
#include "platform/ui/RectTransform.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

namespace {
constexpr float kLeft = -1200, kRight = 1000, kTop = 990;
}

void UIStar::Reflect(platform::ClassBuilder<UIStar>& c) {
  c.Field("mMoveSpeed", &UIStar::mMoveSpeed).Field("mScale", &UIStar::mScale).Method("DestroyStar", &UIStar::DestroyStar);
}

void UIStar::Start() {
  // Fetched before the first LocalPosition call, which would otherwise place a UI star through its
  // transform.
  rect_ = gameObject()->GetComponent<platform::RectTransform>();
  mScale = transform()->localScale;
  auto& random = platform::Random::Global();
  const float x = random.Range(kLeft, kRight);
  const float y = random.Range(-kTop, kTop);
  LocalPosition({x, y, 0});
  ChooseSpeedAndSize();
}

platform::Vec3 UIStar::LocalPosition() const {
  if (rect_) return {rect_->anchoredPosition.x, rect_->anchoredPosition.y, 0};
  return transform()->localPosition;
}

void UIStar::LocalPosition(platform::Vec3 at) {
  if (rect_) rect_->anchoredPosition = {at.x, at.y};
  else transform()->localPosition = at;
}

void UIStar::ChooseSpeedAndSize() {
  auto& random = platform::Random::Global();
  // n is 0 to 2, so two stars in three are slow and smaller. The way up is 1980 units: 66 seconds
  // at speed 30, 33 at 60.
  const int n = random.Range(0, 3);
  if (n <= 1) {
    mMoveSpeed = {0, 30, 0};
    transform()->localScale = mScale * random.Range(0.25f, 0.6f);
  } else {
    mMoveSpeed = {0, 60, 0};
    transform()->localScale = mScale * random.Range(0.4f, 0.75f);
  }
}

void UIStar::Update() {
  GameMgr* mgr = GameMgr::Inst();
  if (mgr && mgr->GameStart) return;
  // Without a game manager the stars still move; with one, they move only while Pause() returns
  // true.
  const float pause = !mgr || mgr->Pause() ? 1.0f : 0.0f;
  const platform::Vec3 at = LocalPosition() + mMoveSpeed * (static_cast<float>(platform::Time::deltaTime()) * pause);
  LocalPosition(at);
  // The move is written first, then replaced when it reached the top, so the star is not left
  // above the edge.
  if (at.y >= kTop) {
    LocalPosition({platform::Random::Global().Range(kLeft, kRight), -kTop, 0});
    ChooseSpeedAndSize();
  }
}

void UIStar::DestroyStar() { gameObject()->world().Destroy(gameObject()); }

}  // namespace Quorbit
