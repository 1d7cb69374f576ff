/*
 * Checks the parser that turns a script, one command to a line, into commands holding an op,
 * numbers, text, a value and the line they came from. Tables of good and bad lines are run through
 * ParseScript, which yields either a script or an error of the form "file:line: message". The last
 * tests go through LoadScript with files in a temporary directory, where the path takes the place
 * of the file name in errors.
 */
#include "platform/driver/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// Returns a value, so it cannot use the ASSERT macros, which need a void function. It records the
// failure and hands back a default command instead, and the caller's table goes on to its next
// line. Ok() is tested first because a failed parse has no script to look into.
ScriptCommand ParseOne(std::string_view line) {
  const auto result = ParseScript(line, "s.txt");
  EXPECT_TRUE(result.Ok()) << result.error;
  if (!result.Ok() || result.script->commands.size() != 1) {
    ADD_FAILURE() << "expected exactly one command from: " << line;
    return {};
  }
  return result.script->commands.front();
}

// What one line should parse to. A path, file name or plugin key belongs in text; a fixed word
// such as "back" or "lost", or what follows a plugin key, belongs in value.
struct ValidCase {
  std::string_view line;
  ScriptOp op;
  std::vector<double> numbers;
  std::string text;
  std::string value;
};

TEST(ScriptParse, EachCommandParsesItsArguments) {
  // Paths run to the end of the line, so "Canvas/Pop up/Close" keeps its space. For plugin the
  // first word is the key and the rest is the value: outer spaces are trimmed, but the double
  // space inside "granted after  close" stays.
  const ValidCase cases[] = {
      {"wait 1.5", ScriptOp::Wait, {1.5}, "", ""},
      {"wait 0", ScriptOp::Wait, {0.0}, "", ""},
      {"tap 10 -20.5", ScriptOp::Tap, {10, -20.5}, "", ""},
      {"click Canvas/UI/startui(Clone)/Button/share", ScriptOp::Click, {},
       "Canvas/UI/startui(Clone)/Button/share", ""},
      {"click-if Canvas/Pop up/Close", ScriptOp::ClickIf, {}, "Canvas/Pop up/Close", ""},
      {"hold 5 6 0.25", ScriptOp::Hold, {5, 6, 0.25}, "", ""},
      {"drag 1 2 3 4 .5", ScriptOp::Drag, {1, 2, 3, 4, 0.5}, "", ""},
      {"key back", ScriptOp::Key, {}, "", "back"},
      {"focus lost", ScriptOp::Focus, {}, "", "lost"},
      {"focus gained", ScriptOp::Focus, {}, "", "gained"},
      {"pause", ScriptOp::Pause, {}, "", ""},
      {"resume", ScriptOp::Resume, {}, "", ""},
      {"plugin ad.reward  granted after  close ", ScriptOp::Plugin, {}, "ad.reward", "granted after  close"},
      {"screenshot title-01_a.png", ScriptOp::Screenshot, {}, "title-01_a.png", ""},
      {"dump after_game", ScriptOp::Dump, {}, "after_game", ""},
      {"quit", ScriptOp::Quit, {}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto cmd = ParseOne(c.line);
    EXPECT_EQ(cmd.op, c.op);
    // The op's name must be spelled as scripts spell it. For a line without a space, such as
    // "quit", find returns npos and substr takes the whole line.
    EXPECT_EQ(ScriptOpName(cmd.op), c.line.substr(0, c.line.find(' ')));
    EXPECT_EQ(cmd.numbers, c.numbers);
    EXPECT_EQ(cmd.text, c.text);
    EXPECT_EQ(cmd.value, c.value);
    EXPECT_EQ(cmd.line, 1);
  }
}

TEST(ScriptParse, CommentsBlanksAndLineNumbers) {
  const auto result = ParseScript(
      "\xEF\xBB\xBF# warm-up\r\n"
      "\n"
      "   \t\n"
      "  wait   2   # let the title settle\r\n"
      "click Canvas/Title Screen/Play # the big button\n"
      "#quit\n"
      "quit",
      "s.txt");
  ASSERT_TRUE(result.Ok()) << result.error;
  const auto& cmds = result.script->commands;
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].line, 4);
  // The source is trimmed and loses its comment, but keeps the spacing between words.
  EXPECT_EQ(cmds[0].source, "wait   2");
  EXPECT_EQ(cmds[1].line, 5);
  EXPECT_EQ(cmds[1].text, "Canvas/Title Screen/Play");
  EXPECT_EQ(cmds[2].line, 7);
  EXPECT_EQ(cmds[2].op, ScriptOp::Quit);
}

