#include "platform/render/FramePlan.h"

#include <algorithm>

namespace platform {

FramePlan::Step& FramePlan::Next() {
  if (used_ == steps_.size()) steps_.emplace_back();
  Step& step = steps_[used_++];
  step.list.Clear();
  return step;
}

void FramePlan::AddClear(Color color, std::optional<ClipRect> area) {
  Step& step = Next();
  step.clears = true;
  step.color = color;
  step.area = area;
}

DrawList& FramePlan::AddPass(std::optional<ClipRect> area) {
  Step& step = Next();
  step.clears = false;
  step.area = area;
  return step.list;
}

void FramePlan::DrawOn(RenderDevice& device) const {
  for (size_t i = 0; i < used_; ++i) {
    const Step& step = steps_[i];
    if (step.clears) device.Clear(step.color, step.area);
    else device.Draw(step.list, step.area);
  }
}

bool FramePlan::SameAs(const FramePlan& other) const {
  return used_ == other.used_ && std::equal(steps_.begin(), steps_.begin() + used_, other.steps_.begin());
}

}  // namespace platform

