#pragma once
// The bridge to Android classes: static calls by class path and method name, answered on
// Android by the JVM and on the desktop by the plug-in's stand-in (DesktopPlugin). Events
// coming back travel as NativeMessages, never as return values.
#include <memory>
#include <string>
#include <string_view>

#include "platform/bridge/JavaValue.h"

namespace platform {

class FrameClock;

class AndroidClasses {
 public:
  virtual ~AndroidClasses() = default;
  // Calls `classPath`.`method` with `args` in order, expecting a result of `kind`; throws
  // JavaException when the class has no such method or the method fails. The desktop
  // stand-in answers on the main thread only; the JNI classes on any thread.
  virtual JavaResult CallStatic(std::string_view classPath, std::string_view method, const JavaArgs& args,
                                JavaResultKind kind) = 0;
  // Once per frame, before queued messages are delivered: the desktop stand-in runs its
  // timers here. Nothing to do for a real JVM.
  virtual void OnFrame(const FrameClock& /*clock*/) {}

  // The installed implementation; a headless DesktopPlugin until one is installed.
  static AndroidClasses& Current();
  // Installs `classes` (nullptr: back to a fresh default) and hands back the previous one.
  static std::unique_ptr<AndroidClasses> Install(std::unique_ptr<AndroidClasses> classes);
  // The host JVM's entry point installs its bridge here (on a phone, the activity's).
  static void InstallFromJvm(std::unique_ptr<AndroidClasses> classes);
  // Whether the installed classes came from the host JVM: the app then keeps them instead
  // of putting the desktop stand-in in their place.
  static bool InsideJvm();
};

// A handle on one class. Every call through it is recorded in the trace as `bridge`
// {op, args} before it reaches the class.
class JavaClass {
 public:
  explicit JavaClass(std::string classPath) : classPath_(std::move(classPath)) {}
  const std::string& classPath() const { return classPath_; }

  void CallStatic(std::string_view method, const JavaArgs& args) const;
  int32_t CallStaticInt(std::string_view method, const JavaArgs& args) const;
  int64_t CallStaticLong(std::string_view method, const JavaArgs& args) const;
  std::string CallStaticString(std::string_view method, const JavaArgs& args) const;

 private:
  JavaResult Call(std::string_view method, const JavaArgs& args, JavaResultKind kind) const;
  std::string classPath_;
};

}  // namespace platform
