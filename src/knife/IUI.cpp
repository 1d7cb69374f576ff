/*
 * Showing and hiding set a flag and the root's active state together. Each Update puts the flag
 * back on the root if the two differ, then runs AfterShow once per showing. Callbacks wrapped by
 * Guarded hold a weak token, so they do nothing after the panel is destroyed.
 */
#include "knife/IUI.h"

#include "frame/Extension.h"
#include "platform/log/Log.h"

namespace Knife {

IUI::IUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : mKnifeState(knifeState), mUIController(uiController), mRoot(root) {}

void IUI::ShowLayer() {
  mIfShow = true;
  mCanUseAfterShow = true;
  if (platform::GameObject* r = mRoot.Get()) r->SetActive(true);
}

void IUI::HideLayer() {
  mIfShow = false;
  mCanUseAfterShow = false;
  if (platform::GameObject* r = mRoot.Get()) r->SetActive(false);
}

void IUI::Update() {
  platform::GameObject* r = mRoot.Get();
  if (!r) return;
  if (r->activeSelf() != mIfShow) r->SetActive(mIfShow);
  // While a parent is inactive the request stays pending.
  if (mCanUseAfterShow && mIfShow && r->activeInHierarchy()) {
    // Cleared first, so a ShowLayer made inside AfterShow arms a new run.
    mCanUseAfterShow = false;
    AfterShow();
  }
}

std::function<void()> IUI::Guarded(std::function<void()> action) const {
  return [alive = std::weak_ptr<int>(mAlive), action = std::move(action)] {
    if (!alive.expired()) action();
  };
}

platform::GameObject* IUI::Child(std::string_view path) const {
  platform::GameObject* found = Quorbit::Extension::ExtFindChild(mRoot.Get(), path);
  if (!found) platform::Log::Error("knife panel " + (mRoot ? mRoot->name : std::string("?")) + " has no " + std::string(path));
  return found;
}

}  // namespace Knife
