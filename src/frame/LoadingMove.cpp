/*
 * Adds a fixed z turn each frame, ignoring elapsed time.
 */
#include "frame/LoadingMove.h"

namespace Quorbit {

void LoadingMove::Update() { transform()->Rotate({0, 0, kDegreesPerFrame}); }

}  // namespace Quorbit
