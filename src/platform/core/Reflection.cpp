/*
 * Keeps one table per class, indexed by C++ type and, once registered, by name. Tables are created
 * empty here and filled by the templates in the header, while lookups return pointers into them or
 * nullptr. Colours are also parsed here, from hex text or number arrays.
 */
#include "platform/core/Reflection.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

ClassRegistry& ClassRegistry::Instance() {
  // Built on first use, so registration during static initialisation works in whatever order files
  // run.
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::Get(std::type_index type, std::string_view fallbackName) {
  auto& slot = byType_[type];
  // The fallback name applies only on creation and is not entered in byName_, so an unregistered
  // class cannot be found by name.
  if (!slot) {
    slot = std::make_unique<ClassInfo>();
    slot->name = std::string(fallbackName);
    slot->type = type;
  }
  return *slot;
}

const ClassInfo* ClassRegistry::FindByName(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void ClassRegistry::Name(ClassInfo& info, std::string_view name) {
  info.name = std::string(name);
  // Registering a name again points it at the newer table.
  byName_[info.name] = &info;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && text ? text : type.name();
  // The demangler allocates with malloc, so the caller frees; free accepts the null left by a
  // failure.
  std::free(text);
  // Readable in logs: drop namespaces.
  if (auto colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos)
    name = name.substr(colon + 2);
  return name;
}

static float HexByte(std::string_view s, size_t at) {
  return static_cast<float>(std::stoi(std::string(s.substr(at, 2)), nullptr, 16)) / 255.0f;
}

void Codec<Color>::Read(Color& c, const Json& j, RefReader&) {
  if (j.is_string()) {
    std::string_view s = j.get_ref<const std::string&>();
    if (s.starts_with('#')) s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) throw std::invalid_argument("colour must be #rrggbb or #rrggbbaa");
    // "#ff8000" gives (1, 0.502, 0) with alpha 1.
    c = {HexByte(s, 0), HexByte(s, 2), HexByte(s, 4), s.size() == 8 ? HexByte(s, 6) : 1.0f};
    return;
  }
  c = {NumberAs<float>(j.at(0)), NumberAs<float>(j.at(1)), NumberAs<float>(j.at(2)),
       j.size() > 3 ? NumberAs<float>(j.at(3)) : 1.0f};
}

}  // namespace platform
