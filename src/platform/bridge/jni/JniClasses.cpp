/*
 * Carries static calls from C++ to Java and messages from Java back to C++. Start finds the class
 * loader and installs a bridge, whose constructor binds the native method and then publishes
 * itself in gLive. CallStatic turns its arguments into JNI values, finds class and method through
 * two caches, and turns a Java exception into a JavaException. A successful subscription is noted
 * by Remember; PostFromJava later checks each message against those notes through Receive, which
 * queues it or keeps a refusal for OnFrame to log.
 */
#include "platform/bridge/jni/JniClasses.h"

#include "platform/bridge/JavaSignature.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginCatalogue.h"
#include "platform/bridge/Utf16.h"
#include "platform/core/Overloaded.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
// Android's jni.h declares AttachCurrentThread with JNIEnv**, the JDK's with void**.
#ifdef __ANDROID__
using AttachEnv = JNIEnv**;
#else
using AttachEnv = void**;
#endif

// The bridge that Java's callbacks reach; posts after it is gone are dropped.
std::mutex gLiveMutex;
// Read and written under gLiveMutex. It is set at the end of construction and cleared at the start
// of destruction, so a callback finds either a complete bridge or none.
JniClasses* gLive = nullptr;

// Detaches, when its thread ends, a thread that the bridge attached.
struct ThreadDetacher {
  JavaVM* vm = nullptr;
  ~ThreadDetacher() {
    if (vm) vm->DetachCurrentThread();
  }
};

// Every local reference made inside is released when it closes, on every path out.
class LocalFrame {
 public:
  // A failed push leaves a Java exception pending, which is cleared before the C++ one is thrown.
  // The destructor does not run for a constructor that throws, so no pop happens without its push.
  LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    if (env->PushLocalFrame(capacity) != 0) {
      env->ExceptionClear();
      throw JavaException("the JVM has no room for more local references");
    }
  }
  // Popping with nullptr carries no reference out, so whatever must outlive the frame has to be
  // copied to a C++ value or made a global reference first.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

// A null string reads as empty. The region call copies the UTF-16 units into our own buffer, so
// nothing has to be released and a NUL inside the text survives.
std::string ReadString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return FromUtf16(units);
}

// The pending exception's text ("java.lang.IllegalStateException: message"), cleared.
std::string TakeException(JNIEnv* env, jmethodID throwableText) {
  // The exception is fetched and cleared before toString is called, because JNI does not allow
  // ordinary calls while one is pending. The local reference stays usable after the clearing.
  const jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  if (!thrown) return "unknown Java failure";
  std::string text = "a Java exception whose text could not be read";
  if (throwableText) {
    const auto described = static_cast<jstring>(env->CallObjectMethod(thrown, throwableText));
    // toString can itself throw; that second exception is dropped and the fallback text stays.
    if (env->ExceptionCheck()) env->ExceptionClear();
    else text = ReadString(env, described);
    env->DeleteLocalRef(described);
  }
  env->DeleteLocalRef(thrown);
  return text;
}

// The view points into `args` and is valid only as long as they are. A missing argument, or one
// that is not a string, gives an empty view.
std::string_view StringArg(const JavaArgs& args, size_t i) {
  const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
  return s ? std::string_view(*s) : std::string_view();
}
}  // namespace

void JniClasses::Start(JNIEnv* env, jclass hostClass, std::string_view messagesClass) {
  LocalFrame frame(env, 8);
  const jclass classClass = env->GetObjectClass(hostClass);
  const jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  const jobject loader = getLoader ? env->CallObjectMethod(hostClass, getLoader) : nullptr;
  // getClassLoader returns null for a class of the bootstrap loader, so a null result is refused
  // just like an exception.
  if (env->ExceptionCheck() || !loader) {
    env->ExceptionClear();
    throw JavaException("the host class has no class loader to find the app's classes with");
  }
  InstallFromJvm(std::make_unique<JniClasses>(env, loader, messagesClass));
}

