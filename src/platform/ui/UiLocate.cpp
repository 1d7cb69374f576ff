/*
 * Finds the screen point where an object can be tapped, or nothing when it has none.
 * LocateOnScreen hands objects with a rect under a root canvas to LocateUi and projects the
 * position of others through the main camera.
 */
#include "platform/ui/UiLocate.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWalk.h"

namespace platform {

std::optional<Vec2> LocateUi(GameObject& object) {
  const RectTransform* rt = object.GetComponent<RectTransform>();
  Canvas* canvas = RootCanvasOf(object);
  if (!rt || !canvas || !object.activeInHierarchy() || !canvas->isActiveAndEnabled()) return std::nullopt;
  // Must come before the rects and the clip are read, as they depend on the layout.
  canvas->Layout();
  const UiWalkState state = UiStateOf(object);
  const Rect bounds = rt->ScreenRect();
  const Vec2 centre = rt->ScreenCentre();
  const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
  if (state.alpha <= 0 || bounds.width < 0.5f || bounds.height < 0.5f) return std::nullopt;
  // Only the centre is tested, so a rect partly off the screen or partly masked still counts while
  // its centre shows.
  if (!Contains(screen, centre) || (state.clip && !Contains(*state.clip, centre))) return std::nullopt;
  return centre;
}

std::optional<Vec2> LocateOnScreen(GameObject& object) {
  if (object.GetComponent<RectTransform>() && RootCanvasOf(object)) return LocateUi(object);
  const Drawable* drawn = object.GetComponent<Drawable>();
  const Camera* camera = Camera::main();
  if (!drawn || !drawn->isActiveAndEnabled() || drawn->overlay() || !camera) return std::nullopt;
  const Vec3 at = camera->WorldToScreenPoint(object.transform().position());
  const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
  // A depth of 0 or less is not in front of the camera, whatever x and y say.
  if (at.z <= 0 || !Contains(screen, {at.x, at.y})) return std::nullopt;
  return Vec2{at.x, at.y};
}

}  // namespace platform
