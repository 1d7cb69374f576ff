#pragma once
// Renders chosen cameras into a fresh off-screen picture (share pictures, captures). Only the
// camera passes are drawn: screen-space UI belongs to the screen, not to a camera's picture.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

class Camera;
class World;

// The cameras, in the order given, drawn into a width x height picture, each in its own part
// of it (its rect); nullptr with a reason when there is nothing to draw into.
std::shared_ptr<Texture> CaptureCameras(World& world, const std::vector<const Camera*>& cameras, int width,
                                        int height, std::string* error);

}  // namespace platform
