#pragma once
// The native plug-in's methods as its Java classes declare them: name, argument kinds (one
// signature letter each, see SignatureLetter) and result kind. The desktop stand-in answers
// exactly these, so a call with a misspelt name or the wrong arguments fails here as it
// would on a device.
#include <optional>
#include <span>
#include <string_view>

#include "platform/bridge/JavaValue.h"

namespace platform {

// The maker's plug-in class.
inline constexpr std::string_view kAdPluginClass = "com.tolvane.adplugin.AdPlugIn";

struct NativeMethod {
  std::string_view name;
  std::string_view args;
  JavaResultKind result;
};

// Methods of the plug-in class.
std::span<const NativeMethod> PluginMethods();
// Methods the host activity class adds (the notification scheduler's extra slots).
std::span<const NativeMethod> ActivityMethods();
const NativeMethod* FindMethod(std::span<const NativeMethod> methods, std::string_view name);

}  // namespace platform
