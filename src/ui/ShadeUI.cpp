/*
 * Fills m_Ani from its own object unless already set.
 */
#include "ui/ShadeUI.h"

namespace Quorbit {

void ShadeUI::Awake() {
  if (!m_Ani) m_Ani = platform::Ref<platform::Animator>(GetComponent<platform::Animator>());
}

}  // namespace Quorbit
