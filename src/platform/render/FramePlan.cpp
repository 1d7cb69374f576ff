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

void FramePlan::DrawOn(RenderDevice& device, std::optional<ClipRect> within) const {
  for (size_t i = 0; i < used_; ++i) {
    const Step& step = steps_[i];
    const auto area = Intersect(step.area, within);
    if (area && IsEmpty(*area)) continue;
    if (!step.clears) {
      device.Draw(step.list, area);
      continue;
    }
    // A clear under a backdrop that paints all of it would not show: a whole screen of fill saved.
    const bool hidden = i + 1 < used_ && !steps_[i + 1].clears && steps_[i + 1].area == step.area &&
                        device.HidesClear(steps_[i + 1].list, area);
    if (!hidden) device.Clear(step.color, area);
  }
}

std::optional<ClipRect> FramePlan::ChangedArea(const FramePlan& shown, int width, int height) const {
  const ClipRect screen{0, 0, width, height};
  if (used_ != shown.used_) return screen;
  ClipRect changed;
  for (size_t s = 0; s < used_; ++s) {
    const Step& now = steps_[s];
    const Step& before = shown.steps_[s];
    if (now.clears != before.clears || now.area != before.area || (now.clears && now.color != before.color))
      return screen;
    if (now.clears) continue;
    // The items both frames draw alike at the start and at the end keep their pixels unless
    // something between them changed under or over them; the ones in between, before and
    // now, mark where that can be.
    const DrawList& a = now.list;
    const DrawList& b = before.list;
    const size_t n = a.items().size(), m = b.items().size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && a.SameItem(head, b, head)) ++head;
    while (tail < n - head && tail < m - head && a.SameItem(n - 1 - tail, b, m - 1 - tail)) ++tail;
    ClipRect area;
    for (size_t i = head; i < n - tail; ++i) area = Union(area, a.Bounds(i));
    for (size_t i = head; i < m - tail; ++i) area = Union(area, b.Bounds(i));
    if (!IsEmpty(area)) changed = Union(changed, *Intersect(area, now.area));
  }
  changed = *Intersect(changed, screen);
  if (IsEmpty(changed)) return std::nullopt;
  return changed;
}

}  // namespace platform

