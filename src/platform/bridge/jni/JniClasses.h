#pragma once
// The Android classes over JNI: the plug-in and the host activity as the JVM that hosts the
// app runs them. Installed by the host's entry point (on a phone, the activity's), never on
// the desktop, where the stand-in answers.
//
// Calls may come from any thread: a thread the JVM does not know is attached on its first
// call and detached when it ends. Classes are found through the class loader captured when
// the bridge starts (a native thread's own loader sees only the system's classes), once per
// class; method ids once per signature. Callbacks come back through the native method
// `post(String receiver, String method, String payload)` of the app's messages class, on
// whatever Java thread the plug-in calls it from, and go to the main thread's queue
// (NativeMessages) only for a receiver and method registered through
// subscribeHostCallBackFunctions.
#include <jni.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/bridge/AndroidClasses.h"

namespace platform {

class JniClasses : public AndroidClasses {
 public:
  // On the host's main thread: captures the JVM and the class loader of `hostClass`, binds
  // the native method of `messagesClass` (a binary name, "com.example.Messages") and
  // installs the bridge in place of the desktop stand-in. Throws JavaException (the Java
  // message included) when a class or method is not there.
  static void Start(JNIEnv* env, jclass hostClass, std::string_view messagesClass);

  JniClasses(JNIEnv* env, jobject classLoader, std::string_view messagesClass);
  ~JniClasses() override;
  JniClasses(const JniClasses&) = delete;
  JniClasses& operator=(const JniClasses&) = delete;

  JavaResult CallStatic(std::string_view classPath, std::string_view method, const JavaArgs& args,
                        JavaResultKind kind) override;
  // Logs the messages refused since the last frame (on the main thread, where logging is safe).
  void OnFrame(const FrameClock& clock) override;

 private:
  // The native method of the messages class.
  static void JNICALL PostFromJava(JNIEnv* env, jclass, jstring receiver, jstring method, jstring payload);
  JNIEnv* Env() const;
  jclass ClassOf(JNIEnv* env, std::string_view classPath);
  jmethodID MethodOf(JNIEnv* env, jclass cls, std::string_view classPath, std::string_view method,
                     const std::string& descriptor);
  void Remember(std::string_view classPath, std::string_view method, const JavaArgs& args);
  // From a Java thread: queues the message when its receiver registered it.
  void Receive(std::string receiver, std::string method, std::string payload);

  JavaVM* vm_ = nullptr;
  jobject loader_ = nullptr;           // global reference
  jclass stringClass_ = nullptr;       // global reference
  jclass messagesClass_ = nullptr;     // global reference, keeps the bound native alive
  jmethodID loadClass_ = nullptr;      // ClassLoader.loadClass(String)
  jmethodID throwableText_ = nullptr;  // Throwable.toString()

  std::mutex mutex_;  // guards everything below; never held while Java runs
  std::unordered_map<std::string, jclass> classes_;  // global references
  std::unordered_map<std::string, jmethodID> methods_;
  std::set<std::pair<std::string, std::string>> receivers_;  // (object, method)
  std::vector<std::string> refused_;
};

}  // namespace platform
