#pragma once
// The knife game's panels, by key.
#include <cstdint>

namespace Knife {

enum class UIType : int32_t { Game = 0, Continue = 1, Over = 2, Setting = 3, ShowBoss = 4, KillBoss = 5, Rate = 6 };

const char* UITypeName(UIType type);

}  // namespace Knife
