/*
 * Moves the snake: the head climbs and follows the drag, and the balls behind it are laid along
 * the path it has taken. Each Update raises the speed, moves and clamps the head, records its
 * place in points and lets PlaceBody set the other balls. Balls added or removed between updates
 * only change the balls list, and the next update lays out whatever it holds. The static
 * invincible flag is shared with the shield's count-down and keeps the snake moving even outside
 * state A.
 */
#include "snake/SnakeMovement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "snake/Ball.h"
#include "snake/GameController.h"

namespace Snake {

namespace {
using State = GameController::GameState;
// New balls wait here, off the field, until the next update lays them at the tail.
const platform::Vec3 kBallSpawnOffset{0.37f, 0, 0};
const platform::Vec3 kBallWaitingPlace{0, -5, 0};
const platform::Vec3 kLabelAboveHead{0, 0.9f, 0};
// The root's children that are not balls: the length label and the burst effect.
constexpr int kNonBallChildren = 2;
// The count-down in ShieldMessage.cpp has its own five seconds; change both together, or the
// shield and its timer end apart.
constexpr float kShieldSeconds = 5;

float Distance(platform::Vec3 a, platform::Vec3 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

void SnakeMovement::PlayCue(const platform::Ref<platform::AudioSource>& cue) {
  const Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
  if (platform::AudioSource* source = cue.Get(); source && audio && audio->IsAudioOn()) source->Play();
}

void SnakeMovement::Start() {
  // One more than bodys, for the head: the default 4 gives five balls.
  CreateBalls(bodys + 1);
  SetMainBall();
  if (mainBall) {
    const platform::Vec3 head = mainBall->transform()->position();
    // The trail needs a live head point and a fixed one behind it. Both start at the same spot, so
    // the body is stacked there and unfolds as the head climbs.
    points = {head, head};
  }
  const platform::Camera* camera = platform::Camera::main();
  const float halfHeight = camera ? camera->orthographicSize : 5;
  // Half the visible width, from half the height and the screen's shape: 5 on a 1080 by 1920
  // screen gives 2.8125.
  maxX = halfHeight * static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
  speed = minSpeed;
  // Must come after CreateBalls, which reads ini to switch off the colliders of the first body
  // balls.
  ini = false;
}

// Appends the new ball to the tail of balls and returns it, or null without a template, leaving
// the list unchanged.
platform::GameObject* SnakeMovement::MakeBall(platform::Vec3 instantiateAt, platform::Vec3 placeAt, bool colliderOff) {
  const platform::GameObject* prefab = BodyPrefab.Get();
  if (!prefab) {
    platform::Log::Error("the snake has no ball template");
    return nullptr;
  }
  platform::World& world = platform::Engine::Current().world();
  platform::GameObject* ball = world.Instantiate(*prefab);
  ball->SetActive(true);
  ball->transform().position(instantiateAt);
  ball->transform().position(placeAt);
  if (colliderOff)
    if (auto* collider = ball->GetComponent<platform::Collider2D>()) collider->enabled(false);
  Ball* part = ball->AddComponent<Ball>();
  ball->transform().SetParent(transform(), true);
  part->snake = this;
  balls.push_back(part);
  // The newest ball becomes the first child, so child order runs opposite to balls. Use balls
  // where head-first order matters.
  ball->transform().SetAsFirstSibling();
  if (auto* animator = ball->GetComponent<platform::Animator>()) animator->Play("flying");
  return ball;
}

// In the first batch only the head keeps its collider; balls made later keep theirs as the
// template has it.
void SnakeMovement::CreateBalls(int ballCount) {
  for (int i = 0; i < ballCount; ++i) MakeBall(kBallSpawnOffset, kBallWaitingPlace, ini && i > 0);
}

// Builds a revived snake in the middle of the field, below the label. With the label at height 40
// the balls start at 0, 15.
void SnakeMovement::ContinueCreateBalls(int ballCount) {
  const platform::TextMesh* label = PartAmountTextMesh.Get();
  const platform::Vec3 at = label ? label->transform()->position() : transform()->position();
  for (int i = 0; i < ballCount; ++i) MakeBall(at + kBallSpawnOffset, {0, at.y - kReviveDrop, 0}, false);
}

void SnakeMovement::SetMainBall() { mainBall = balls.empty() ? nullptr : balls.front(); }

void SnakeMovement::RemoveTail() {
  if (balls.empty()) return;
  Ball* tail = balls.back();
  balls.pop_back();
  platform::Engine::Current().world().Destroy(tail->gameObject());
  // When the head itself was the last ball, this clears mainBall instead of leaving it on a ball
  // about to be destroyed.
  SetMainBall();
}

// A removed ball stays a child until the frame ends, so it is left out here. Five balls and the
// two extras make 7 children; after one bite 6 are live and the label reads 4.
int SnakeMovement::LengthShown() const {
  int live = 0;
  for (int i = 0; i < transform()->childCount(); ++i)
    if (!transform()->GetChild(i)->gameObject()->destroying()) ++live;
  return live - kNonBallChildren;
}

void SnakeMovement::Update() {
  if (GameController::gameState != State::A && !invincible) return;
  const float dt = static_cast<float>(platform::Time::deltaTime());
  // With the defaults this adds 0.03 a second, so climbing from 4 to 7 takes 100 seconds.
  if (speed < maxSpeed) speed += dt * (maxSpeed - minSpeed) / 100;
  // A block may have taken the last ball in this frame's physics: no head to move then,
  // and the snake dies now rather than a frame later.
  if (balls.empty()) {
    if (GameController::gameState == State::A) {
      platform::Log::Info("TOENDUI_SM");
      if (GameController* gc = GC.Get()) gc->GamePause();
    }
  } else if (move) {
    UpdateSnake();
  }
  platform::TextMesh* label = PartAmountTextMesh.Get();
  if (!label) return;
  if (transform()->childCount() >= kNonBallChildren && !balls.empty()) {
    label->transform()->position(mainBall->transform()->position() + kLabelAboveHead);
    label->text = std::to_string(LengthShown());
  } else {
    // Only the text goes. The label stays just above where the head was, and ContinueCreateBalls
    // measures from there.
    label->text.clear();
  }
}

platform::Vec2 SnakeMovement::PointerWorld() const {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return {};
  const platform::Vec3 w = camera->ScreenToWorldPoint(platform::Input::mousePosition());
  return {w.x, w.y};
}

// Needs at least one ball; Update checks that before calling.
void SnakeMovement::UpdateSnake() {
  SetMainBall();
  platform::Transform& head = *mainBall->transform();
  const float dt = static_cast<float>(platform::Time::deltaTime());
  head.position(head.position() + platform::Vec3{0, dt * speed, 0});

  if (platform::Input::GetButton("Fire1")) {
    if (!inputIn) {
      inputIn = true;
      // The first frame of a press only notes the pointer. Otherwise the gap since the last
      // release would count as a drag and throw the head sideways.
      mousePreviousPos = PointerWorld();
    } else if (std::fabs(head.position().x) < maxX) {
      mouseCurrentPos = PointerWorld();
      if (auto* body = mainBall->GetComponent<platform::Rigidbody2D>())
        body->AddForce({rotationSpeed * (mouseCurrentPos.x - mousePreviousPos.x), 0});
      mousePreviousPos = mouseCurrentPos;
    }
  }
  if (platform::Input::GetButtonUp("Fire1")) inputIn = false;

  if (points.empty()) points.push_back(head.position());
  points[0] = head.position();

  const auto* renderer = mainBall->GetComponent<platform::SpriteRenderer>();
  const float half = renderer ? renderer->bounds().size().y / 2 : 0;
  platform::Vec3 at = head.position();
  // Keeps the whole ball on the screen: with maxX 2.8 and half 0.1 the centre stays between -2.7
  // and 2.7.
  if (at.x > maxX - half) {
    at.x = maxX - half;
    head.position(at);
  } else if (at.x < half - maxX) {
    at.x = half - maxX;
    head.position(at);
  }
  // Stored again after the clamp, so the body never follows a point beyond the edge.
  points[0] = head.position();

  if (points.size() == 1) {
    points.push_back(points[0]);
  } else {
    const float dx = points[0].x - points[1].x, dy = points[0].y - points[1].y, dz = points[0].z - points[1].z;
    // points[0] moves with the head and points[1] is the newest fixed point. Once they are
    // trailResolution apart, a copy of the head's place is fixed between them. Squares are
    // compared to spare the root.
    if (dx * dx + dy * dy + dz * dz >= trailResolution * trailResolution) points.insert(points.begin() + 1, points[0]);
  }
  PlaceBody();
}

// Walks the trail from the head and sets a ball each time another spacing has been covered. With
// segments of 0.1 and a spacing of 0.24, two segments are used up and the next ball lies 0.04 into
// the third; the 0.18 still to go is carried into the fourth.
void SnakeMovement::PlaceBody() {
  const size_t count = balls.size();
  float toGo = spacing;  // distance still to go to the next ball
  size_t next = 1;
  platform::Vec3 last = points[0];
  size_t reached = 0;  // the segment the last ball lies on
  for (size_t i = 0; i + 1 < points.size() && next < count; ++i) {
    reached = i;
    const platform::Vec3 from = points[i], to = points[i + 1];
    const float length = Distance(from, to);
    if (length == 0) continue;
    if (length < toGo) {
      toGo -= length;
      continue;
    }
    const platform::Vec3 direction = (to - from) * (1 / length);
    float along = toGo;
    while (along <= length && next < count) {
      last = from + direction * along;
      balls[next++]->transform()->position(last);
      along += spacing;
    }
    toGo = along - length;  // spacing less what is left of the segment after the last ball
  }
  // The trail is shorter than the body, as at the start or after eating. The remaining balls wait
  // together at its end and spread out as the head moves on.
  if (next < count) {
    last = points.back();
    while (next < count) balls[next++]->transform()->position(last);
    reached = points.size() >= 2 ? points.size() - 2 : 0;
  }
  // The trail ends at the last ball: it never outgrows the body.
  if (points.size() >= 2) {
    // Cuts the segment at the last ball and drops the older points. With only a head, this leaves
    // two points, both at its place.
    points[reached + 1] = last;
    points.resize(reached + 2);
  }
}

// Turns the shield on for kShieldSeconds. The flag is set here at once, ahead of the count-down's
// first tick.
void SnakeMovement::Simple() {
  invincible = true;
  for (auto* shown : {&Shield, &TimeText, &Qizhao})
    if (platform::GameObject* o = shown->Get()) o->SetActive(true);
  PlayCue(ShieldAudio);
  Invoke("DisSimple", kShieldSeconds);
}

void SnakeMovement::DisSimple() {
  GameController::gameState = State::A;
  invincible = false;
  for (auto* shown : {&Shield, &TimeText, &Qizhao})
    if (platform::GameObject* o = shown->Get()) o->SetActive(false);
}

// Invoke finds DisSimple by the name given here. The balls list and mainBall are not registered,
// as Start builds them.
void SnakeMovement::Reflect(platform::ClassBuilder<SnakeMovement>& c) {
  c.Field("trailResolution", &SnakeMovement::trailResolution)
      .Field("spacing", &SnakeMovement::spacing)
      .Field("speed", &SnakeMovement::speed)
      .Field("minSpeed", &SnakeMovement::minSpeed)
      .Field("maxSpeed", &SnakeMovement::maxSpeed)
      .Field("bodys", &SnakeMovement::bodys)
      .Field("points", &SnakeMovement::points)
      .Field("Shield", &SnakeMovement::Shield)
      .Field("TimeText", &SnakeMovement::TimeText)
      .Field("Qizhao", &SnakeMovement::Qizhao)
      .Field("GC", &SnakeMovement::GC)
      .Field("rotationSpeed", &SnakeMovement::rotationSpeed)
      .Field("SnakeParticle", &SnakeMovement::SnakeParticle)
      .Field("PartAmountTextMesh", &SnakeMovement::PartAmountTextMesh)
      .Field("BodyPrefab", &SnakeMovement::BodyPrefab)
      .Field("maxX", &SnakeMovement::maxX)
      .Field("move", &SnakeMovement::move)
      .Field("EatAudio", &SnakeMovement::EatAudio)
      .Field("BiteAudio", &SnakeMovement::BiteAudio)
      .Field("ShieldAudio", &SnakeMovement::ShieldAudio)
      .Method("DisSimple", &SnakeMovement::DisSimple);
}

}  // namespace Snake
