/*
 * Finds the consent panel's buttons by their position in its child tree and routes each tap to a
 * handler. The two link handlers open a web page and leave the panel up. Accepting records the
 * consent, saves the record, allows ads and then destroys the panel.
 */
#include "ui/PanelController.h"

#include <initializer_list>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "platform/bridge/UrlOpener.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "services/ProductSettings.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"

namespace Quorbit {

namespace {

// The button at a chain of child indices below `root`, or nullptr (logged) when the panel's
// art lacks it.
platform::Button* ButtonAt(platform::GameObject& root, std::initializer_list<int> path) {
  platform::Transform* at = &root.transform();
  for (int index : path) {
    // Once a step yields null, `at` stays null for the rest of the path, so a tree that is too
    // short ends in the logged error below and not in a null dereference.
    at = at ? at->GetChild(index) : nullptr;
  }
  platform::Button* button = at ? at->gameObject()->GetComponent<platform::Button>() : nullptr;
  if (!button) platform::Log::Error("consent panel " + root.name + " lacks one of its buttons");
  return button;
}

}  // namespace

void PanelController::Start() {
  platform::GameObject& panel = *gameObject();
  platform::Button* accept = ButtonAt(panel, {1, 3});
  platform::Button* terms = ButtonAt(panel, {1, 2, 1});
  platform::Button* privacy = ButtonAt(panel, {1, 2, 2});
  transform()->SetAsLastSibling();
  platform::Ref<PanelController> self(this);
  auto wire = [&self](platform::Button* button, void (PanelController::*handler)()) {
    if (!button) return;
    // The listener keeps a Ref and tests it on each tap, so the handler is not called on a
    // controller that has gone.
    button->onClick.AddListener([self, handler] {
      if (PanelController* controller = self.Get()) (controller->*handler)();
    });
  };
  wire(accept, &PanelController::OnAccept);
  wire(terms, &PanelController::OnTerms);
  wire(privacy, &PanelController::OnPrivacy);
}

void PanelController::OnAccept() {
  TolvaneGame::Tools::IAP::TolvaneIAPSDK::setGDPRResult(1);
  // Must be set before SeveConfig, or the record is written without it and the panel would show
  // again at the next start.
  GameData::Inst().ShowedPanel = true;
  ConfigHelper::SeveConfig();
  TolvaneGame::Tools::Shop::Shop::AllowAds();
  gameObject()->world().Destroy(gameObject());
}

void PanelController::OnTerms() {
  platform::UrlOpener::Open(TolvaneGame::Tools::ProductSettings::TermsOfServiceUrl);
}

void PanelController::OnPrivacy() {
  platform::UrlOpener::Open(TolvaneGame::Tools::ProductSettings::PrivacyPolicyUrl);
}

void PanelController::Reflect(platform::ClassBuilder<PanelController>& c) {
  c.Method("OnAccept", &PanelController::OnAccept)
      .Method("OnTerms", &PanelController::OnTerms)
      .Method("OnPrivacy", &PanelController::OnPrivacy);
}

}  // namespace Quorbit
