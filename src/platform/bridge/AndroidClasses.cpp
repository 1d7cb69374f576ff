/*
 * Sends static Java calls to whichever AndroidClasses implementation is installed and checks the
 * kind of what comes back. The typed methods of JavaClass go through Call, which writes a trace
 * record when a trace is on and then asks the current implementation; Expect takes the wanted type
 * out of the variant result. Current creates a DesktopPlugin when nothing is installed, so there
 * is a receiver without any setup. The installed slot and gFromJvm are shared by the process and
 * change together.
 */
#include "platform/bridge/AndroidClasses.h"

#include <string>
#include <type_traits>

#include "platform/bridge/DesktopPlugin.h"
#include "platform/driver/Trace.h"

namespace platform {

namespace {
std::unique_ptr<AndroidClasses>& Installed() {
  // A local static is built on first use, so the slot exists however early it is asked for.
  static std::unique_ptr<AndroidClasses> classes;
  return classes;
}
bool gFromJvm = false;

// One argument as the trace writes its JSON: a call's record is written straight, not made
// as a JSON value first (an end screen makes a dozen calls in its frame).
void AppendArgument(std::string& out, const JavaValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, JavaNull>) out += "null";
        else if constexpr (std::is_same_v<T, std::string>) Trace::AppendString(out, v);
        else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) Trace::AppendNumber(out, double(v));
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          out += '[';
          for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            Trace::AppendString(out, v[i]);
          }
          out += ']';
        } else {
          out += std::to_string(v);
        }
      },
      value);
}

template <class T>
T Expect(JavaResult result, std::string_view method) {
  if (auto* v = std::get_if<T>(&result)) return std::move(*v);
  // Reached, for example, when an implementation answers CallStaticInt with an int64_t; the value
  // is not converted.
  throw JavaException("method " + std::string(method) + " returned another kind of value");
}
}  // namespace

AndroidClasses& AndroidClasses::Current() {
  auto& classes = Installed();
  if (!classes) classes = std::make_unique<DesktopPlugin>();
  return *classes;
}

std::unique_ptr<AndroidClasses> AndroidClasses::Install(std::unique_ptr<AndroidClasses> classes) {
  // Cleared on each install, so InstallFromJvm must set the flag after calling Install.
  gFromJvm = false;
  return std::exchange(Installed(), std::move(classes));
}

void AndroidClasses::InstallFromJvm(std::unique_ptr<AndroidClasses> classes) {
  Install(std::move(classes));
  gFromJvm = true;
}

bool AndroidClasses::InsideJvm() { return gFromJvm; }

JavaResult JavaClass::Call(std::string_view method, const JavaArgs& args, JavaResultKind kind) const {
  if (Trace::Current()) {  // a record is only worth building for a trace that keeps it
    // Method m with arguments "a" and 3 gives "op":"m","args":["a",3], without outer braces. It is
    // written before the call, so the record stays even when the call throws.
    std::string fields = "\"op\":";
    Trace::AppendString(fields, method);
    fields += ",\"args\":[";
    for (size_t i = 0; i < args.size(); ++i) {
      if (i > 0) fields += ',';
      AppendArgument(fields, args[i]);
    }
    fields += ']';
    Trace::RecordWritten("bridge", fields);
  }
  return AndroidClasses::Current().CallStatic(classPath_, method, args, kind);
}

void JavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
  Call(method, args, JavaResultKind::Void);
}
int32_t JavaClass::CallStaticInt(std::string_view method, const JavaArgs& args) const {
  return Expect<int32_t>(Call(method, args, JavaResultKind::Int), method);
}
int64_t JavaClass::CallStaticLong(std::string_view method, const JavaArgs& args) const {
  return Expect<int64_t>(Call(method, args, JavaResultKind::Long), method);
}
std::string JavaClass::CallStaticString(std::string_view method, const JavaArgs& args) const {
  return Expect<std::string>(Call(method, args, JavaResultKind::String), method);
}

}  // namespace platform
