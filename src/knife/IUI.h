#pragma once
// The base of the knife game's panels: a root object shown and hidden by flag, made to
// follow it once a fixed step, and an AfterShow that runs once, in the first step after the
// panel was shown (the entry animations start there).
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorbit {
class KnifeState;
}

namespace Knife {

class GameController;
class UIController;

class IUI {
 public:
  IUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);
  virtual ~IUI() = default;
  IUI(const IUI&) = delete;
  IUI& operator=(const IUI&) = delete;

  virtual void ShowLayer();
  virtual void HideLayer();
  virtual void Update();
  virtual void AfterShow() {}

  void gameController(GameController* controller) { mGameController = controller; }
  bool IsShown() const { return mIfShow; }
  platform::GameObject* root() const { return mRoot.Get(); }

 protected:
  // A callback for a tween or a delayed call that does nothing once this panel is gone.
  std::function<void()> Guarded(std::function<void()> action) const;
  platform::GameObject* Child(std::string_view path) const;
  template <class T>
  T* ComponentAt(std::string_view path) const {
    platform::GameObject* o = Child(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  Quorbit::KnifeState* mKnifeState;
  GameController* mGameController = nullptr;
  UIController& mUIController;
  platform::Ref<platform::GameObject> mRoot;
  bool mIfShow = false;
  bool mCanUseAfterShow = true;

 private:
  std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

}  // namespace Knife
