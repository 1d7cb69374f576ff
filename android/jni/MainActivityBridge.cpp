// The host activity's entry into the game's native library. MainActivity.onCreate calls
// nativeStartBridge on the app's main thread, before SDL starts the game's thread: the JVM
// and the activity's class loader are captured there (a thread started by native code sees
// only the system's classes), PluginMessages.post is bound, and the plug-in calls go to
// Java from then on instead of to the desktop stand-in.
#include <jni.h>

#include <exception>

#include "platform/bridge/JavaValue.h"
#include "platform/bridge/jni/JniClasses.h"

extern "C" JNIEXPORT void JNICALL Java_com_tolvane_vexoquorbit_MainActivity_nativeStartBridge(JNIEnv* env,
                                                                                               jclass activity) {
  try {
    platform::JniClasses::Start(env, activity, "com.tolvane.vexoquorbit.PluginMessages");
  } catch (const std::exception& e) {
    // The activity sees why; the game is not started without its bridge.
    if (jclass error = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(error, e.what());
  }
}
