#pragma once
// The reflection table of a class: its registered name, how to create it, its data fields
// (name → member, read and written as JSON) and its named methods.
//
// One table per class serves scene loading, instantiation, debug dumps, timed invocation
// by name, animation events and messages. A class fills its table in
//   static void Reflect(platform::ClassBuilder<Self>& c);
// and component classes are registered by name with platform::RegisterComponent<T>("Name").
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

using Json = nlohmann::ordered_json;

class Component;
class GameObject;
struct Collision2D;

// How object references are written and read in a given context (a scene file, a copy
// made by instantiation, a debug dump).
class RefWriter {
 public:
  virtual ~RefWriter() = default;
  virtual Json Object(const GameObject* target) = 0;
  // An asset is written as its name, except where a copy must keep the very same asset.
  virtual Json Asset(std::type_index /*type*/, const std::weak_ptr<void>& /*asset*/, const std::string& name) {
    return name;
  }
};
class RefReader {
 public:
  virtual ~RefReader() = default;
  virtual GameObject* Object(const Json& value) = 0;
  // An asset of the given type by its name in this context (a bundle's own pictures and
  // sounds); nullptr sends the codec to the assets folder.
  virtual std::shared_ptr<void> Asset(std::type_index /*type*/, const std::string& /*name*/) { return nullptr; }
};

// Reads and writes one field type. Specialise for new field types.
template <class T, class Enable = void>
struct Codec;

struct FieldInfo {
  std::string name;
  std::function<Json(const void* self, RefWriter&)> write;
  std::function<void(void* self, const Json&, RefReader&)> read;
};

struct MethodInfo {
  std::string name;
  bool takesText = false;
  std::function<void(Component& self, std::string_view text)> call;
};

// Which lifecycle calls a component class overrides, so the loop only visits those.
enum CallbackBits : uint32_t {
  kHasFixedUpdate = 1u << 0,
  kHasUpdate = 1u << 1,
  kHasLateUpdate = 1u << 2,
  kHasCollisionStay = 1u << 3,  // physics skips the per-step contacts nobody listens to
  kHasStart = 1u << 4,
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> create;  // empty for plain data structs
  uint32_t callbacks = 0;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const MethodInfo* FindMethod(std::string_view method) const;
  const FieldInfo* FindField(std::string_view field) const;
};

class ClassRegistry {
 public:
  static ClassRegistry& Instance();
  ClassInfo& Get(std::type_index type, std::string_view fallbackName);
  const ClassInfo* FindByName(std::string_view name) const;
  void Name(ClassInfo& info, std::string_view name);

 private:
  std::map<std::type_index, std::unique_ptr<ClassInfo>> byType_;
  std::map<std::string, ClassInfo*, std::less<>> byName_;
};

std::string DemangledName(const std::type_info& type);

template <class T>
class ClassBuilder;

template <class T>
concept Reflectable = requires(ClassBuilder<T>& b) { T::Reflect(b); };

// The table of T, filled on first use.
template <class T>
const ClassInfo& ClassOf();

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M, class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Field(std::string name, M Owner::*member) {
    info_.fields.push_back(FieldInfo{
        std::move(name),
        [member](const void* self, RefWriter& refs) {
          return Codec<M>::Write(static_cast<const T*>(self)->*member, refs);
        },
        [member](void* self, const Json& value, RefReader& refs) {
          Codec<M>::Read(static_cast<T*>(self)->*member, value, refs);
        }});
    return *this;
  }

  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Method(std::string name, void (Owner::*fn)()) {
    info_.methods.push_back({std::move(name), false, [fn](Component& self, std::string_view) {
                               (static_cast<T&>(self).*fn)();
                             }});
    return *this;
  }
  template <class Owner, class Arg>
    requires std::is_base_of_v<Owner, T> && std::is_constructible_v<std::decay_t<Arg>, std::string_view>
  ClassBuilder& Method(std::string name, void (Owner::*fn)(Arg)) {
    info_.methods.push_back({std::move(name), true, [fn](Component& self, std::string_view text) {
                               (static_cast<T&>(self).*fn)(std::decay_t<Arg>(text));
                             }});
    return *this;
  }

  // Inherit the fields and methods of a reflected base class.
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& Base() {
    const ClassInfo& base = ClassOf<B>();
    for (const auto& f : base.fields)
      info_.fields.push_back(FieldInfo{
          f.name, [w = f.write](const void* self, RefWriter& r) {
            return w(static_cast<const B*>(static_cast<const T*>(self)), r);
          },
          [rd = f.read](void* self, const Json& v, RefReader& r) {
            rd(static_cast<B*>(static_cast<T*>(self)), v, r);
          }});
    for (const auto& m : base.methods) info_.methods.push_back(m);
    return *this;
  }

 private:
  ClassInfo& info_;
};

namespace detail {
// A class overrides a callback when &T::Name no longer names the base class's member.
template <class T>
uint32_t CallbackMask() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHasFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHasUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHasLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) mask |= kHasStart;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>)
    mask |= kHasCollisionStay;
  return mask;
}

