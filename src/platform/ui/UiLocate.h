#pragma once
// Where an object can be tapped: the centre of its rect on screen, for the script's
// `click`. Hidden objects have no place: inactive, under a fully transparent canvas group,
// of zero size, clipped away by a mask, off the screen, or not under an enabled canvas.
#include <optional>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

// Screen pixels, origin bottom-left.
std::optional<Vec2> LocateUi(GameObject& object);
// The same for any object: UI objects as above; world objects with an enabled renderer at
// their position as the main camera sees it, when that is in front of it and on screen.
std::optional<Vec2> LocateOnScreen(GameObject& object);

}  // namespace platform
