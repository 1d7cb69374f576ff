/*
 * Prepares a debris piece with random values and flies it away once it is activated. Init draws a
 * band and the speed, spin, rest place and direction that go with it; the call for that band then
 * sets the scale and mActiv, and Update does nothing before that. Start runs Init itself, but a
 * piece that is to be used again needs another Init.
 */
#include "quorbit/Detritus.h"

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

namespace {
float RandomRange(float from, float to) { return platform::Random::Global().Range(from, to); }

// A vector too short to have a direction becomes zero instead of being divided by almost nothing;
// the piece then spins and fades in place.
platform::Vec3 Normalized(platform::Vec3 v) {
  const float length = v.Length();
  return length > 1e-5f ? v * (1 / length) : platform::Vec3{};
}
}  // namespace

// Both branches give 1 at 3 segments. One segment gives 3, and 6 give (2 + 3) / 6, about 0.83.
// Zero must not be passed, as it is the divisor.
float Detritus::SizeFor(float segments) { return segments > 3 ? (segments / 3 + 3) / segments : 3 / segments; }

// Needs a SpriteRenderer on the same object. The rest position is only stored: Start applies it,
// and other callers have to place the piece from Position().
void Detritus::Init() {
  mSprite = platform::Ref<platform::SpriteRenderer>(GetComponent<platform::SpriteRenderer>());
  mSprite->color = platform::Color{1, 1, 1, 1};
  mActiv = false;
  transform()->localScale = {0, 0, 0};
  if (!m_textures.empty())
    mSprite->sprite = m_textures[platform::Random::Global().Range(0, int(m_textures.size()))];

  mPosNum = platform::Random::Global().Range(0, 3);
  float restY = 0, directionX = 0, directionY = 0;
  switch (mPosNum) {
    case 0:
      mSpeed = RandomRange(1, 2);
      mRotateSpeed = RandomRange(-20, 20);
      restY = 0.5f;
      directionX = RandomRange(-1, 1);
      directionY = RandomRange(0, 1);
      break;
    case 1:
      mSpeed = RandomRange(0, 0.1f);
      mRotateSpeed = RandomRange(-10, 10);
      restY = RandomRange(-0.4f, 0.4f);
      directionX = RandomRange(-1, 1);
      directionY = RandomRange(-1, 1);
      break;
    default:
      mSpeed = RandomRange(0.2f, 0.5f);
      mRotateSpeed = RandomRange(-10, 10);
      restY = RandomRange(-0.5f, -0.4f);
      directionX = RandomRange(-0.5f, 0.5f);
      directionY = RandomRange(-1, -0.5f);
      break;
  }
  mPosition = {0, restY, 0};
  // Unit length, so mSpeed alone sets the pace.
  mMoveDirection = Normalized({directionX, directionY, 0});
}

// The three band calls ignore pieces of other bands, so a caller can send one to every piece.
void Detritus::UpActiv(float DetritusSize) {
  if (mPosNum == 0) Activate(DetritusSize);
}
void Detritus::MiddleActiv(float DetritusSize) {
  if (mPosNum == 1) Activate(DetritusSize);
}
void Detritus::DownActiv(float DetritusSize) {
  if (mPosNum == 2) Activate(DetritusSize);
}

void Detritus::Activate(float DetritusSize) {
  const float k = DetritusSize * 0.1f * m_Size;
  transform()->localScale = {k, k, 0};
  mActiv = true;
}

void Detritus::Start() {
  mActiv = false;
  Init();
  transform()->localPosition = mPosition;
}

void Detritus::Update() {
  if (!mActiv) return;
  const float dt = float(platform::Time::deltaTime());
  const GameMgr* game = GameMgr::Inst();
  // With no game manager the piece does not travel.
  const float running = game && game->Pause() ? 1.0f : 0.0f;
  transform()->localPosition = transform()->localPosition + mMoveDirection * (mSpeed * dt * running);
  // The fade and the spin go on while paused: the piece is already on its way out.
  platform::SpriteRenderer* sprite = mSprite.Get();
  if (sprite) sprite->color = platform::Color{1, 1, 1, sprite->color.a - 0.25f * dt};
  transform()->Rotate({0, 0, mRotateSpeed});
}

void Detritus::Reflect(platform::ClassBuilder<Detritus>& c) {
  c.Field("m_textures", &Detritus::m_textures).Field("m_Size", &Detritus::m_Size);
}

}  // namespace Quorbit
