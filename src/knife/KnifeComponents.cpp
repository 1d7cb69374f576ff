/*
 * Engine events become game calls here: a trigger contact ends the flight of the knife the
 * collider was given, and a press asks the controller for a throw. Both do nothing while their
 * target is null.
 */
#include "knife/KnifeComponents.h"

#include "knife/AudioManager.h"
#include "knife/GameController.h"
#include "knife/KnifeItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"

namespace Knife {

void KnifeCollider::Reflect(platform::ClassBuilder<KnifeCollider>&) {}

void KnifeCollider::OnTriggerEnter2D(platform::Collider2D& other) {
  KnifeItem* knife = mKnifeItem;
  if (!knife) return;
  mKnifeItem = nullptr;  // a flight reports its first contact only
  gameObject()->world().Destroy(this);
  // Whatever is not tagged "disk" counts as a failed throw, so ShootEnd gets true for it.
  knife->ShootEnd(!other.gameObject()->CompareTag("disk"));
}

void TouchController::Reflect(platform::ClassBuilder<TouchController>&) {}

void TouchController::OnPointerDown(const platform::PointerEventData&) {
  if (mGameController) mGameController->ShootKnife();
}

void RegisterKnifeComponents() {
  platform::RegisterComponent<KnifeCollider>("KnifeCollider");
  platform::RegisterComponent<TouchController>("TouchController");
  platform::RegisterComponent<AudioManager>("AudioManager");
}

}  // namespace Knife
