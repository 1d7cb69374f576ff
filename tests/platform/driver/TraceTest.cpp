/*
 * Checks the trace writer byte by byte: one JSON object to a line, with t, frame and kind first
 * and the given fields after them. Some tests call a TraceWriter directly; others go through
 * Trace, which hands records to the installed writer and asks the installed clock for time and
 * frame. Writer and clock are shared by the whole process, so the fixture clears both after each
 * test. Most tests let the writer go out of scope before they read the file back.
 */
#include "platform/driver/Trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("trace_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    Trace::Install(nullptr);
    // Clocks set by the tests capture local variables by reference, so one left installed would
    // read variables that no longer exist.
    Trace::SetClock(nullptr);
    std::filesystem::remove_all(dir_);
  }

  static std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk; text mode may translate line endings on
    // some platforms.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

TEST_F(TraceTest, RecordsKeepHeaderThenFieldOrder) {
  const auto path = dir_ / "trace.jsonl";
  {
    // The inner scope destroys the writer before the file is read, so records it still holds are
    // written out.
    TraceWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path, &error)) << error;
    Json fields;
    fields["receiver"] = "GameManager";
    fields["method"] = "OnAdClosed";
    // Here z comes before a on purpose: the order of insertion must survive inside nested objects
    // too, where a sorted map would swap them.
    fields["payload"] = Json::object({{"z", 1}, {"a", true}});
    writer.Write(1.5, 90, "callback", fields);
    // Header keys in fields are dropped rather than written twice.
    writer.Write(2, 120, "scene", Json{{"name", "Title"}, {"kind", "oops"}, {"t", 9}});
    writer.Write(0, 0, "bridge", Json{{"op", "share"}, {"args", Json::array({"hi \"there\"", 3, nullptr})}});
    // Null fields leave a record of just the header.
    writer.Write(0, 0, "quit", nullptr);
    // A stray byte from a native plugin must not throw out of the writer.
    writer.Write(0, 0, "log", Json{{"level", "info"}, {"text", "bad \xff byte"}});
  }
  EXPECT_EQ(ReadAll(path),
            "{\"t\":1.5,\"frame\":90,\"kind\":\"callback\",\"receiver\":\"GameManager\","
            "\"method\":\"OnAdClosed\",\"payload\":{\"z\":1,\"a\":true}}\n"
            "{\"t\":2,\"frame\":120,\"kind\":\"scene\",\"name\":\"Title\"}\n"
            "{\"t\":0,\"frame\":0,\"kind\":\"bridge\",\"op\":\"share\",\"args\":[\"hi \\\"there\\\"\",3,null]}\n"
            "{\"t\":0,\"frame\":0,\"kind\":\"quit\"}\n"
            "{\"t\":0,\"frame\":0,\"kind\":\"log\",\"level\":\"info\",\"text\":\"bad \xEF\xBF\xBD byte\"}\n");
}

// Strings, integers and flags are written without the library's serializer; they must come
// out as it writes them, escapes and replaced bytes included, as keys and as values.
TEST_F(TraceTest, ScalarsReadAsTheLibraryWritesThem) {
  // Covers where hand-written output could differ: escapes, control characters, text beyond ASCII,
  // a byte that is not valid UTF-8, and the ends of the 64-bit ranges. The lowest int64 has no
  // positive counterpart, so it cannot simply be negated and printed.
  const std::vector<Json> values = {"plain text",
                                    "",
                                    "quote \" and back\\slash",
                                    "tab\tnew\nline\x01\x1f",
                                    "del \x7f",
                                    "It\u2019s",
                                    "bad \xff byte",
                                    Json(-42),
                                    Json(std::numeric_limits<int64_t>::min()),
                                    Json(std::numeric_limits<uint64_t>::max()),
                                    Json(true),
                                    Json(false),
                                    Json(nullptr)};
  const auto path = dir_ / "trace.jsonl";
  std::string expected;
  {
    TraceWriter writer;
    ASSERT_TRUE(writer.Open(path, nullptr));
    for (const Json& value : values) {
      // Strings are also used as a field key and as the record's kind, so the same escaping is
      // tested in all three places.
      const std::string key = value.is_string() ? value.get<std::string>() : "k";
      Json fields = Json::object();
      fields[key] = Json::array({value});
      writer.Write(0, 0, "log", fields);
      writer.Write(0, 0, key, nullptr);
      // The arguments ask for a single line (-1), leave non-ASCII text unescaped (false), and
      // replace invalid UTF-8, where the default would throw.
      const auto dump = [](const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); };
      expected += "{\"t\":0,\"frame\":0,\"kind\":\"log\"," + dump(Json(key)) + ":[" + dump(value) + "]}\n";
      expected += "{\"t\":0,\"frame\":0,\"kind\":" + dump(Json(key)) + "}\n";
      if (!value.is_string()) continue;
      // Written from plain strings, the same text reads the same; a header key is left out.
      writer.Write(0, 0, "log", TraceWriter::Strings{{"frame", "9"}, {key, key}});
      expected += "{\"t\":0,\"frame\":0,\"kind\":\"log\"," + dump(Json(key)) + ":" + dump(value) + "}\n";
    }
  }
  EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(TraceTest, NumbersAreRoundedToMicrosecondsInShortestForm) {
  // Rounding is to six decimals, so 1/60 becomes 0.016667 and 0.0000004 becomes 0. The tiny
  // negative value must not print as "-0". JSON has no infinity, so null stands in its place.
  const std::pair<double, std::string_view> cases[] = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 60.0, "0.016667"},
      {2.0, "2"},
      {1.5, "1.5"},
      {0.0000004, "0"},
      {-0.0000004, "0"},
      {-1.25, "-1.25"},
      {123456.000001, "123456.000001"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  const auto path = dir_ / "numbers.jsonl";
  std::string expected;
  {
    TraceWriter writer;
    ASSERT_TRUE(writer.Open(path, nullptr));
    for (const auto& [value, text] : cases) {
      // The same rule applies to t and to floats inside fields, nested or not.
      writer.Write(value, 7, "n", Json{{"v", value}, {"list", Json::array({value})}});
      expected += "{\"t\":" + std::string(text) + ",\"frame\":7,\"kind\":\"n\",\"v\":" + std::string(text) +
                  ",\"list\":[" + std::string(text) + "]}\n";
    }
    // Integers skip the rounding and are written in full: 2^40 as the frame and 2^53 as a field.
    writer.Write(0, int64_t{1} << 40, "n", Json{{"big", int64_t{1} << 53}});
    expected += "{\"t\":0,\"frame\":1099511627776,\"kind\":\"n\",\"big\":9007199254740992}\n";
  }
  EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(TraceTest, IdenticalSequencesGiveIdenticalBytes) {
  const auto run = [&](const std::filesystem::path& path) {
    TraceWriter writer;
    EXPECT_TRUE(writer.Open(path, nullptr));
    Trace::Install(&writer);
    int64_t frame = 0;
    // The clock reads frame by reference, so the loop below moves the time: at frame 1 it gives
    // 1/60 s. It must not be called after run returns; the second run sets its own clock before it
    // records.
    Trace::SetClock([&] { return std::pair{static_cast<double>(frame) / 60.0, frame}; });
    for (frame = 0; frame < 200; ++frame) {
      // Products such as 0.1 * 3 are not exact in binary, so the rounding is exercised here as
      // well.
      Trace::Record("sound", Json{{"clip", "hit"}, {"volume", 0.1 * static_cast<double>(frame % 7)}});
      if (frame % 50 == 0) Trace::Record("log", Json{{"level", "info"}, {"text", "tick"}});
    }
    Trace::Install(nullptr);
  };
  run(dir_ / "a.jsonl");
  run(dir_ / "b.jsonl");
  const auto a = ReadAll(dir_ / "a.jsonl");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, ReadAll(dir_ / "b.jsonl"));
  // Two equal files could be wrong in the same way, so one line is compared with fixed text.
  EXPECT_NE(a.find("{\"t\":0.016667,\"frame\":1,\"kind\":\"sound\",\"clip\":\"hit\",\"volume\":0.1}\n"),
            std::string::npos);
}