template <class T>
void FillClass(ClassInfo& info) {
  info.type = typeid(T);
  if constexpr (std::is_base_of_v<Component, T>) {
    info.callbacks = CallbackMask<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = [] { return std::shared_ptr<Component>(std::make_shared<T>()); };
  }
  if constexpr (Reflectable<T>) {
    ClassBuilder<T> builder(info);
    T::Reflect(builder);
  }
}
}  // namespace detail

// Makes a component class creatable by name from data.
template <class T>
void RegisterComponent(std::string_view name) {
  auto& info = const_cast<ClassInfo&>(ClassOf<T>());
  ClassRegistry::Instance().Name(info, name);
}

template <class T>
const ClassInfo& ClassOf() {
  static ClassInfo* info = [] {
    ClassInfo& i = ClassRegistry::Instance().Get(typeid(T), DemangledName(typeid(T)));
    detail::FillClass<T>(i);
    return &i;
  }();
  return *info;
}

// ---- codecs for the basic field types ----

// A number from data as T. What T cannot hold is refused (std::out_of_range), since
// converting it would be undefined; whole types take the whole part of a fraction.
template <class T>
T NumberAs(const Json& j) {
  if (!j.is_number()) throw std::invalid_argument(std::string("a number was expected, not ") + j.type_name());
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>) {
    const double v = j.get<double>();
    if (!(std::abs(v) <= static_cast<double>(Limits::max()))) throw std::out_of_range("number out of range");
    return static_cast<T>(v);
  } else if (j.is_number_float()) {
    const double v = j.get<double>();
    // The upper bound is a power of two, exact in a double.
    if (!(v >= static_cast<double>(Limits::min()) && v < static_cast<double>(Limits::max() / 2 + 1) * 2.0))
      throw std::out_of_range("number out of range");
    return static_cast<T>(v);
  } else if (j.is_number_unsigned()) {
    const auto v = j.get<unsigned long long>();
    if (v > static_cast<unsigned long long>(Limits::max())) throw std::out_of_range("number out of range");
    return static_cast<T>(v);
  } else {
    const auto v = j.get<long long>();
    if (v < 0 ? (!Limits::is_signed || v < static_cast<long long>(Limits::min()))
              : static_cast<unsigned long long>(v) > static_cast<unsigned long long>(Limits::max()))
      throw std::out_of_range("number out of range");
    return static_cast<T>(v);
  }
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static Json Write(const T& v, RefWriter&) { return v; }
  static void Read(T& v, const Json& j, RefReader&) { v = NumberAs<T>(j); }
};
template <>
struct Codec<bool> {
  static Json Write(const bool& v, RefWriter&) { return v; }
  static void Read(bool& v, const Json& j, RefReader&) { v = j.is_number() ? j.get<double>() != 0 : j.get<bool>(); }
};
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Json Write(const T& v, RefWriter&) { return static_cast<long long>(v); }
  static void Read(T& v, const Json& j, RefReader&) { v = static_cast<T>(NumberAs<long long>(j)); }
};
template <>
struct Codec<std::string> {
  static Json Write(const std::string& v, RefWriter&) { return v; }
  static void Read(std::string& v, const Json& j, RefReader&) { v = j.get<std::string>(); }
};
template <>
struct Codec<Vec2> {
  static Json Write(const Vec2& v, RefWriter&) { return Json::array({v.x, v.y}); }
  static void Read(Vec2& v, const Json& j, RefReader&) { v = {NumberAs<float>(j.at(0)), NumberAs<float>(j.at(1))}; }
};
template <>
struct Codec<Vec3> {
  static Json Write(const Vec3& v, RefWriter&) { return Json::array({v.x, v.y, v.z}); }
  static void Read(Vec3& v, const Json& j, RefReader&) {
    v = {NumberAs<float>(j.at(0)), NumberAs<float>(j.at(1)), j.size() > 2 ? NumberAs<float>(j.at(2)) : 0.0f};
  }
};
template <>
struct Codec<Color> {
  static Json Write(const Color& c, RefWriter&) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void Read(Color& c, const Json& j, RefReader&);  // [r,g,b(,a)] in 0..1 or "#rrggbb(aa)"
};
template <class T>
struct Codec<std::vector<T>> {
  static Json Write(const std::vector<T>& v, RefWriter& refs) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(Codec<T>::Write(e, refs));
    return out;
  }
  static void Read(std::vector<T>& v, const Json& j, RefReader& refs) {
    std::vector<T> result(j.size());
    for (size_t i = 0; i < j.size(); ++i) Codec<T>::Read(result[i], j[i], refs);
    v = std::move(result);
  }
};
// Plain data structs with their own table are written as objects of their fields.
template <class T>
struct Codec<T, std::enable_if_t<Reflectable<T> && !std::is_base_of_v<Component, T>>> {
  static Json Write(const T& v, RefWriter& refs) {
    Json out = Json::object();
    for (const auto& f : ClassOf<T>().fields) out[f.name] = f.write(&v, refs);
    return out;
  }
  static void Read(T& v, const Json& j, RefReader& refs) {
    for (const auto& f : ClassOf<T>().fields)
      if (auto it = j.find(f.name); it != j.end()) f.read(&v, *it, refs);
  }
};

}  // namespace platform
