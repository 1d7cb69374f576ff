/*
 * Runs a planet through its round: details and debris are set out, a strike tears it segment by
 * segment, then it moves off. Reset and PlanetPrepare bring it back to the uncracked look and end
 * in AddDetail, which relies on old pieces being gone and the new scale being set. DoCreateTear
 * starts the crack coroutine, which gets its segment count from TearCount and its pauses from
 * TearSpeed and hands the result to GameMgr::PassJudge. PlanetCrackEvent later switches the shared
 * PlayingState to FLY, and FixedUpdate acts on that state. Force, norm, camera goal and current
 * planet type are all read from or written to GameMgr.
 */
#include "quorbit/PlanetController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/Detritus.h"
#include "quorbit/GameMgr.h"
#include "quorbit/PlanetDetail.h"
#include "quorbit/TearData.h"

namespace Quorbit {

namespace {
// Children 0..3 hold the halves' pieces, the crack tips and the halo; 4 holds the debris;
// from 5 on are the crack lines and tips the crack routine adds to the planet itself.
constexpr int kHolderCount = 4;
// Depends on the scene giving the planet exactly five children of its own; a sixth would be
// destroyed along with the crack lines.
constexpr int kFirstAddedChild = 5;
// Seconds per FixedUpdate. moveSpeed is in units per second only as long as the platform really
// steps 50 times a second.
constexpr float kFixedStep = 0.02f;
// An uncracked planet rises 0.32 units a step.
constexpr float kRiseFactor = 1.6f;
// Strikes from this force on animate the planet's details.
constexpr float kDetailForce = 0.6f;

// Aliasing constructor: the result points at the sprite but shares ownership with the token from
// Alive(), so the sprite isn't copied. If that token has expired, the result owns nothing and
// merely carries what Get() returned.
std::shared_ptr<platform::Sprite> Shared(const platform::Ref<platform::Sprite>& picture) {
  return std::shared_ptr<platform::Sprite>(picture.Alive().lock(), picture.Get());
}

// The index counts upwards during destruction, so this relies on Destroy leaving the child list
// unchanged until the loop is over.
void DestroyChildren(platform::Transform& parent, int from = 0) {
  for (int i = from; i < parent.childCount(); ++i) {
    platform::GameObject* child = parent.GetChild(i)->gameObject();
    child->world().Destroy(child);
  }
}

// Moves `piece` under `parent`, keeping its own local scale: pieces are drawn in planet units.
void PlaceUnder(platform::Transform& piece, platform::Transform& parent, platform::Vec3 localPosition) {
  piece.SetParent(&parent, false);
  piece.localPosition = localPosition;
}

// Unlike PlaceUnder, this keeps the world scale: a detail made at 1.5 stays 1.5 under a planet of
// scale 1.5 instead of becoming 2.25. The planet must therefore have its final scale before this
// runs. Position and rotation are then zeroed to sit on the holder.
void AttachDetail(platform::GameObject& part, platform::Transform& holder) {
  part.transform().SetParent(&holder, true);
  part.transform().localPosition = {};
  part.transform().localEulerAngles = {};
}
}  // namespace

void PlanetController::Start() {
  mCrack = false;
  moveSpeed = {0, 10, 0};
  mEndPos = {0, 10, 0};
  mPlanetCollider = platform::Ref<platform::BoxCollider2D>(GetComponent<platform::BoxCollider2D>());
}

// PlayingState is shared, so in FLY both planets move in the same step. In WAIT the collider is
// made solid again, and the isTrigger test avoids setting it on every step.
void PlanetController::FixedUpdate() {
  const GameMgr* game = GameMgr::Inst();
  if (!game) return;
  if (game->PlayingState == PlayingState::FLY) {
    Move();
  } else if (game->PlayingState == PlayingState::WAIT) {
    if (mPlanetCollider && mPlanetCollider->isTrigger()) mPlanetCollider->isTrigger(false);
  }
}

void PlanetController::Move() {
  const GameMgr* game = GameMgr::Inst();
  // mCrack belongs to each planet, so a cracked one can leave while the other rises. With
  // moveSpeed 10 a cracked planet covers 0.4 × PlanetExitSpeed a step.
  const float f = mCrack ? game->PlanetExitSpeed * 2 : kRiseFactor;
  // The planet moves while Pause() returns true; on false the step is multiplied by zero.
  const float running = game->Pause() ? 1.0f : 0.0f;
  transform()->position(transform()->position() + moveSpeed * (f * kFixedStep * running));
}

// Puts the planet back at its start once it has reached the height in mEndPos, which Start sets to
// 10.
void PlanetController::ThisPos() {
  if (transform()->position().y < mEndPos.y) return;
  transform()->position(m_StartPos);
  mPlanetCollider->isTrigger(false);
}

// Both halves get the same surface and the same mask, so together they look whole. A full crack
// later gives each half a mask of its own.
void PlanetController::SetMaterials(std::shared_ptr<platform::Sprite> surface,
                                    std::shared_ptr<platform::Sprite> mask) {
  for (platform::SpriteRenderer* half : {&*m_RendererLeft, &*m_RendererRight}) {
    half->sprite = platform::Ref<platform::Sprite>(surface);
    half->material().SetTexture("_AlphaTex", mask);
  }
}

void PlanetController::InitDetritus() {
  platform::Transform& holder = m_DetritusChild->transform();
  for (int i = 0; i < holder.childCount(); ++i) {
    platform::GameObject* piece = holder.GetChild(i)->gameObject();
    if (Detritus* detritus = piece->GetComponent<Detritus>()) {
      // Init comes first, since the resting place is read from the piece afterwards.
      detritus->Init();
      piece->transform().localPosition = detritus->Position();
    }
  }
}

void PlanetController::DestroyChildrenFrom(int index) { DestroyChildren(*transform(), index); }

// Debris in child 4 is kept and set back for reuse, while everything under the first four holders
// is destroyed. Children from 5 on go too, which covers a crack routine that didn't reach its own
// cleanup. Size 3 gives scale 1.5.
void PlanetController::Reset(int32_t pt) {
  GameMgr* game = GameMgr::Inst();
  InitDetritus();
  for (int i = 0; i < kHolderCount && i < transform()->childCount(); ++i) DestroyChildren(*transform()->GetChild(i));
  DestroyChildrenFrom(kFirstAddedChild);
  m_PlanetCollider->isTrigger(false);
  SetMaterials(game->SwitchTexture(pt), Shared(game->StartAlpha));
  const float h = float(game->PlanetOf(pt).m_Size) * 0.5f;
  transform()->localScale = {h, h, h};
  transform()->position(m_StartPos);
  AddDetail(h);
}

void PlanetController::PlanetPrepare(float PlanetHeight, platform::Vec3 startPos) {
  SetMaterials(GameMgr::Inst()->SwitchTexture(), Shared(StartAlpha));
  m_PlanetCollider->isTrigger(false);
  platform::Transform& body = m_PlanetCollider->gameObject()->transform();
  body.localPosition = startPos;
  body.localScale = {PlanetHeight, PlanetHeight, PlanetHeight};
  // Clear leaves children from 5 on alone; the crack routine removes those itself before it judges
  // the strike. It must come before AddDetail, or the new details would be destroyed with the old.
  Clear();
  AddDetail(PlanetHeight);
}

void PlanetController::Clear() {
  for (int i = 0; i < kHolderCount && i < transform()->childCount(); ++i) DestroyChildren(*transform()->GetChild(i));
}

// The table row is that of mPlanetNum, the current planet, whatever type the caller dressed the
// surface for; only the height comes from the caller. A detail that can't be loaded throws.
void PlanetController::AddDetail(float PlanetHeight) {
  const GameMgr* game = GameMgr::Inst();
  const Planet& planet = game->PlanetOf(game->mPlanetNum);
  if (planet.m_HasDetail) {
    const std::string name = "detail_" + std::to_string(planet.m_DetailNum);
    auto prefab = FactoryManager::assetFactory().LoadQuorbitGameObject("Pre/Actor", name);
    if (!prefab) throw std::runtime_error("no detail object " + name);
    platform::GameObject* made = prefab->Instantiate();
    mDetail = platform::Ref<platform::GameObject>(made);
    made->transform().localScale = {PlanetHeight, PlanetHeight, PlanetHeight};
    detail = platform::Ref<PlanetDetail>(made->GetComponent<PlanetDetail>());
    if (detail) {
      if (platform::GameObject* left = detail->m_Leftdetail.Get()) AttachDetail(*left, m_LeftChild->transform());
      if (platform::GameObject* right = detail->m_Rightdetail.Get()) AttachDetail(*right, m_RightChild->transform());
      if (platform::GameObject* halo = detail->m_Halo.Get()) {
        if (detail->m_ColorChange) {
          platform::Transform& rings = halo->transform();
          // The tint reaches the halo's children and grandchildren, but not the halo object itself
          // nor anything deeper.
          for (int i = 0; i < rings.childCount(); ++i) {
            platform::Transform* ring = rings.GetChild(i);
            if (auto* sprite = ring->gameObject()->GetComponent<platform::SpriteRenderer>()) sprite->color = planet.m_HeloColor;
            for (int j = 0; j < ring->childCount(); ++j)
              if (auto* sprite = ring->GetChild(j)->gameObject()->GetComponent<platform::SpriteRenderer>())
                sprite->color = planet.m_HeloColor;
          }
        }
        AttachDetail(*halo, m_HaloChild->transform());
      }
    }
    // The parts in use have moved to the holders by now, so just the leftover shell goes.
    made->world().Destroy(made);
  }
  InitDetritus();
}

// How many of the segments this strike tears. Force 0.5 against norm 0.6 with 4 segments gives
// 3.33, cut to 3; reaching the norm tears all 4. A weak strike can give 0.
int32_t PlanetController::TearCount(int32_t tearCount) const {
  const GameMgr* game = GameMgr::Inst();
  const float x = game->PlayerForce() / game->NormForce();
  return x >= 1 ? tearCount : int32_t(x * float(tearCount));
}

// Seconds to wait before segment i is torn. The last segment has its own formulas, so the strike's
// outcome shows in how long it hesitates; the result is held between 0.06 and 1.
float PlanetController::TearSpeed(int32_t tearCount, int32_t realCount, int32_t i) const {
  const GameMgr* game = GameMgr::Inst();
  const float F = game->PlayerForce();
  const float N = game->NormForce();
  float wait;
  if (F >= 1) {
    wait = 0.06f;
  } else if (i != realCount - 1) {
    const float w = F >= N ? 0.04f : 0.06f;
    const float q = float((tearCount - realCount + i) / tearCount + 1);
    wait = w * q * q;
  } else if (F >= N) {
    // Right at the norm this is infinite and clamps to the longest wait.
    wait = 0.08f / (((F - N) / (1 - N)) * 0.5f);
  } else {
    // The force left over after whole steps sets the wait, and less left means longer. Norm 0.6, 3
    // segments and force 0.5: step 0.2, rest 0.1, wait 0.16 s. The rest stays above zero for a
    // positive force, because a step is taken off only while more than one remains.
    const float step = N / float(realCount);
    float rest = F;
    while (rest > step) rest -= step;
    wait = step * 0.08f / rest;
  }
  return std::clamp(wait, 0.06f, 1.0f);
}

// Debris flies at any force, sized by the segment count; the animations of halo and halves need at
// least kDetailForce.
void PlanetController::Strike(int32_t tearCount) {
  const float size = Detritus::SizeFor(float(tearCount));
  platform::Transform& pieces = m_DetritusChild->transform();
  for (int i = 0; i < pieces.childCount(); ++i)
    if (auto* detritus = pieces.GetChild(i)->gameObject()->GetComponent<Detritus>()) detritus->UpActiv(size);
  if (GameMgr::Inst()->PlayerForce() < kDetailForce) return;
  for (const auto* holder : {&m_HaloChild, &m_RightChild, &m_LeftChild}) {
    platform::Transform& parts = (*holder)->transform();
    for (int i = 0; i < parts.childCount(); ++i)
      if (auto* animator = parts.GetChild(i)->gameObject()->GetComponent<platform::Animator>())
        animator->SetTrigger("Play");
  }
}

// Puts a random crack tip one segment below segment i, once on the planet and once under the tip
// holder. With 4 segments, i = -1 gives 0.375, the first segment's own place, and i = 0 gives
// 0.125. m_Cusp must not be empty.
void PlanetController::CreateCusp(int32_t i, platform::Vec3 tearPos, int32_t tearCount) {
  const auto& tips = TearData::Inst()->m_Cusp;
  const auto& chosen = tips.at(platform::Random::Global().Range(0, int(tips.size())));
  platform::GameObject* made = gameObject()->world().Instantiate(*chosen);
  const platform::Vec3 at{tearPos.x, tearPos.y - float(i + 1) / float(tearCount), tearPos.z};
  // Child 1 is taken before child 0; the other way round, the remaining child would have moved
  // down to index 0.
  platform::Transform* onPlanet = made->transform().GetChild(1);
  // Kept because this tip sits among the crack lines on the planet, where the routine couldn't
  // tell it apart by position.
  c = platform::Ref<platform::GameObject>(onPlanet->gameObject());
  PlaceUnder(*onPlanet, *transform(), at);
  platform::Transform* onHolder = made->transform().GetChild(0);
  t = platform::Ref<platform::GameObject>(onHolder->gameObject());
  PlaceUnder(*onHolder, m_CuspChild->transform(), at);
  made->world().Destroy(made);
}

void PlanetController::DoCreateTear(int32_t tearCount, const TearGroup& tear) {
  GameMgr::Inst()->mCoroutine = StartCoroutine(CreateTear(tearCount, tear));
}

// The pattern is taken by value so that the coroutine holds its own copy across its waits,
// whatever becomes of the caller's.
platform::Routine PlanetController::CreateTear(int32_t tearCount, TearGroup tear) {
  GameMgr* game = GameMgr::Inst();
  if (!game->GameStart) co_return;
  Strike(tearCount);
  float tearPosY = 0;
  const int32_t realCount = TearCount(tearCount);
  // Centre of the top segment on a planet running from 0.5 down to -0.5. With 4 segments the
  // centres are 0.375, 0.125, -0.125 and -0.375.
  const platform::Vec3 tearPos{0, 0.5f - 0.5f / float(tearCount), -0.001f};
  platform::Vec3 CamPos{0, 0, -0.001f};
  CreateCusp(-1, tearPos, tearCount);

  for (int32_t i = 0; i < realCount; ++i) {
    while (game->mPause) co_await platform::NextFrame{};
    co_await platform::WaitForSeconds(TearSpeed(tearCount, realCount, i));
    if (AudioController* audio = AudioController::Inst()) audio->PlayCrackAudio_1();

    platform::Transform& tips = m_CuspChild->transform();
    for (int k = 0; k < tips.childCount(); ++k) {
      platform::GameObject* tip = tips.GetChild(k)->gameObject();
      // Hides the old tip at once, even if Destroy takes effect later.
      tip->SetActive(false);
      tip->world().Destroy(tip);
    }
    if (platform::GameObject* tip = c.Get()) tip->world().Destroy(tip);

    // The pattern needs at least realCount segments; at() throws otherwise.
    const Tear& segment = *tear.m_Tear.at(size_t(i));
    platform::GameObject* made = gameObject()->world().Instantiate(*segment.gameObject());
    mTear = platform::Ref<platform::GameObject>(made);
    CamPos.y = tearPosY;
    const platform::Vec3 at{tearPos.x, tearPos.y - float(i) / float(tearCount), tearPos.z};
    for (platform::Transform* holder : {&m_RightChild->transform(), &m_LeftChild->transform(), transform()}) {
      // Index 0 each time, because the piece just moved has left the template. The original
      // children 0, 1 and 2 thus go to the right half, the left half and the planet.
      platform::Transform* piece = made->transform().GetChild(0);
      PlaceUnder(*piece, *holder, at);
      t = platform::Ref<platform::GameObject>(piece->gameObject());
    }
    // Below the bottom segment there is nothing left to tear, so no tip follows it.
    if (i != tearCount - 1) CreateCusp(i, tearPos, tearCount);
    made->world().Destroy(made);

    // A strike just short of the norm holds its breath before the crack stops.
    if (i == tearCount - 2 && game->NormForce() > game->PlayerForce()) {
      const float missing = game->NormForce() - game->PlayerForce();
      if (missing < 0.01f) co_await platform::WaitForSeconds(0.8);
      else if (missing < 0.03f) co_await platform::WaitForSeconds(0.4);
    }
    // CamPos.y still holds the height from before this segment's step down, so the goals run 0.5,
    // 0, -0.5 and so on.
    game->m_camGoalPos = {0, CamPos.y + 0.5f, -6};
    tearPosY -= 0.5f;
  }

  // Only a strike that reached the norm swaps the masks, so the halves show the split after the
  // crack lines are removed below. A failed strike keeps the uncracked mask.
  if (game->NormForce() <= game->PlayerForce()) {
    platform::Resources::UnloadUnusedAssets();
    IAssetFactory& assets = FactoryManager::assetFactory();
    m_RendererLeft->material().SetTexture("_AlphaTex", assets.LoadQuorbitTexture2D("Shade", tear.m_ShadeLeft));
    m_RendererRight->material().SetTexture("_AlphaTex", assets.LoadQuorbitTexture2D("Shade", tear.m_ShadeRight));
  }
  co_await platform::WaitForSeconds(0.1);
  if (platform::GameObject* tip = c.Get()) tip->world().Destroy(tip);
  // Pieces under the two halves stay and travel with them until Clear or Reset.
  DestroyChildrenFrom(kFirstAddedChild);
  // Larger planets hold longer before the camera changes: height 1 waits 0.14 s, height 2 waits
  // 0.18 s.
  co_await platform::WaitForSeconds(game->PlanetHeight * 0.04 + 0.1);
  game->m_Camear->camState = CamState::Crack;
  co_await platform::WaitForSeconds(0.3);
  // Reached after failed strikes too, even with no segment torn, so the game always gets its
  // verdict once the routine runs to its end.
  game->PassJudge();
}

void PlanetController::PlanetCrackEvent() { StartCoroutine(Fly()); }

platform::Routine PlanetController::Fly() {
  co_await platform::WaitForSeconds(0.2);
  GameMgr* game = GameMgr::Inst();
  // From here on FixedUpdate moves the planets. mCrack isn't set here, so the fast exit needs
  // planetCrack(true) from elsewhere.
  game->PlayingState = PlayingState::FLY;
  game->m_Camear->camState = CamState::FlyOne;
  AnimatorController::Inst()->PlayerAniPlay(0);
  game->m_camGoalPos = {0, 2, -6};
  game->m_Camear->mGoalSize = CamearController::GoalSizeFor(game->PlanetHeight);
}

// These strings are the names that stored data and callers by name use, so renaming a member must
// leave them matching. mCrack is listed, but Start resets it to false.
void PlanetController::Reflect(platform::ClassBuilder<PlanetController>& c) {
  c.Field("m_LeftChild", &PlanetController::m_LeftChild)
      .Field("m_RightChild", &PlanetController::m_RightChild)
      .Field("m_CuspChild", &PlanetController::m_CuspChild)
      .Field("m_HaloChild", &PlanetController::m_HaloChild)
      .Field("m_DetritusChild", &PlanetController::m_DetritusChild)
      .Field("m_RendererLeft", &PlanetController::m_RendererLeft)
      .Field("m_RendererRight", &PlanetController::m_RendererRight)
      .Field("m_PlanetCollider", &PlanetController::m_PlanetCollider)
      .Field("StartAlpha", &PlanetController::StartAlpha)
      .Field("m_StartPos", &PlanetController::m_StartPos)
      .Field("mCrack", &PlanetController::mCrack)
      .Method("PlanetCrackEvent", &PlanetController::PlanetCrackEvent);
}

}  // namespace Quorbit
