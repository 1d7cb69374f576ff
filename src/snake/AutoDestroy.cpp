/*
 * Carries a numbered block from spawn to removal. Start looks up the snake and the block manager
 * and draws the first label and picture. Contact calls wear life down bite by bite, but removal is
 * left to Update, which acts once life is gone, the snake has moved past, or a shield block meets
 * an invincible snake. Shield blocks also share canSimple and simpleTime with the manager, and
 * canSimple has to be handed back when one goes.
 */
#include "snake/AutoDestroy.h"

#include <algorithm>
#include <string>

#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "frame/IAssetFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/Ball.h"
#include "snake/BlocksManager.h"
#include "snake/BurstLife.h"
#include "snake/Field.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
// simpleTime stops here, and ShieldValue() is simpleTime * 5 + 25, so shield blocks start at 25
// and top out at 50, the last value with its own picture.
constexpr int kShieldTimesMax = 5;

void Vibrate() {
  const Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
  if (audio && audio->IsShakeOn()) TolvaneGame::Tools::IAP::TolvaneIAPSDK::vibrate(30, 1);
}
}  // namespace

void AutoDestroy::Start() {
  if (!sprite) sprite = platform::Ref<platform::SpriteRenderer>(GetComponent<platform::SpriteRenderer>());
  if (!thisTextMesh) thisTextMesh = platform::Ref<platform::TextMesh>(gameObject()->GetComponentInChildren<platform::TextMesh>());
  SetBoxSize();
  // Taken after SetBoxSize(), because a bite returns the block to Loc; an earlier copy would drop
  // the aspect scaling.
  Loc = transform()->localScale;
  SM = FindSnake();
  platform::GameObject* manager = platform::GameObject::FindWithTag("BlocksManager");
  BM = manager ? manager->GetComponent<BlocksManager>() : nullptr;
  lifeForColor = static_cast<float>(life);
  UpdateText();
  SetBoxColor();
}

void AutoDestroy::SetBoxSize() { transform()->localScale = transform()->localScale * AspectScale(); }

void AutoDestroy::SetBoxColor() {
  platform::SpriteRenderer* renderer = sprite.Get();
  if (life <= 0 || !renderer) return;
  // A life of 73 loads picture "50" and a life of 7 loads "7". A spent block returned above and
  // keeps its last picture.
  const std::string name = std::to_string(std::min(life, kTopPicture));
  if (auto picture = Quorbit::FactoryManager::assetFactory().LoadQuorbitTexture2D("snakeblocks", name))
    renderer->sprite = platform::Ref<platform::Sprite>(picture);
}

void AutoDestroy::UpdateText() {
  if (platform::TextMesh* text = thisTextMesh.Get()) text->text = std::to_string(life);
}

bool AutoDestroy::IsShieldBlock() const { return gameObject()->CompareTag("SimpleBox"); }

float AutoDestroy::Height() const {
  const platform::SpriteRenderer* renderer = sprite.Get();
  return renderer ? renderer->bounds().size().y : transform()->lossyScale().y;
}

bool AutoDestroy::FromBelow(const platform::Transform& head) const {
  // A block at y 10 and 2 tall has its edge at 9, so a head centred at 9 counts and one at 9.2
  // does not.
  return head.position().y <= transform()->position().y - Height() / 2;
}

void AutoDestroy::Burst() {
  if (platform::SpriteRenderer* renderer = sprite.Get()) renderer->enabled(false);
  if (platform::TextMesh* text = thisTextMesh.Get()) text->enabled(false);
  if (auto* collider = GetComponent<platform::Collider2D>()) collider->enabled(false);
  // The burst outlives the block: it is let go to play out where the block stood.
  if (auto* effect = gameObject()->GetComponentInChildren<platform::ParticleSystem>()) {
    effect->transform()->SetParent(transform()->parent(), true);
    if (!effect->isEmitting()) effect->Play();
    // The block's own removal no longer takes the effect with it, so this component ends it.
    effect->gameObject()->AddComponent<BurstLife>();
  }
}

void AutoDestroy::Update() {
  platform::World& world = platform::Engine::Current().world();
  if (IsShieldBlock() && SnakeMovement::invincible) {
    // SpawnBlock() cleared canSimple when it placed this block; without the reset here no later
    // chunk would get a shield block.
    if (BM) BM->canSimple = true;
    world.Destroy(gameObject());
    return;
  }
  if (SM && SnakeHasChildren(*SM) && LeftBehind(*SM, transform()->position().y)) {
    if (IsShieldBlock() && BM) BM->canSimple = true;
    world.Destroy(gameObject());
    return;
  }
  if (life > 0) return;
  Burst();
  if (IsShieldBlock()) {
    // Whatever took it, the next chunk may bring a shield block again.
    if (BM) BM->canSimple = true;
    if (SM && !SM->balls.empty()) {
      if (BM && BM->simpleTime < kShieldTimesMax) ++BM->simpleTime;
      SM->Simple();
    }
  }
  world.Destroy(gameObject());
}

// Three calls swell the block and the fourth bites, so a life of 5 takes 20 contact calls. times
// is not cleared when contact breaks, so a new touch carries on from the same step.
void AutoDestroy::OnCollisionStay2D(const platform::Collision2D& collision) {
  platform::GameObject* other = collision.gameObject.Get();
  if (!SM || !other || !other->CompareTag("Snake") || SM->balls.empty()) return;
  if (SM->balls.front()->gameObject() != other || life <= 0) return;
  if (!FromBelow(other->transform()) || SnakeMovement::invincible) return;
  if (times < kSwellSteps) {
    ++times;
    transform()->localScale = transform()->localScale + platform::Vec3{kSwell, kSwell, 0};
    return;
  }
  // Set back to the stored scale, not shrunk step by step, so rounding cannot build up over many
  // bites.
  transform()->localScale = Loc;
  times = 0;
  if (platform::ParticleSystem* burst = SM->SnakeParticle.Get()) {
    burst->Stop();
    if (!collision.contacts.empty())
      burst->transform()->position({collision.contacts.front().point.x, collision.contacts.front().point.y, 0});
    burst->Play();
  }
  GameController::SCORE += 1;
  life -= 1;
  // life was at least 1 on entry, so it meets 0 once, on the last bite.
  if (life == 0) Vibrate();
  UpdateText();
  SetBoxColor();
  SM->RemoveTail();
  SnakeMovement::PlayCue(SM->BiteAudio);
}

void AutoDestroy::Reflect(platform::ClassBuilder<AutoDestroy>& c) {
  c.Field("life", &AutoDestroy::life)
      .Field("lifeForColor", &AutoDestroy::lifeForColor)
      .Field("thisTextMesh", &AutoDestroy::thisTextMesh)
      .Field("sprite", &AutoDestroy::sprite)
      .Field("maxLifeForRed", &AutoDestroy::maxLifeForRed)
      .Field("dontMove", &AutoDestroy::dontMove)
      .Field("times", &AutoDestroy::times)
      .Field("collion", &AutoDestroy::collion)
      .Field("Loc", &AutoDestroy::Loc);
}

}  // namespace Snake
