// The bridge over JNI against the JDK's JVM, started as MainActivity starts it: one plug-in
// call with two strings (TolvaneIAPSDK to the Java method and back), and one callback from a
// Java thread to its handler on the main thread (posted, queued, delivered by a frame).
#include <benchmark/benchmark.h>
#include <jni.h>

#include <filesystem>
#include <string>

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/TolvaneIAPSDK.h"

extern "C" JNIEXPORT void JNICALL Java_com_tolvane_vexoquorbit_MainActivity_nativeStartBridge(JNIEnv* env,
                                                                                               jclass activity);

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

constexpr std::string_view kRecord = "com.tolvane.adplugin.CallRecord";

// The JVM is made once; the bridge is started anew for each benchmark.
bool StartBridge() {
  static JNIEnv* env = [] {
    std::string classPath = std::string("-Djava.class.path=") + VEXO_BENCH_JAVA_CLASS_PATH;
    std::string noSignals = "-Xrs";
    JavaVMOption options[] = {{classPath.data(), nullptr}, {noSignals.data(), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* made = nullptr;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) == JNI_OK ? made : nullptr;
  }();
  if (!env) return false;
  Java_com_tolvane_vexoquorbit_MainActivity_nativeStartBridge(env, env->FindClass("com/tolvane/vexoquorbit/MainActivity"));
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (!platform::AndroidClasses::InsideJvm()) return false;
  // The double answers without writing anything down, so the figure is the bridge's.
  platform::AndroidClasses::Current().CallStatic(kRecord, "quiet", {int32_t{1}}, platform::JavaResultKind::Void);
  return true;
}

void BM_JniPluginCallWithTwoStrings(benchmark::State& state) {
  if (!StartBridge()) return state.SkipWithError("no JVM");
  for (auto _ : state) TolvaneIAPSDK::gameAnalyticsMissionFailed("Planet_Level_1012", "weak strike");
  state.SetLabel("gameAnalyticsMissionFailed(level, cause) into the Java double");
  platform::AndroidClasses::Install(nullptr);
}
BENCHMARK(BM_JniPluginCallWithTwoStrings)->Unit(benchmark::kMicrosecond);

class VideoHandler : public platform::Component {
 public:
  void OnVideoFinishCallBack(std::string tag) { benchmark::DoNotOptimize(received += tag.size()); }
  static void Reflect(platform::ClassBuilder<VideoHandler>& c) {
    c.Method("OnVideoFinishCallBack", &VideoHandler::OnVideoFinishCallBack);
  }
  size_t received = 0;
};

// A Java thread posts a batch of callbacks, one frame delivers them; the counter is the wall
// time per callback (the main thread waits for the Java thread, so CPU time would hide it).
void BM_JniCallbackFromAJavaThread(benchmark::State& state) {
  if (!StartBridge()) return state.SkipWithError("no JVM");
  constexpr int kBatch = 10000;
  platform::Log::SetEchoInfo(false);
  platform::Engine engine(std::filesystem::temp_directory_path());
  engine.System<platform::BridgeSystem>();
  engine.world().CreateObject("Shop")->AddComponent<VideoHandler>();
  TolvaneIAPSDK::setIncentivizedVedioCallBack("Shop", "OnVideoFinishCallBack", "OnVideoDefeatCallBack");
  auto& bridge = platform::AndroidClasses::Current();
  const platform::JavaArgs fire = {int32_t{TolvaneIAPSDK::CALLBACK_TYPE_REWARDADS_FINISHED}, std::string("revive"),
                                   int32_t{kBatch}};
  for (auto _ : state) {
    bridge.CallStatic(kRecord, "fire", fire, platform::JavaResultKind::Void);
    engine.Frame(1.0 / 60.0);
  }
  state.counters["per_callback"] =
      benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("10000 video-finished callbacks from one Java thread, delivered by the next frame");
  platform::AndroidClasses::Install(nullptr);
}
BENCHMARK(BM_JniCallbackFromAJavaThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
