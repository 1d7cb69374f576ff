#pragma once
// Hands buffered contacts to the components of both objects, after the step.
#include <vector>

#include "platform/physics/ContactRecorder.h"

namespace platform {

enum class ContactPhase { Begin, Stay };

// Each side hears OnCollisionEnter2D / OnCollisionStay2D (solid) or, on Begin,
// OnTriggerEnter2D (either collider a trigger). Only live components of live colliders
// hear anything; a handler that throws is logged and the rest still run.
void DeliverContacts(const std::vector<BufferedContact>& contacts, ContactPhase phase);

// Whether a live component where this collider's contacts go overrides OnCollisionStay2D:
// most resting contacts have no listener, and the step need not describe them.
bool HearsCollisionStay(const Collider2D& collider);

}  // namespace platform
