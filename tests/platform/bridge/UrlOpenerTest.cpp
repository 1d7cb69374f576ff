/*
 * Checks how a URL is turned into a launch command, which text is refused before launching, and
 * how text is percent-escaped. A recording launcher stands in for the real one, so no browser
 * starts and the exact argument list can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bridge/UrlOpener.h"
#include "platform/log/Log.h"

namespace {

struct RecordingLauncher : platform::UrlLauncher {
  std::vector<std::vector<std::string>>* launched;
  explicit RecordingLauncher(std::vector<std::vector<std::string>>* out) : launched(out) {}
  bool Launch(const std::vector<std::string>& argv, std::string*) override {
    launched->push_back(argv);
    return true;
  }
};

class UrlOpenerTest : public ::testing::Test {
 protected:
  UrlOpenerTest() { previous_ = platform::UrlOpener::SetLauncher(std::make_unique<RecordingLauncher>(&launched)); }
  // The launcher is shared by the whole process, and the recorder points into this fixture, so the
  // previous one is put back before the vector dies.
  ~UrlOpenerTest() override { platform::UrlOpener::SetLauncher(std::move(previous_)); }
  std::vector<std::vector<std::string>> launched;
  std::unique_ptr<platform::UrlLauncher> previous_;
};

TEST_F(UrlOpenerTest, UrlWithShellMetacharactersIsOneUnchangedArgument) {
  const std::string url = "https://example.com/a b?q=$(rm -rf ~);x=`id`&y='1'|z\"2\">out;echo *";
  EXPECT_TRUE(platform::UrlOpener::Open(url));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(UrlOpenerTest, TextWithoutSchemeIsRefused) {
  platform::LogCapture log;
  // The last case has a colon, but a scheme must begin with a letter.
  for (const char* text : {"--help", "-x https://example.com", "", "www.example.com", "1http:x"})
    EXPECT_FALSE(platform::UrlOpener::Open(text)) << text;
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no scheme"));
}

TEST(UrlEscapeTest, EscapesEveryByteButTheUnreserved) {
  EXPECT_EQ(platform::UrlEscape("Feedback_v1.2-x~"), "Feedback_v1.2-x~");
  EXPECT_EQ(platform::UrlEscape("a b&c=d?"), "a%20b%26c%3Dd%3F");
  // Escaping works on bytes, so the two UTF-8 bytes of this letter give two escapes.
  EXPECT_EQ(platform::UrlEscape("é"), "%C3%A9");
}

}  // namespace
