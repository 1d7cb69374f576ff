#include "quorbit/backgroundController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "quorbit/GameMgr.h"
#include "quorbit/StarController.h"

namespace Quorbit {

namespace {
// The backdrop pulse's largest scale (Animation/QuorbitBackdropPulse).
constexpr float kPulsePeak = 1.04f;
// A hair over the computed size, so rounding in the projection never asks for a larger step.
constexpr float kMargin = 1.01f;
}  // namespace

void backgroundController::Reflect(platform::ClassBuilder<backgroundController>& c) {
  c.Field("m_BackgroundSprite", &backgroundController::m_BackgroundSprite)
      .Field("m_Backgroundmat", &backgroundController::m_Backgroundmat)
      .Field("m_SterParent", &backgroundController::m_SterParent)
      .Field("m_Star", &backgroundController::m_Star)
      .Field("mTime", &backgroundController::mTime)
      .Field("a", &backgroundController::a)
      .Field("b", &backgroundController::b)
      .Field("c", &backgroundController::c)
      .Field("m_MaxStars", &backgroundController::m_MaxStars);
}

void backgroundController::SetAlpha(platform::SpriteRenderer& r, float alpha) { r.material().SetFloat("_Alpha", alpha); }

// The image fading in draws in front of the one shown, so a change is a cross-fade; behind
// an opaque image it would fade unseen and then appear at once.
void backgroundController::ShowAsNext(platform::SpriteRenderer& r) {
  r.gameObject()->SetActive(true);
  r.sortingLayerName = "Default";
  r.sortingOrder = 1;
}

void backgroundController::Start() {
  // Headless draws each star from a raster of its own size, so its pictures stay as they were.
  if (!platform::Sprite::waitsForSharp()) {
    PrepareStars();
    PrepareImages();
  }
  const int count = static_cast<int>(m_BackgroundSprite.size());
  // Each image fades on its own copy of the material.
  for (const auto& ref : m_BackgroundSprite) {
    platform::SpriteRenderer* r = ref.Get();
    if (!r) continue;
    r->gameObject()->SetActive(true);
    r->sharedMaterial(m_Backgroundmat ? std::make_shared<platform::Material>(*m_Backgroundmat)
                                      : std::make_shared<platform::Material>());
    r->gameObject()->SetActive(false);
  }
  c = 1;
  auto& random = platform::Random::Global();
  mTime = random.Range(0.0f, 0.5f);
  if (count == 0) return;
  a = random.Range(0, count);
  for (int i = 0; i < count; ++i) {
    platform::SpriteRenderer* r = m_BackgroundSprite[i].Get();
    if (!r) continue;
    if (i == a) {
      r->gameObject()->SetActive(true);
      SetAlpha(*r, 1);
      r->sortingLayerName = "Default";
      r->sortingOrder = 0;
    } else {
      SetAlpha(*r, 0);
    }
  }
  if (count < 2) {
    // With one image there is nothing to fade to; keep it shown.
    platform::Log::Error("backgroundController needs at least two images");
    b = a;
    return;
  }
  b = a + c;
  if (b == count) {
    b = a - 1;
    c = -1;
  }
  if (auto* next = m_BackgroundSprite[b].Get()) ShowAsNext(*next);
}

void backgroundController::PrepareStars() const {
  const StarController* star = m_Star.Get();
  const auto* renderer = star ? star->gameObject()->GetComponent<platform::SpriteRenderer>() : nullptr;
  const platform::Sprite* sprite = renderer ? renderer->sprite.Get() : nullptr;
  if (!sprite) return;
  // Spawned stars share the template's parent and are never larger than it.
  const platform::Transform* parent = star->transform()->parent();
  const platform::Vec3 above = parent ? parent->lossyScale() : platform::Vec3{1, 1, 1};
  const float grows = StarController::kLargestSize * kPulsePeak * kMargin;
  const platform::Vec2 world{std::abs(above.x * star->mScale.x) * grows, std::abs(above.y * star->mScale.y) * grows};
  const platform::Vec3 at = star->transform()->position();
  float pixels = 0;
  for (const platform::Camera* camera : platform::Camera::allCameras())
    if (camera->Sees(star->gameObject()->layer))
      pixels = std::max(pixels, camera->PixelsPerUnit(camera->WorldToViewSpace(at).z, {float(platform::Screen::width()), float(platform::Screen::height())}));
  const platform::Vec2 size = sprite->size();
  sprite->PrepareFor(size.x * world.x * pixels, size.y * world.y * pixels);
}

void backgroundController::PrepareImages() const {
  for (const auto& ref : m_BackgroundSprite)
    if (const platform::SpriteRenderer* r = ref.Get())
      if (const platform::Sprite* sprite = r->sprite.Get(); sprite && !sprite->isVector())
        sprite->Prepare(0);  // a PNG's picture is handed on for upload as it is (SVGs are prepared on their own)
}

void backgroundController::Update() {
  GameMgr* mgr = GameMgr::Inst();
  if (!mgr || !mgr->GameStart) return;
  const float dt = static_cast<float>(platform::Time::deltaTime());
  SpawnStars(dt);
  if (mgr->BackGroundChange) FadeToNext(dt);
}

void backgroundController::SpawnStars(float dt) {
  mTime -= dt;
  if (mTime > 0 || mStars.Full(m_MaxStars)) return;
  if (StarController* star = m_Star.Get()) {
    platform::Transform* parent = m_SterParent ? &m_SterParent->transform() : nullptr;
    mStars.Add(gameObject()->world().Instantiate(*star->gameObject(), parent));
  }
  mTime = platform::Random::Global().Range(0.0f, 0.5f);
}

void backgroundController::FadeToNext(float dt) {
  const int count = static_cast<int>(m_BackgroundSprite.size());
  GameMgr* mgr = GameMgr::Inst();
  if (count < 2) {
    mgr->BackGroundChange = false;
    return;
  }
  platform::SpriteRenderer* next = m_BackgroundSprite[b].Get();
  platform::SpriteRenderer* shown = m_BackgroundSprite[a].Get();
  if (!next || !shown) {
    mgr->BackGroundChange = false;
    return;
  }
  const float alpha = next->material().GetFloat("_Alpha") + dt;
  SetAlpha(*next, alpha);
  if (alpha < 1) return;

  SetAlpha(*shown, 0);
  shown->sortingLayerName = "background";
  shown->gameObject()->SetActive(false);
  next->sortingLayerName = "Default";
  next->sortingOrder = 0;
  const int old = b;
  a = old;
  b = old + c;
  if (b == count) {
    b = old - 1;
    c = -1;
  } else if (b == -1) {
    b = old + 1;
    c = 1;
  }
  if (auto* after = m_BackgroundSprite[b].Get()) ShowAsNext(*after);
  mgr->BackGroundChange = false;
}

}  // namespace Quorbit