JniClasses::JniClasses(JNIEnv* env, jobject classLoader, std::string_view messagesClass) {
  LocalFrame frame(env, 16);
  if (env->GetJavaVM(&vm_) != JNI_OK) throw JavaException("no JVM behind this JNI environment");
  const jclass throwable = env->FindClass("java/lang/Throwable");
  throwableText_ = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  const jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  loadClass_ = loaderClass ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
  const jclass stringClass = env->FindClass("java/lang/String");
  if (!throwableText_ || !loadClass_ || !stringClass)
    throw JavaException("the JVM lacks its own core classes: " + TakeException(env, throwableText_));
  // ClassOf below works through loader_ and loadClass_, so both must be set before it is called.
  // The loader came in as a local reference and has to become global to outlast this call.
  loader_ = env->NewGlobalRef(classLoader);
  stringClass_ = static_cast<jclass>(env->NewGlobalRef(stringClass));

  // This global reference is separate from the one that ClassOf keeps in its cache; the destructor
  // releases each of them once.
  messagesClass_ = static_cast<jclass>(env->NewGlobalRef(ClassOf(env, messagesClass)));
  const JNINativeMethod post{const_cast<char*>("post"),
                             const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                             reinterpret_cast<void*>(&JniClasses::PostFromJava)};
  if (env->RegisterNatives(messagesClass_, &post, 1) != 0)
    throw JavaException("cannot bind " + std::string(messagesClass) +
                        ".post(String, String, String): " + TakeException(env, throwableText_));

  // Published last, when the other members are filled in. A post that Java makes between the
  // binding and this point finds no bridge and is dropped.
  std::lock_guard live(gLiveMutex);
  gLive = this;
}

// Clearing gLive comes first. PostFromJava holds the same mutex for as long as it uses the bridge,
// so a message in progress is finished before anything is torn down.
JniClasses::~JniClasses() {
  {
    std::lock_guard live(gLiveMutex);
    if (gLive == this) gLive = nullptr;
  }
  // Only a thread the JVM knows may release references; at the process's end the JVM goes
  // with them anyway.
  JNIEnv* env = nullptr;
  if (!vm_ || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
  for (const auto& entry : classes_) env->DeleteGlobalRef(entry.second);
  for (jobject global : {loader_, static_cast<jobject>(stringClass_), static_cast<jobject>(messagesClass_)})
    if (global) env->DeleteGlobalRef(global);
}

JNIEnv* JniClasses::Env() const {
  JNIEnv* env = nullptr;
  // A thread the JVM already knows returns here without a detacher, so a thread that Java or other
  // code attached is never detached by the bridge.
  if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
  if (vm_->AttachCurrentThread(reinterpret_cast<AttachEnv>(&env), nullptr) != JNI_OK)
    throw JavaException("cannot attach this thread to the JVM");
  // Made only on threads that reach this line, one for each, and destroyed when the thread ends.
  thread_local ThreadDetacher detacher;
  detacher.vm = vm_;
  return env;
}

// Looks in the cache, then asks Java's loader with the mutex released: loadClass runs Java code,
// and a message posted from there would need the same mutex in Receive. The returned reference
// belongs to the cache, so callers must not delete it.
jclass JniClasses::ClassOf(JNIEnv* env, std::string_view classPath) {
  const std::string key(classPath);
  {
    std::lock_guard lock(mutex_);
    if (auto it = classes_.find(key); it != classes_.end()) return it->second;
  }
  const std::u16string name = ToUtf16(classPath);
  const jstring javaName = env->NewString(reinterpret_cast<const jchar*>(name.data()), jsize(name.size()));
  const jobject found = javaName ? env->CallObjectMethod(loader_, loadClass_, javaName) : nullptr;
  if (env->ExceptionCheck() || !found)
    throw JavaException("class " + key + " is not there: " + TakeException(env, throwableText_));
  const auto global = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
  env->DeleteLocalRef(javaName);
  std::lock_guard lock(mutex_);
  const auto [it, fresh] = classes_.emplace(key, global);
  if (!fresh) env->DeleteGlobalRef(global);  // another thread looked it up meanwhile
  return it->second;
}

// The key holds class, method and descriptor, which keeps overloads such as "(I)V" and "(J)V"
// apart. A cached id stays valid because classes_ holds a global reference that keeps the class
// loaded. Two threads that miss together find the same id, so the second insertion changes
// nothing.
jmethodID JniClasses::MethodOf(JNIEnv* env, jclass cls, std::string_view classPath, std::string_view method,
                               const std::string& descriptor) {
  std::string key = std::string(classPath) + '.' + std::string(method) + descriptor;
  {
    std::lock_guard lock(mutex_);
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
  }
  const jmethodID id = env->GetStaticMethodID(cls, std::string(method).c_str(), descriptor.c_str());
  if (!id) throw JavaException("no static method " + key + ": " + TakeException(env, throwableText_));
  std::lock_guard lock(mutex_);
  methods_.emplace(std::move(key), id);
  return id;
}

// Runs in a fixed order: attach the thread, open a frame, resolve the method, convert the
// arguments, call, check for an exception, and only then note a subscription. Java strings and
// arrays made on the way go with the frame.
JavaResult JniClasses::CallStatic(std::string_view classPath, std::string_view method, const JavaArgs& args,
                                  JavaResultKind kind) {
  JNIEnv* env = Env();
  // One place for each argument that may become a Java object, and eight for the lookups, the
  // result and a thrown exception; three arguments ask for 11.
  LocalFrame frame(env, static_cast<jint>(args.size()) + 8);
  std::string letters;
  for (const auto& a : args) letters += SignatureLetter(a);
  const jclass cls = ClassOf(env, classPath);
  // The descriptor comes from the arguments' own types and the result kind, and JNI matches it
  // exactly: an int32_t passed where Java declares a long finds no method.
  const jmethodID id = MethodOf(env, cls, classPath, method, JniDescriptor(letters, kind));

  auto javaString = [&](const std::string& utf8) {
    const std::u16string units = ToUtf16(utf8);
    const jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
    if (!s) throw JavaException("no room for a Java string: " + TakeException(env, throwableText_));
    return s;
  };
  std::vector<jvalue> values;
  values.reserve(args.size());
  for (const auto& a : args) {
    jvalue v{};
    std::visit(Overloaded{
                   [&](const JavaNull&) { v.l = nullptr; },
                   [&](const std::string& s) { v.l = javaString(s); },
                   [&](int32_t i) { v.i = i; },
                   [&](int64_t j) { v.j = j; },
                   [&](float f) { v.f = f; },
                   [&](double d) { v.d = d; },
                   [&](bool z) { v.z = z ? JNI_TRUE : JNI_FALSE; },
                   [&](const std::vector<std::string>& list) {
                     const jobjectArray array = env->NewObjectArray(jsize(list.size()), stringClass_, nullptr);
                     if (!array) throw JavaException("no room for a Java array: " + TakeException(env, throwableText_));
                     for (size_t i = 0; i < list.size(); ++i) {
                       const jstring item = javaString(list[i]);
                       env->SetObjectArrayElement(array, jsize(i), item);
                       env->DeleteLocalRef(item);  // a long list must not fill the frame
                     }
                     v.l = array;
                   },
               },
               a);
    values.push_back(v);
  }

  JavaResult result;
  switch (kind) {
    case JavaResultKind::Void: env->CallStaticVoidMethodA(cls, id, values.data()); break;
    case JavaResultKind::Int: result = int32_t{env->CallStaticIntMethodA(cls, id, values.data())}; break;
    case JavaResultKind::Long: result = int64_t{env->CallStaticLongMethodA(cls, id, values.data())}; break;
    case JavaResultKind::String: {
      const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, values.data()));
      // The text is read only when nothing was thrown, since JNI calls are not allowed with an
      // exception pending. A null String comes back as an empty one.
      if (!env->ExceptionCheck()) result = ReadString(env, text);
      break;
    }
  }
  if (env->ExceptionCheck())
    throw JavaException(std::string(classPath) + "." + std::string(method) + ": " + TakeException(env, throwableText_));
  Remember(classPath, method, args);
  return result;
}

