#pragma once
// The consent panel: shown over the home screen until the player accepts, with links to the
// terms of service and the privacy policy. Accepting allows ads at once and is remembered in
// the saved record, so the panel never comes back and later starts allow ads too.
#include "platform/core/GameObject.h"

namespace Quorbit {

class PanelController : public platform::Component {
 public:
  // Finds its three buttons (accept: child 1/3; terms: child 1/2/1; privacy: child 1/2/2),
  // moves itself on top of its siblings and wires them.
  void Start() override;

  void OnAccept();
  void OnTerms();
  void OnPrivacy();

  static void Reflect(platform::ClassBuilder<PanelController>& c);
};

}  // namespace Quorbit
