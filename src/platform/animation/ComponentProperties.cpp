// Colour, alpha and fill of the components that show them, for animation clips.
#include "platform/animation/AnimatedProperty.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// Registered names ("Image"), or the class's own name before registration.
bool Named(const Component& c, std::string_view wanted) {
  const std::string& name = c.TypeName();
  if (wanted.empty() || name == wanted) return true;
  // Accepts a qualified name: "ui::Image" matches "Image" since a ':' stands before it, while
  // "RawImage" does not. The size test comes first so that the index cannot fall below zero.
  return name.size() > wanted.size() && name.ends_with(wanted) && name[name.size() - wanted.size() - 1] == ':';
}

Color* ColorOf(Component& c) {
  if (auto* r = dynamic_cast<SpriteRenderer*>(&c)) return &r->color;
  if (auto* g = dynamic_cast<Graphic*>(&c)) return &g->color;
  if (auto* m = dynamic_cast<TextMesh*>(&c)) return &m->color;
  return nullptr;
}

// The float of `c` that `property` names, or nullptr.
float* FieldOf(Component& c, std::string_view property) {
  if (property == "fillAmount") {
    auto* image = dynamic_cast<Image*>(&c);
    return image ? &image->fillAmount : nullptr;
  }
  // A CanvasGroup answers with its own alpha; other components go on to the colour, where "alpha"
  // means the same as "color.a".
  if (property == "alpha")
    if (auto* group = dynamic_cast<CanvasGroup*>(&c)) return &group->alpha;
  Color* color = ColorOf(c);
  if (!color) return nullptr;
  if (property == "color.r") return &color->r;
  if (property == "color.g") return &color->g;
  if (property == "color.b") return &color->b;
  if (property == "color.a" || property == "alpha") return &color->a;
  return nullptr;
}

}  // namespace

// Takes the first component that both matches the name and has the property, so a matching one
// without it is passed over. An empty `component` matches all of them. The getter and setter hold
// a bare pointer into the component, valid only while it lives; the weak pointer beside them tells
// whether it still does.
std::optional<AnimatedProperty> BindComponentProperty(GameObject& object, std::string_view property,
                                                      std::string_view component) {
  for (const auto& c : object.Components()) {
    if (!Named(*c, component)) continue;
    if (float* field = FieldOf(*c, property))
      return AnimatedProperty{c->weak_from_this(), [field] { return *field; }, [field](float v) { *field = v; }};
  }
  return std::nullopt;
}

}  // namespace platform
