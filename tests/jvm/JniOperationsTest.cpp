// Every operation of the bridge through JNI into the plug-in's Java double: what Java
// received is what the bridge sent, and what Java answered is what the operation got.
#include <array>
#include <deque>
#include <set>

#include "JvmFixture.h"
#include "platform/bridge/PluginCatalogue.h"
#include "services/EveryOperation.h"

using jvm_test::JvmTest;

namespace {

// Values that differ from call to call, so a swapped, truncated or mangled one shows.
class VaryingValues {
 public:
  std::string Text() { return "t" + std::to_string(++n_) + "\xE2\x80\x99\xF0\x9F\x8D\xAA"; }
  int Int() {
    const int n = ++n_;
    return (n % 2 ? -1 : 1) * (n * 104729 + 3);
  }
  int64_t Long() {
    const int n = ++n_;
    return (n % 2 ? -1 : 1) * ((int64_t{n} << 36) + 11);
  }
  float Float() { return static_cast<float>(++n_) + 0.25f; }
  double Double() { return ++n_ * 1.0e6 + 0.5; }
  bool Bool() { return ++n_ % 2 == 0; }
  int ListSize() { return 2; }
  std::vector<std::string> Texts() { return {Text(), Text()}; }
  const char* const* CTexts() {
    lists_.push_back(Texts());
    pointers_.push_back({lists_.back()[0].c_str(), lists_.back()[1].c_str()});
    return pointers_.back().data();
  }

 private:
  int n_ = 0;
  std::deque<std::vector<std::string>> lists_;
  std::deque<std::array<const char*, 2>> pointers_;
};

struct Sent {
  std::string method;
  nlohmann::json args, result;
};

// Passes every call on to the JNI bridge and writes down what went in and came out.
class Witness : public platform::AndroidClasses {
 public:
  explicit Witness(platform::AndroidClasses& inner, std::vector<Sent>& sent) : inner_(inner), sent_(sent) {}
  platform::JavaResult CallStatic(std::string_view classPath, std::string_view method, const platform::JavaArgs& args,
                                  platform::JavaResultKind kind) override {
    platform::JavaResult result = inner_.CallStatic(classPath, method, args, kind);
    nlohmann::json answer = std::visit(
        [](const auto& v) -> nlohmann::json {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return nullptr;
          else return v;
        },
        result);
    sent_.push_back({std::string(method), nlohmann::json::parse(platform::ToJson(args).dump()), answer});
    return result;
  }

 private:
  platform::AndroidClasses& inner_;
  std::vector<Sent>& sent_;
};

TEST_F(JvmTest, EveryOperationCrossesBothWaysUnchanged) {
  std::vector<Sent> sent;
  auto bridge = platform::AndroidClasses::Install(nullptr);
  platform::AndroidClasses::Install(std::make_unique<Witness>(*bridge, sent));
  {
    platform::LogCapture log;
    VaryingValues values;
    EXPECT_NO_THROW(services_test::CallEveryOperation(values));
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
  platform::AndroidClasses::Install(std::move(bridge));

  const nlohmann::json received = Calls();
  ASSERT_EQ(received.size(), sent.size());
  std::set<std::string> reached;
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(sent[i].method);
    EXPECT_EQ(received[i]["op"], sent[i].method);
    EXPECT_EQ(received[i]["args"], sent[i].args);
    EXPECT_EQ(received[i].value("result", nlohmann::json()), sent[i].result);
    reached.insert(sent[i].method);
  }
  for (auto methods : {platform::PluginMethods(), platform::ActivityMethods()})
    for (const auto& m : methods) EXPECT_TRUE(reached.count(std::string(m.name))) << m.name << " never reached Java";
}

}  // namespace
