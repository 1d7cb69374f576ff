/*
 * Moves one reusable knife through its states: created below the disk, shot by ShootStart, moved
 * by Update, and handed to ShootEnd when its KnifeCollider reports a contact. ShootEnd either
 * leaves it in the disk and asks for the next knife, or knocks it off and ends in
 * SetKnifeToRemove. From there SetKnifeToCreate can start it again. Tweens run beside these
 * states, so a change of state has to stop those that would still move the knife.
 */
#include "knife/KnifeItem.h"

#include <cmath>

#include "frame/Extension.h"
#include "knife/AudioManager.h"
#include "knife/GameController.h"
#include "knife/KnifeComponents.h"
#include "knife/UIController.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Random.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"

namespace Knife {

using platform::GameObject;
using platform::Vec3;

namespace {
GameObject* Child(GameObject* root, std::string_view path) { return Quorbit::Extension::ExtFindChild(root, path); }
}  // namespace

KnifeItem::KnifeItem(GameController& gameController, const platform::Prefab& prefab, GameObject& root)
    : mGameController(gameController) {
  Make(prefab, root, false);
  SetKnifeToCreate();
}

KnifeItem::KnifeItem(GameController& gameController, const platform::Prefab& prefab, GameObject& root,
                     int inDiskPos)
    : mGameController(gameController) {
  Make(prefab, root, true);
  SetKnifeToDisk(inDiskPos, false);
}

KnifeItem::~KnifeItem() {
  // The scene outlives the controller by a few frames while the next one loads.
  if (GameObject* knife = mTransform.Get())
    if (auto* collider = knife->GetComponent<KnifeCollider>()) collider->knifeItem(nullptr);
}

// Runs before the first state is set, because both SetKnifeToCreate and SetKnifeToDisk use the
// parents found here.
void KnifeItem::Make(const platform::Prefab& prefab, GameObject& root, bool inDisk) {
  mRemoveParent = Child(&root, "RemoveKnifes");
  mCreateParent = Child(&root, "Knifes");
  mDiskParent = Child(&root, "KnifeDisk(Clone)/diskKnifeParent");
  GameObject* parent = inDisk ? mDiskParent.Get() : mCreateParent.Get();
  mTransform = prefab.Instantiate(parent ? &parent->transform() : &root.transform());
  mImg = Child(mTransform.Get(), "img");
  if (GameObject* img = mImg.Get()) mSpriteRenderer = img->GetComponent<platform::SpriteRenderer>();
}

std::function<void()> KnifeItem::Guarded(std::function<void()> action) const {
  // The token is the controller's, not the knife's, so a knife must live as long as its controller
  // for the captured pointer to stay valid.
  return [alive = mGameController.AliveToken(), action = std::move(action)] {
    if (!alive.expired()) action();
  };
}

float KnifeItem::DiskAngle() const {
  // The remainder keeps the sign, so a turn of -30 comes out as 330 and one of 370 as 10.
  const float z = std::fmod(mTransform->transform().localEulerAngles.z, 360.0f);
  return z < 0 ? z + 360 : z;
}

void KnifeItem::RemoveCollider() {
  GameObject& knife = *mTransform;
  if (auto* collider = knife.GetComponent<KnifeCollider>()) {
    // With the pointer cleared first, a contact that still reaches the component does nothing.
    collider->knifeItem(nullptr);
    knife.world().Destroy(collider);
  }
}

void KnifeItem::Touchable(bool touchable) {
  for (auto* collider : mTransform->GetComponents<platform::Collider2D>()) collider->enabled(touchable);
}

void KnifeItem::SetKnifeToCreate() {
  GameObject& knife = *mTransform;
  Touchable(true);
  knife.transform().SetParent(&mCreateParent->transform(), false);
  knife.transform().localPosition = mCreatePos;
  knife.transform().localEulerAngles = {};
  mImg->transform().localEulerAngles = {};
  // A reused knife may still carry the collider of an unfinished flight; removing it leaves only
  // the new one to report.
  RemoveCollider();
  knife.AddComponent<KnifeCollider>()->knifeItem(this);
  knife.SetActive(true);
  mKnifeItemState = KnifeItemState::Create;

  // The knife slides from y -2.5 to -2.0 under its parent. The target is given as a world point,
  // while the start above is local.
  mCreateAction1 = &platform::DOMove(knife.transform(), mCreateParent->transform().TransformPoint(mInitPos), 0.1)
                       .OnComplete(Guarded([this] { mCreateAction1 = nullptr; }));
  if (platform::SpriteRenderer* picture = mSpriteRenderer.Get()) {
    picture->color.a = 0;
    mCreateAction2 = &platform::DOFade(*picture, 1, 0.1).OnComplete(Guarded([this] { mCreateAction2 = nullptr; }));
  }
}

// A throw may come before the entry tweens end. They are killed and their end values set by hand,
// because a move still running would write the same position as Update.
void KnifeItem::ShootStart() {
  AudioManager::PlaySoundIfAny(platform::Random::Global().Range(4, 7));
  if (platform::Tween* move = mCreateAction1.Get()) {
    move->Kill();
    mCreateAction1 = nullptr;
    mTransform->transform().localPosition = mInitPos;
  }
  if (platform::Tween* fade = mCreateAction2.Get()) {
    fade->Kill();
    mCreateAction2 = nullptr;
    if (platform::SpriteRenderer* picture = mSpriteRenderer.Get()) picture->color.a = 1;
  }
  mKnifeItemState = KnifeItemState::Shooting;
}

void KnifeItem::Update() {
  if (mKnifeItemState != KnifeItemState::Shooting) return;
  Vec3& at = mTransform->transform().localPosition;
  const Vec3 towards = mTargetPos - at;
  // From y -2.0 to 1.4 is 3.4 units: eight steps of 0.4 leave about 0.2, and the ninth lands on
  // the target. At the target the distance is 0, which takes the first branch below and avoids a
  // division by zero.
  const float left = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
  constexpr float kStep = 0.4f;  // units a fixed step
  at = left <= kStep ? mTargetPos : at + towards * (kStep / left);
}

// For a knife stuck from the start, position 3 means a turn of 30 degrees. With ifShootEnd set,
// inDiskPos is ignored and the world turn kept by the reparenting stays. Leaving the Shooting
// state also stops Update from moving the knife.
void KnifeItem::SetKnifeToDisk(int inDiskPos, bool ifShootEnd) {
  GameObject& knife = *mTransform;
  knife.transform().SetParent(&mDiskParent->transform(), true);
  knife.transform().localPosition = {};
  Touchable(true);
  // A thrown knife keeps its turn, so it sticks where it hit.
  if (!ifShootEnd) knife.transform().eulerAngles({0, 0, MinAngle * static_cast<float>(inDiskPos)});
  knife.SetActive(true);
  mKnifeItemState = KnifeItemState::InDisk;
}

// The knife joins the disk first, whatever it hit. Only for a disk contact is the controller then
// asked about an impact, which can still turn the throw into a failed one.
void KnifeItem::ShootEnd(bool isGameOver) {
  SetKnifeToDisk(0, true);
  if (!isGameOver && mGameController.CheckDiskKnifeImpact()) isGameOver = true;
  if (isGameOver) {
    mGameController.ShowEffectImpactDisk();
    mGameController.ShowActionImpactDisk();
    platform::Random& random = platform::Random::Global();
    GameObject& knife = *mTransform;
    // Knocked off: it drops away spinning, out of the disk's turn and out of the next throw's way.
    knife.transform().SetParent(&mRemoveParent->transform(), true);
    // Its colliders go off while it falls, and SetKnifeToCreate switches them on again.
    Touchable(false);
    platform::DOMove(knife.transform(), {random.Range(-2.0f, 2.0f), -5, 0}, 0.3);
    const float spin = random.Value() <= 0.5f ? 180.0f : -180.0f;
    platform::DOLocalRotate(mImg->transform(), {0, 0, spin}, 0.1, platform::RotateMode::FastBeyond360).SetLoops(2);
    GameController& controller = mGameController;
    // The delay equals the 0.3 of the fall, so the knife is put away as the fall ends, before the
    // choice between continuing and game over.
    controller.After(0.3f, [this, &controller] {
      SetKnifeToRemove();
      if (controller.CheckContinue()) controller.ShowContinueUI();
      else controller.GameOver();
    });
    return;
  }
  UIController& ui = mGameController.uiController();
  ui.KnifeCountSubstract();
  ui.AddScore();
  // Read after the subtraction above. At 0 the stage is finished, so no further knife is created.
  if (ui.NowRemainKnife() == 0) {
    mGameController.BeforeNextLevel();
    return;
  }
  mGameController.ShowEffectMuxie();
  mGameController.ShowActionImpactDisk();
  mGameController.CreateShootKnife();
}

void KnifeItem::ShowEffectKnifeFallDown() {
  GameObject& knife = *mTransform;
  mKnifeItemState = KnifeItemState::RunEffect;
  knife.transform().SetParent(&mRemoveParent->transform(), true);
  Touchable(false);  // a knife flying off a burst disk is no obstacle for the next stage's throws
  platform::Random& random = platform::Random::Global();
  // One draw sets both the spin and the vertical direction: 0.8 gives -180 degrees and y -13, 0.2
  // gives 180 and y 13. The sideways target is drawn separately.
  const float r = random.Value();
  const int loops = random.Range(2, 6);
  mImg->transform().localEulerAngles = {};
  platform::DOLocalRotate(mImg->transform(), {0, 0, r > 0.5f ? -180.0f : 180.0f}, 0.25,
                          platform::RotateMode::FastBeyond360)
      .SetLoops(loops);
  // The spin takes at most six loops of 0.25, so it does not outlast this flight of 1.5.
  platform::DOMove(knife.transform(), {random.Range(-13.0f, 13.0f), r > 0.5f ? -13.0f : 13.0f, 0}, 1.5)
      .OnComplete(Guarded([this] { SetKnifeToRemove(); }));
}

void KnifeItem::SetKnifeToRemove() {
  GameObject& knife = *mTransform;
  RemoveCollider();
  // A tween left running here would go on moving or turning the knife after its next use has
  // begun.
  platform::DOKill(knife.transform());
  platform::DOKill(mImg->transform());
  knife.SetActive(false);
  knife.transform().SetParent(&mRemoveParent->transform(), false);
  knife.transform().localEulerAngles = {};
  mImg->transform().localEulerAngles = {};
  mKnifeItemState = KnifeItemState::Remove;
}

}  // namespace Knife