// Arguments 1 and 2 of the subscription are the receiver and its method; argument 0 is not used
// here. Repeating a subscription adds nothing, as the receivers form a set.
void JniClasses::Remember(std::string_view classPath, std::string_view method, const JavaArgs& args) {
  if (classPath != kAdPluginClass || method != "subscribeHostCallBackFunctions") return;
  std::lock_guard lock(mutex_);
  receivers_.emplace(StringArg(args, 1), StringArg(args, 2));
}

// Runs with gLiveMutex already held and takes mutex_ second. Code that needs both must keep that
// order, or two threads could block each other.
void JniClasses::Receive(std::string receiver, std::string method, std::string payload) {
  std::lock_guard lock(mutex_);
  if (receivers_.count({receiver, method})) {
    NativeMessages::Post({std::move(receiver), std::move(method), std::move(payload)});
  } else {
    refused_.push_back("Plug-in message " + method + " for \"" + receiver +
                       "\" refused: no callback was registered for it");
  }
}

void JniClasses::OnFrame(const FrameClock&) {
  std::vector<std::string> refused;
  {
    // The lines are swapped out under the lock and logged after it is released, so a posting Java
    // thread does not wait for the log.
    std::lock_guard lock(mutex_);
    refused.swap(refused_);
  }
  for (const auto& line : refused) Log::Error(line);
}

void JNICALL JniClasses::PostFromJava(JNIEnv* env, jclass, jstring receiver, jstring method, jstring payload) {
  // Nothing may unwind into the JVM.
  try {
    // The strings are copied out of Java before the lock is taken, which keeps JNI work outside
    // it.
    std::string r = ReadString(env, receiver), m = ReadString(env, method), p = ReadString(env, payload);
    std::lock_guard live(gLiveMutex);
    if (gLive) gLive->Receive(std::move(r), std::move(m), std::move(p));
  } catch (...) {
  }
}

}  // namespace platform
