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

}  // namespace platform
