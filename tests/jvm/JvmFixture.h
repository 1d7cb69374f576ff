#pragma once
// A JVM for the bridge to call into: the JDK's, made once per test process through JNI's
// invocation interface with the plug-in's Java doubles on its class path. Each test starts
// the bridge the way MainActivity does, with a fresh engine and a receiver object "Shop".
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

extern "C" JNIEXPORT void JNICALL Java_com_tolvane_vexoquorbit_MainActivity_nativeStartBridge(JNIEnv* env,
                                                                                               jclass activity);

namespace jvm_test {

inline constexpr std::string_view kRecord = "com.tolvane.adplugin.CallRecord";

// The main thread's JNI environment; the JVM lives until the process ends (a JVM cannot be
// made twice in one process).
inline JNIEnv* MainEnv() {
  static JNIEnv* env = [] {
    std::string classPath = std::string("-Djava.class.path=") + VEXO_JAVA_CLASS_PATH;
    std::string noSignals = "-Xrs";  // leave the process's signals to the test runner
    JavaVMOption options[] = {{classPath.data(), nullptr}, {noSignals.data(), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* made = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) != JNI_OK) made = nullptr;
    return made;
  }();
  return env;
}

struct Delivery {
  std::string method, payload;
  std::thread::id thread;
};

inline std::vector<Delivery>& Deliveries() {
  static std::vector<Delivery> got;
  return got;
}

class Receiver : public platform::Component {
 public:
  void OnA(std::string payload) { Deliveries().push_back({"OnA", std::move(payload), std::this_thread::get_id()}); }
  void OnB(std::string payload) { Deliveries().push_back({"OnB", std::move(payload), std::this_thread::get_id()}); }
  static void Reflect(platform::ClassBuilder<Receiver>& c) { c.Method("OnA", &Receiver::OnA).Method("OnB", &Receiver::OnB); }
};

class JvmTest : public ::testing::Test {
 protected:
  JvmTest() {
    platform::Log::SetEchoInfo(false);
    platform::NativeMessages::Clear();
    Deliveries().clear();
    env = MainEnv();
    if (!env) return;
    Java_com_tolvane_vexoquorbit_MainActivity_nativeStartBridge(env, env->FindClass("com/tolvane/vexoquorbit/MainActivity"));
    started = !env->ExceptionCheck() && platform::AndroidClasses::InsideJvm();
    env->ExceptionClear();
    jni = &platform::AndroidClasses::Current();
    engine = std::make_unique<platform::Engine>(std::filesystem::temp_directory_path());
    engine->System<platform::BridgeSystem>();
    engine->world().CreateObject("Shop")->AddComponent<Receiver>();
  }
  void SetUp() override {
    ASSERT_NE(env, nullptr) << "no JVM could be made";
    ASSERT_TRUE(started) << "the activity's entry point did not start the bridge";
    Calls();  // nothing left over from an earlier test in this process
  }
  ~JvmTest() override {
    engine.reset();
    platform::AndroidClasses::Install(nullptr);
    platform::NativeMessages::Clear();
  }

  // What the doubles received and answered since the last look, oldest first.
  nlohmann::json Calls() {
    return nlohmann::json::parse(std::get<std::string>(jni->CallStatic(kRecord, "takeCalls", {}, platform::JavaResultKind::String)));
  }
  // A lever of the doubles' CallRecord.
  void Record(std::string_view method, const platform::JavaArgs& args) {
    jni->CallStatic(kRecord, method, args, platform::JavaResultKind::Void);
  }
  void Frame() { engine->Frame(1.0 / 60.0); }

  JNIEnv* env = nullptr;
  bool started = false;
  platform::AndroidClasses* jni = nullptr;
  std::unique_ptr<platform::Engine> engine;
};

}  // namespace jvm_test