TEST_F(TraceTest, ErrorLogsReachTheFileWithoutFlush) {
  const auto path = dir_ / "crash.jsonl";
  // This writer stays open while the file is read, so the text can be there only if an error
  // record pushes it out. The last record is an error, and the info lines before it must come out
  // along with it. Both forms of Write, from Json and from plain strings, have to notice the
  // level.
  TraceWriter writer;
  ASSERT_TRUE(writer.Open(path, nullptr));
  writer.Write(1, 60, "log", Json{{"level", "info"}, {"text", "fine"}});
  writer.Write(2, 120, "log", Json{{"level", "error"}, {"text", "boom"}});
  writer.Write(3, 180, "log", TraceWriter::Strings{{"level", "info"}, {"text", "calm"}});
  writer.Write(4, 240, "log", TraceWriter::Strings{{"level", "error"}, {"text", "bang"}});
  EXPECT_EQ(ReadAll(path),
            "{\"t\":1,\"frame\":60,\"kind\":\"log\",\"level\":\"info\",\"text\":\"fine\"}\n"
            "{\"t\":2,\"frame\":120,\"kind\":\"log\",\"level\":\"error\",\"text\":\"boom\"}\n"
            "{\"t\":3,\"frame\":180,\"kind\":\"log\",\"level\":\"info\",\"text\":\"calm\"}\n"
            "{\"t\":4,\"frame\":240,\"kind\":\"log\",\"level\":\"error\",\"text\":\"bang\"}\n");
}

TEST_F(TraceTest, NothingHappensWithoutASinkOrAnOpenFile) {
  ASSERT_EQ(Trace::Current(), nullptr);
  bool clockCalled = false;
  // With no writer installed, Record must return before it asks the clock.
  Trace::SetClock([&] {
    clockCalled = true;
    return std::pair<double, int64_t>{0, 0};
  });
  Trace::Record("url", Json{{"url", "https://example.com"}});
  EXPECT_FALSE(clockCalled);

  TraceWriter closed;
  std::string error;
  // The parent directory does not exist, and Open is expected to report that and not create it.
  const auto bad = dir_ / "no-such-dir" / "t.jsonl";
  EXPECT_FALSE(closed.Open(bad, &error));
  EXPECT_EQ(error, "cannot open trace \"" + bad.string() + "\": No such file or directory");
  EXPECT_FALSE(closed.IsOpen());
  // Installed although its file never opened: it becomes the current writer, and both recording
  // and flushing must quietly do nothing.
  Trace::Install(&closed);
  Trace::Record("save", Json{{"path", "slot0"}});  // must not crash or throw
  closed.Flush();
}

TEST_F(TraceTest, DestroyedWriterUninstallsItself) {
  {
    TraceWriter writer;
    Trace::Install(&writer);
    EXPECT_EQ(Trace::Current(), &writer);
  }
  // The destructor has to clear the shared pointer, or the next record would go to a destroyed
  // writer.
  EXPECT_EQ(Trace::Current(), nullptr);
}

}  // namespace
}  // namespace platform
