#include "quorbit/QuorbitComponents.h"

#include "platform/core/Reflection.h"

namespace Quorbit {

void RegisterQuorbitPlayComponents() {}

}  // namespace Quorbit
