#pragma once
// What one frame draws, in order: its clears and its passes. A window compares each frame's
// plan with the last one it drew: a frame that would look the same is not drawn, and one
// that differs only in places is drawn again only there. A texture's pixels never change,
// so equal steps give equal pixels.
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderDevice.h"

namespace platform {

class FramePlan {
 public:
  // Empties the plan; the passes' storage is kept for the next frame.
  void Reset() { used_ = 0; }
  void AddClear(Color color, std::optional<ClipRect> area);
  // A pass drawing the returned (empty) list, all inside `area` when given.
  DrawList& AddPass(std::optional<ClipRect> area);

  // Draws the plan, only inside `within` when given (what is outside stays as it was).
  void DrawOn(RenderDevice& device, std::optional<ClipRect> within = std::nullopt) const;
  // Where drawing this plan may give other pixels than drawing `shown` on a screen of
  // `width` x `height`: nullopt when nowhere, the whole screen when the two clear or pass
  // differently.
  std::optional<ClipRect> ChangedArea(const FramePlan& shown, int width, int height) const;

 private:
  struct Step {
    bool clears = false;
    Color color;
    std::optional<ClipRect> area;
    DrawList list;
  };
  Step& Next();

  std::vector<Step> steps_;
  size_t used_ = 0;
};

}  // namespace platform
