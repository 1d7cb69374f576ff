#include "quorbit/QuorbitComponents.h"

#include "platform/core/Reflection.h"

namespace Quorbit {

void RegisterQuorbitViewComponents() {}

}  // namespace Quorbit
