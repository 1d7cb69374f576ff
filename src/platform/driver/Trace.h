#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

// Writes the run trace as JSON Lines: one record a line, keys in the order
// t, frame, kind, then the record's own fields as they were inserted.
// Two runs fed the same inputs must produce byte-identical files, so every
// floating-point number (t and inside fields) is rounded to microseconds and
// printed in its shortest form ("1.5", "0.016667", "2"); integers stay integers.
class TraceWriter {
 public:
  using Strings = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Truncates or creates the file. On failure returns false and, if given,
  // fills *error with `cannot open trace "path": reason`.
  bool Open(const std::filesystem::path& path, std::string* error);
  bool IsOpen() const;

  // fields should be an object (or null for none). Keys t, frame and kind in
  // it are skipped so the header of a record is never ambiguous; any other
  // non-object value is written under "value". A no-op when not open.
  void Write(double t, int64_t frame, std::string_view kind, nlohmann::ordered_json fields);
  // The same line for a record whose fields are all strings, made without a JSON value.
  void Write(double t, int64_t frame, std::string_view kind, Strings fields);
  // A record whose fields are already written as Trace::Append* writes them: `"key":value,…`.
  void WriteWritten(double t, int64_t frame, std::string_view kind, std::string_view fields);
  void Flush();

 private:
  std::string Header(double t, int64_t frame, std::string_view kind) const;
  void Finish(std::string& line, bool flushNow);

  mutable std::mutex mutex_;
  std::ofstream out_;
};

// The process-wide trace sink, so any system can record without plumbing a
// writer through. Nothing is written while no writer is installed.
namespace Trace {

TraceWriter* Current();
// nullptr uninstalls. The writer must outlive its installation; a writer
// uninstalls itself when destroyed.
void Install(TraceWriter* writer);
// Supplies {scaled game seconds, frame count} for Record; the engine installs
// it at startup. Without one (or with an empty function) both are 0.
void SetClock(std::function<std::pair<double, int64_t>()> clock);
void Record(std::string_view kind, nlohmann::ordered_json fields);
// A record of string fields (a log line, a sound, a scene): the same bytes, without a JSON
// value made for each; a frame may log a dozen lines.
void RecordStrings(std::string_view kind, TraceWriter::Strings fields);
// For records made often with fields of their own kinds (a bridge call's arguments): each value
// appended as a record's value is written, then the record, with the same bytes.
void AppendString(std::string& out, std::string_view text);
void AppendNumber(std::string& out, double value);
void RecordWritten(std::string_view kind, std::string_view fields);

}  // namespace Trace

}  // namespace platform
