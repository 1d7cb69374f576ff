#pragma once
// What the camera rig does each fixed step; written by the game parts, read by the rig and
// by the stars.
#include <cstdint>

namespace Quorbit {

enum class CamState : int32_t { Wait = 0, Strike = 1, Follow = 2, FlyOne = 3, FlyTwo = 4, Crack = 5 };

}  // namespace Quorbit