TEST(ScriptParse, EmptyOrCommentOnlyScriptHasNoCommands) {
  for (std::string_view text : {"", "\n\n", "# nothing here\n"}) {
    const auto result = ParseScript(text, "s.txt");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.script->commands.empty());
  }
}

TEST(ScriptParse, MalformedLinesReportFileAndLine) {
  // With the right number of arguments the message quotes the bad one ("x"); with the wrong number
  // it gives the count ("2 arguments"). Numbers must be finite and use up the whole word, so "inf"
  // and "1s" fail, while "-0.5" parses and then fails the check on durations. Command names are
  // case-sensitive.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"tapp 1 2", "unknown command \"tapp\""},
      {"Wait 1", "unknown command \"Wait\""},
      {"wait x", "wait needs 1 number, got \"x\""},
      {"wait", "wait needs 1 number, got none"},
      {"wait 1 2", "wait needs 1 number, got 2 arguments"},
      {"wait inf", "wait needs 1 number, got \"inf\""},
      {"wait nan", "wait needs 1 number, got \"nan\""},
      {"wait 1s", "wait needs 1 number, got \"1s\""},
      {"wait -0.5", "wait duration must not be negative, got \"-0.5\""},
      {"tap 1", "tap needs 2 numbers, got 1 argument"},
      {"hold 1 2 -1", "hold duration must not be negative, got \"-1\""},
      {"drag 1 2 3 4", "drag needs 5 numbers, got 4 arguments"},
      {"drag 1 2 3 4 -2", "drag duration must not be negative, got \"-2\""},
      {"click", "click needs a hierarchy path"},
      {"click-if   ", "click-if needs a hierarchy path"},
      {"key home", "key needs \"back\", got \"home\""},
      {"key", "key needs \"back\", got nothing"},
      {"focus away", "focus needs \"lost\" or \"gained\", got \"away\""},
      {"pause now", "pause takes no arguments, got \"now\""},
      {"quit 0", "quit takes no arguments, got \"0\""},
      {"plugin", "plugin needs a key and a value"},
      {"plugin ad.reward", "plugin needs a key and a value"},
      {"screenshot", "screenshot needs a name"},
      {"screenshot ../escape",
       "screenshot name \"../escape\" must use only letters, digits, '-', '_' and '.', and not start with '.'"},
      {"dump a/b",
       "dump name \"a/b\" must use only letters, digits, '-', '_' and '.', and not start with '.'"},
      {"dump .hidden",
       "dump name \".hidden\" must use only letters, digits, '-', '_' and '.', and not start with '.'"},
      {"dump two words",
       "dump name \"two words\" must use only letters, digits, '-', '_' and '.', and not start with '.'"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    // Valid lines and a comment before it prove the line count is the file's, not the command's.
    const std::string text = "wait 1\n# comment\n\n" + std::string(line) + "\nquit\n";
    const auto result = ParseScript(text, "script.txt");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.error, "script.txt:4: " + std::string(message));
  }
}

TEST(ScriptParse, StopsAtFirstError) {
  // The third line is wrong too, but the error names just the second.
  const auto result = ParseScript("wait 1\nbogus\nalso-bogus\n", "x.txt");
  EXPECT_EQ(result.error, "x.txt:2: unknown command \"bogus\"");
}

class ScriptLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests do not share a directory. It is emptied first
    // in case an earlier run ended before its TearDown.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("script_load_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(ScriptLoad, ReadsFileAndNamesItInErrors) {
  const auto path = dir_ / "run.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // LoadScript reads it. Opening the path again below truncates the file, so the second script
  // replaces this one.
  std::ofstream(path) << "wait 1\ntap 1 x\n";
  const auto result = LoadScript(path);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.error, path.string() + ":2: tap needs 2 numbers, got \"x\"");

  std::ofstream(path) << "wait 1\nquit\n";
  const auto ok = LoadScript(path);
  ASSERT_TRUE(ok.Ok()) << ok.error;
  EXPECT_EQ(ok.script->commands.size(), 2u);
}

TEST_F(ScriptLoad, UnreadablePathsAreErrors) {
  const auto missing = dir_ / "missing.txt";
  EXPECT_EQ(LoadScript(missing).error, "cannot read script \"" + missing.string() + "\": No such file or directory");
  // A directory exists, so the reason given for a missing file would not fit; it gets its own.
  EXPECT_EQ(LoadScript(dir_).error, "cannot read script \"" + dir_.string() + "\": is a directory");
}

}  // namespace
}  // namespace platform
