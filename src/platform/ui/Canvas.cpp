/*
 * Sizes and places a UI tree, then paints it. Layout fits the root canvas to the screen and fills
 * placed_, a flat list with parents before children; while the hierarchy stamp holds, later
 * layouts walk that list instead of the tree. Draw runs Layout first, then paints the graphics
 * WalkUi visits. Nested canvases return early from both, since their root covers them. OnEnable
 * and OnDisable maintain the list RootCanvases reads.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

std::vector<Canvas*>& Live() {
  static std::vector<Canvas*> live;
  return live;
}

Vec2 ScreenSize() { return {float(Screen::width()), float(Screen::height())}; }

// Objects without a RectTransform pass their parent's area on, shifted by their own position.
Rect Shifted(Rect area, const Transform& t) {
  // The area moves opposite to the object: a left edge at -540 is at -640 for an object at x 100.
  return {area.x - t.localPosition.x, area.y - t.localPosition.y, area.width, area.height};
}

}  // namespace

// `area` is what the children of `object` are laid out in, in its local units.
void Canvas::Remember(GameObject& object, int parent, Rect area) {
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = *t.GetChild(i)->gameObject();
    if (!child.activeInHierarchy()) continue;
    auto* rt = child.GetComponent<RectTransform>();
    if (rt) rt->Place(area);
    // The parent is stored as an index because push_back may reallocate, which would invalidate
    // pointers into placed_.
    placed_.push_back({&child.transform(), rt, parent, rt ? rt->rect() : Shifted(area, child.transform())});
    Remember(child, int(placed_.size()) - 1, placed_.back().area);
  }
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) {
    const Canvas* root = RootCanvasOf(*gameObject());
    return root ? root->scaleFactor() : 1;
  }
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFor(ScreenSize()) : 1;
}

Vec2 Canvas::size() const {
  // A root skips its own rect because Layout derives that rect from this size.
  if (const auto* rt = GetComponent<RectTransform>(); rt && !isRootCanvas()) return {rt->rect().width, rt->rect().height};
  const float s = scaleFactor();
  return {ScreenSize().x / s, ScreenSize().y / s};
}

void Canvas::Layout() {
  if (!isRootCanvas()) return;  // laid out with its root
  const float s = scaleFactor();
  const Vec2 screen = ScreenSize(), own = size();
  // The whole screen, centred: canvas units times the scale are screen pixels.
  Transform& t = *transform();
  t.localEulerAngles = {};
  t.localScale = {s, s, 1};
  t.position({screen.x / 2, screen.y / 2, 0});
  // Centred on the origin: a 540 × 960 screen at scale 0.5 gives -540, -960, 1080, 1920.
  const Rect area{-own.x / 2, -own.y / 2, own.x, own.y};
  if (auto* rt = GetComponent<RectTransform>()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {};
    rt->sizeDelta = own;
    rt->rect_ = area;
  }
  const Transform* root = const_cast<Transform&>(t).root();
  // The root is compared too, since a stamp taken from another hierarchy says nothing about this
  // one.
  if (root != placedRoot_ || root->hierarchyStamp() != placedStamp_) {
    placed_.clear();
    Remember(*gameObject(), -1, area);
    placedRoot_ = root;
    placedStamp_ = root->hierarchyStamp();
    return;
  }
  // Parents come first, so each entry reads an area already refreshed in this pass.
  for (Placed& p : placed_) {
    const Rect parent = p.parent < 0 ? area : placed_[p.parent].area;
    if (p.rect) {
      p.rect->Place(parent);
      p.area = p.rect->rect();
    } else {
      p.area = Shifted(parent, *p.transform);
    }
  }
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Live())
    if (c->isRootCanvas()) roots.push_back(c);
  // Equal orders keep the order they became live in, so the later one is on top.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    const SortKey ka{a->sortingLayerID(), a->sortingOrder}, kb{b->sortingLayerID(), b->sortingOrder};
    return ka.DrawsBefore(kb);
  });
  return roots;
}

void Canvas::Draw(const RenderView& view, DrawList& out) {
  if (!isRootCanvas()) return;  // its parent draws it in place
  Layout();
  // The two ratios are target pixels per screen pixel: a 540 wide target on a 1080 wide screen
  // gives 0.5.
  UiPainter painter{out, KeyAt(0), std::nullopt, float(view.targetWidth) / float(Screen::width()),
                    float(view.targetHeight) / float(Screen::height()), float(Screen::height()), scaleFactor()};
  WalkUi(*gameObject(), UiWalkState{}, [&](GameObject& object, const UiWalkState& state) {
    if (state.alpha <= 0) return;
    // One painter serves the whole walk, so the clip is set anew before each object paints.
    painter.clip = painter.TargetClip(state.clip);
    for (Graphic* g : object.GetComponents<Graphic>())
      if (g->isActiveAndEnabled()) g->Paint(painter, state.alpha);
  });
}

void Canvas::OnEnable() { Live().push_back(this); }
void Canvas::OnDisable() {
  std::erase(Live(), this);
  placed_.clear();  // what it points at may go while it is off
  // Forces the next Layout to rebuild the list even if the stamp has not changed.
  placedRoot_ = nullptr;
}

void Canvas::Reflect(ClassBuilder<Canvas>& c) { c.Base<Drawable>().Field("renderMode", &Canvas::renderMode); }

Canvas* RootCanvasOf(const GameObject& object) {
  Canvas* found = nullptr;
  // Climbing goes on after a match, so the outermost canvas wins; one on the object itself counts
  // too.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace platform
