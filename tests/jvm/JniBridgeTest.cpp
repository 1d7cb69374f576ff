// The bridge over JNI against the JDK's JVM: callbacks from Java threads, Java failures,
// missing classes and methods, text that needs all of UTF-16, calls from other threads.
#include <thread>

#include "JvmFixture.h"
#include "platform/bridge/PluginCatalogue.h"
#include "services/ProductSettings.h"
#include "services/TolvaneIAPSDK.h"

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using jvm_test::Deliveries;
using jvm_test::JvmTest;
using platform::JavaResultKind;

namespace {

// A right single quote, an emoji beyond U+FFFF and a NUL, none of which JNI's own UTF-8
// calls carry intact.
const std::string kAwkward = std::string("it\xE2\x80\x99s \xF0\x9F\x8D\xAA") + '\0' + "after the NUL";

// One call registers OnA for a finished video and OnB for an interrupted one. The messages then
// wait in a queue until a frame delivers them, so handlers can use engine objects without locks.
TEST_F(JvmTest, CallbacksFromAJavaThreadReachTheirHandlersOnTheMainThreadInOrder) {
  TolvaneIAPSDK::setIncentivizedVedioCallBack("Shop", "OnA", "OnB");
  // The last argument is how often to send. With 3 the texts end in 0, 1 and 2, which makes their
  // order visible; with 1 the text arrives as it is.
  Record("fire", {int32_t{TolvaneIAPSDK::CALLBACK_TYPE_REWARDADS_FINISHED}, kAwkward, int32_t{3}});
  Record("fire", {int32_t{TolvaneIAPSDK::CALLBACK_TYPE_REWARDADS_INTERRUPT}, std::string("revive"), int32_t{1}});
  EXPECT_TRUE(Deliveries().empty()) << "handlers run at the next frame, not on the Java thread";

  Frame();
  // ASSERT stops the test here on a wrong count, because the lines below index up to 3.
  ASSERT_EQ(Deliveries().size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Deliveries()[i].method, "OnA");
    EXPECT_EQ(Deliveries()[i].payload, kAwkward + std::to_string(i));
  }
  EXPECT_EQ(Deliveries()[3].method, "OnB");
  EXPECT_EQ(Deliveries()[3].payload, "revive");
  for (const auto& d : Deliveries()) EXPECT_EQ(d.thread, std::this_thread::get_id());
}

TEST_F(JvmTest, OnlyRegisteredReceiversAndMethodsGetMessages) {
  TolvaneIAPSDK::subscribeHostCallBackFunctions(TolvaneIAPSDK::CALLBACK_TYPE_PURCHASE, "Shop", "OnA");
  platform::LogCapture log;
  // Receiver and method must match as a pair. The first message names a known object with a method
  // that exists on it but was not registered, the second a registered method on an unknown
  // receiver, and only the third fits both.
  Record("fireAt", {std::string("Shop"), std::string("OnB"), std::string("unasked"), int32_t{1}});
  Record("fireAt", {std::string("Intruder"), std::string("OnA"), std::string("forged"), int32_t{1}});
  Record("fireAt", {std::string("Shop"), std::string("OnA"), std::string("bought"), int32_t{1}});
  Frame();
  ASSERT_EQ(Deliveries().size(), 1u);
  EXPECT_EQ(Deliveries()[0].payload, "bought");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Plug-in message OnB for \"Shop\" refused"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Plug-in message OnA for \"Intruder\" refused"));
}

