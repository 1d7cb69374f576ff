#pragma once
// The knife game's scene components: the trigger that ends a flight, the touch panel that
// throws, and the sound player; and their registration.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Knife {

class GameController;
class KnifeItem;

// Ends a knife's flight at its first contact: a stuck knife (a failed throw) or the disk.
class KnifeCollider : public platform::Component {
 public:
  void knifeItem(KnifeItem* item) { mKnifeItem = item; }
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  static void Reflect(platform::ClassBuilder<KnifeCollider>& c);

 private:
  KnifeItem* mKnifeItem = nullptr;  // owned by the game controller, which outlives this component
};

// The game panel's touch area: a press throws.
class TouchController : public platform::PointerHandler {
 public:
  void gameController(GameController* controller) { mGameController = controller; }
  unsigned handledEvents() const override { return kDown; }
  void OnPointerDown(const platform::PointerEventData&) override;
  static void Reflect(platform::ClassBuilder<TouchController>& c);

 private:
  GameController* mGameController = nullptr;
};

void RegisterKnifeComponents();

}  // namespace Knife
