#pragma once
// What one frame draws, in order: its clears and its passes. A window compares each frame's
// plan with the last one it drew and skips drawing a frame that would look the same: a
// texture's pixels never change, so equal steps give equal pixels.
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

  void DrawOn(RenderDevice& device) const;
  bool SameAs(const FramePlan& other) const;

 private:
  struct Step {
    bool clears = false;
    Color color;
    std::optional<ClipRect> area;
    DrawList list;
    bool operator==(const Step& o) const {
      return clears == o.clears && area == o.area && (clears ? color == o.color : list.DrawsSameAs(o.list));
    }
  };
  Step& Next();

  std::vector<Step> steps_;
  size_t used_ = 0;
};

}  // namespace platform