TEST_F(JvmTest, AJavaExceptionBecomesTheBridgesErrorAndTheNextCallWorks) {
  // This arms a single failure for the named method, so the second showBanner below goes through.
  Record("failNext", {std::string("showBanner"), std::string("no banner today")});
  try {
    TolvaneIAPSDK::showBanner();
    ADD_FAILURE() << "the Java exception was lost";
  } catch (const platform::JavaException& e) {
    EXPECT_STREQ(e.what(), "com.tolvane.adplugin.AdPlugIn.showBanner: java.lang.IllegalStateException: no banner today");
  }
  // JNI allows hardly any call while a Java exception is pending, so this one works only if the
  // bridge cleared the exception when it turned it into a C++ one.
  EXPECT_NO_THROW(TolvaneIAPSDK::showBanner());

  // A registration catches it and logs it under the bridge's own words.
  Record("failNext", {std::string("subscribeHostCallBackFunctions"), std::string("registry closed")});
  platform::LogCapture log;
  // This makes two registrations, OnA and then OnB, and only the first one hits the armed failure.
  TolvaneIAPSDK::setAudioCallBack("Shop", "OnA", "OnB");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                           "Error when TolvaneIAPSDK.subscribeHostCallBackFunctions:com.tolvane.adplugin.AdPlugIn."
                           "subscribeHostCallBackFunctions: java.lang.IllegalStateException: registry closed"));
  const auto calls = Calls();
  // The failed calls are recorded too: two of showBanner and two registrations. The last is the
  // one for OnB, which shows that the failure for OnA did not stop it.
  ASSERT_EQ(calls.size(), 4u) << calls.dump();
  EXPECT_EQ(calls[3]["args"], (nlohmann::json{TolvaneIAPSDK::CALLBACK_TYPE_AUDIO_FINISHED, "Shop", "OnB"}));
}

TEST_F(JvmTest, AMissingClassOrMethodSaysWhatIsMissing) {
  struct Case {
    std::string_view classPath, method;
    platform::JavaArgs args;
    std::string message;
  };
  // The bridge derives the Java signature from the arguments and the result kind: int32_t becomes
  // I, a string Ljava/lang/String; and no result V. So showBanner with a text is not found,
  // although showBanner without arguments exists.
  const std::vector<Case> cases = {
      {platform::kAdPluginClass, "showTheMoon", {int32_t{1}},
       "no static method com.tolvane.adplugin.AdPlugIn.showTheMoon(I)V: java.lang.NoSuchMethodError"},
      {platform::kAdPluginClass, "showBanner", {std::string("wrong arguments")},
       "no static method com.tolvane.adplugin.AdPlugIn.showBanner(Ljava/lang/String;)V: java.lang.NoSuchMethodError"},
      {"com.tolvane.adplugin.Gone", "showBanner", {},
       "class com.tolvane.adplugin.Gone is not there: java.lang.ClassNotFoundException: com.tolvane.adplugin.Gone"},
  };
  // Each failed lookup leaves a Java exception behind, and the next round would trip over it if it
  // were not cleared.
  for (const auto& c : cases) {
    try {
      jni->CallStatic(c.classPath, c.method, c.args, JavaResultKind::Void);
      ADD_FAILURE() << c.method << " did not fail";
    } catch (const platform::JavaException& e) {
      // The JVM words the rest its own way.
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.message)) << e.what();
    }
  }
  EXPECT_NO_THROW(TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval("startGame", 10)) << "the next call still works";
}

TEST_F(JvmTest, TextKeepsEveryCharacterBothWays) {
  // The argument tests the way into Java and the answer the way back, since the double ends its
  // answer with a quote, an emoji and a NUL.
  const std::string answer = TolvaneIAPSDK::getGameanalyticsCfgString(kAwkward);
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["args"][0].get<std::string>(), kAwkward);
  EXPECT_EQ(answer, calls[0]["result"].get<std::string>());
  // The NUL is appended as a single character because a string built from a literal would end at
  // it.
  EXPECT_TRUE(answer.ends_with(std::string(" \xE2\x80\x99\xF0\x9F\x8D\xAA") + '\0' + " end")) << answer;
}

TEST_F(JvmTest, CallsFromAThreadOfOurOwnFindTheAppsClasses) {
  // The thread's first call looks both classes up: a native thread's own class loader would
  // not see them.
  std::string failure;
  std::thread worker([&] {
    // An exception that leaves a thread's function ends the whole process, so the text is kept and
    // checked on the main thread.
    try {
      TolvaneIAPSDK::startNotification_1(1000, -1, 12, 32, "title", "text");
      TolvaneIAPSDK::gameAnalyticsEvent("from a worker");
    } catch (const std::exception& e) {
      failure = e.what();
    }
  });
  // After the join the worker is done, so reading its text needs no lock and the record holds both
  // calls in order.
  worker.join();
  EXPECT_EQ(failure, "");
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["op"], "startNotification_1");
  // The braces make a JSON array with one string, the same shape as a recorded argument list.
  EXPECT_EQ(calls[1]["args"], (nlohmann::json{"from a worker"}));
}

}  // namespace
