/*
 * Writes trace records as JSON, one object per line, each beginning with "t", "frame" and "kind".
 * The functions in namespace Trace find the installed writer, ask the clock for time and frame,
 * and pass the record on; with no writer installed they do nothing. The writer builds a line with
 * Header, appends the fields and ends it with Finish. Its mutex guards the output stream; Header
 * and Finish do not lock, so callers must already hold it around Finish.
 */
#include "platform/driver/Trace.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a log line must not throw out of the trace writer.
std::string DumpScalar(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A string of printable ASCII needs no escaping: written as it stands, it reads as the
// library writes it, without a serializer built for each key and value of every record.
void AppendString(std::string& out, std::string_view text) {
  // Bytes above 0x7e also take the slow path: where char is signed they are negative and fail the
  // first test, elsewhere the second. Nothing has been appended by then, so the library can write
  // the whole string.
  for (const char c : text)
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      out += DumpScalar(Json(text));
      return;
    }
  out += '"';
  out += text;
  out += '"';
}

// Microsecond resolution hides float noise such as 0.1 + 0.2 and last-bit
// differences between builds, which would otherwise break byte-identical runs.
void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no spelling for inf/nan
    return;
  }
  // Counts whole microseconds: 0.1 + 0.2 becomes 300000 and is written as 0.3.
  const double scaled = std::round(value * 1e6);
  if (std::fabs(scaled) >= 9e18) {  // beyond int64 micros; no game time gets here
    out += DumpScalar(Json(value));
    return;
  }
  auto micros = static_cast<long long>(scaled);
  // The sign is written apart because the integer division would lose it: -0.5 has a whole part of
  // 0. A tiny negative that rounds to zero gets no sign. The limit above keeps the negation in
  // range.
  if (micros < 0) {
    out += '-';
    micros = -micros;
  }
  out += std::to_string(micros / 1000000);
  // Whole numbers get no decimal point, so 2.0 is written as 2.
  if (const long long frac = micros % 1000000; frac != 0) {
    // The remainder is below 1000000, so six digits and the terminating null fit.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06lld", frac);
    std::string_view text(digits, 6);
    // Drops trailing zeros but keeps leading ones: for 1.05 the digits "050000" become "05". The
    // remainder is not zero here, so a digit to stop at is always found.
    text = text.substr(0, text.find_last_not_of('0') + 1);
    out += '.';
    out += text;
  }
}

// Recurses through objects and arrays so that nested floats also go through AppendNumber, which
// dumping the value whole would bypass. Members keep their insertion order and no spaces are
// written.
void AppendValue(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, item);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        AppendValue(out, item);
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float:
      AppendNumber(out, value.get<double>());
      return;
    case Json::value_t::string:
      AppendString(out, value.get_ref<const std::string&>());
      return;
    case Json::value_t::number_integer:
      out += std::to_string(value.get<int64_t>());
      return;
    // Kept apart from signed integers so values above the int64 maximum are not turned negative.
    case Json::value_t::number_unsigned:
      out += std::to_string(value.get<uint64_t>());
      return;
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    // Null ends up here, among others, and the library spells it.
    default:
      out += DumpScalar(value);
      return;
  }
}

// Header has already written these three, so a field of the same name would put a duplicate key in
// the object.
bool IsReservedKey(std::string_view key) { return key == "t" || key == "frame" || key == "kind"; }

// The type checks come first because a "level" that is not a string would make get_ref throw.
bool IsErrorLog(std::string_view kind, const Json& fields) {
  if (kind != "log" || !fields.is_object()) return false;
  const auto level = fields.find("level");
  return level != fields.end() && level->is_string() && level->get_ref<const std::string&>() == "error";
}

// Points to the writer without owning it.
std::atomic<TraceWriter*> g_current{nullptr};
// While this is empty, records carry time 0 and frame 0.
std::function<std::pair<double, int64_t>()> g_clock;

}  // namespace

TraceWriter::~TraceWriter() {
  TraceWriter* self = this;
  // Clears the pointer only if it still names this writer, so one installed later stays in place.
  // A failed exchange overwrites its first argument, hence the local copy of `this`.
  g_current.compare_exchange_strong(self, nullptr);
  Flush();
}

bool TraceWriter::Open(const std::filesystem::path& path, std::string* error) {
  std::lock_guard lock(mutex_);
  // Opening again switches files: the old one is closed, and stale error flags are cleared so they
  // cannot block later writes.
  if (out_.is_open()) out_.close();
  out_.clear();
  errno = 0;
  // Binary so line endings are '\n' on every platform.
  out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (out_.is_open()) return true;
  // `error` may be null when the caller needs only the result.
  if (error) {
    const std::string reason = errno ? std::generic_category().message(errno) : "cannot open file";
    *error = "cannot open trace \"" + path.string() + "\": " + reason;
  }
  return false;
}

bool TraceWriter::IsOpen() const {
  std::lock_guard lock(mutex_);
  return out_.is_open();
}

// Leaves the object open; Finish adds the closing brace.
std::string TraceWriter::Header(double t, int64_t frame, std::string_view kind) const {
  std::string line = "{\"t\":";
  AppendNumber(line, t);
  line += ",\"frame\":" + std::to_string(frame);
  line += ",\"kind\":";
  AppendString(line, kind);
  return line;
}

void TraceWriter::Finish(std::string& line, bool flushNow) {
  line += "}\n";
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  // If the process dies right after an error, the cause is already on disk.
  if (flushNow) out_.flush();
}

void TraceWriter::Write(double t, int64_t frame, std::string_view kind, nlohmann::ordered_json fields) {
  std::lock_guard lock(mutex_);
  if (!out_.is_open()) return;
  std::string line = Header(t, frame, kind);
  // An object's members join the record directly, null adds nothing, and any other value goes
  // under "value": kind "score" with 7 ends in "kind":"score","value":7.
  if (fields.is_object()) {
    for (const auto& [key, item] : fields.items()) {
      if (IsReservedKey(key)) continue;
      line += ',';
      AppendString(line, key);
      line += ':';
      AppendValue(line, item);
    }
  } else if (!fields.is_null()) {
    line += ",\"value\":";
    AppendValue(line, fields);
  }
  Finish(line, IsErrorLog(kind, fields));
}

void TraceWriter::Write(double t, int64_t frame, std::string_view kind, Strings fields) {
  std::lock_guard lock(mutex_);
  if (!out_.is_open()) return;
  std::string line = Header(t, frame, kind);
  bool errorLog = false;
  for (const auto& [key, value] : fields) {
    if (IsReservedKey(key)) continue;
    line += ',';
    AppendString(line, key);
    line += ':';
    AppendString(line, value);
    // Does for string pairs what IsErrorLog does for JSON, gathered while the fields are written.
    errorLog = errorLog || (kind == "log" && key == "level" && value == "error");
  }
  Finish(line, errorLog);
}

// `fields` must already be JSON members without outer braces or a leading comma, such as "hp":3.
// They go in as they stand, with no escaping or reserved-key check, and no flush is forced.
void TraceWriter::WriteWritten(double t, int64_t frame, std::string_view kind, std::string_view fields) {
  std::lock_guard lock(mutex_);
  if (!out_.is_open()) return;
  std::string line = Header(t, frame, kind);
  if (!fields.empty()) line.append(",").append(fields);
  Finish(line, false);
}

void TraceWriter::Flush() {
  std::lock_guard lock(mutex_);
  if (out_.is_open()) out_.flush();
}

namespace Trace {

TraceWriter* Current() { return g_current.load(); }

// Null turns recording off. The caller keeps ownership, so the writer must outlive its use here.
void Install(TraceWriter* writer) { g_current.store(writer); }

void SetClock(std::function<std::pair<double, int64_t>()> clock) { g_clock = std::move(clock); }

void Record(std::string_view kind, nlohmann::ordered_json fields) {
  TraceWriter* writer = Current();
  // Checked before the clock is asked, so recording costs little when tracing is off.
  if (!writer) return;
  const auto [t, frame] = g_clock ? g_clock() : std::pair<double, int64_t>{0.0, 0};
  writer->Write(t, frame, kind, std::move(fields));
}

// The qualification is needed: an unqualified call would find this function itself and recurse.
void AppendString(std::string& out, std::string_view text) { platform::AppendString(out, text); }
void AppendNumber(std::string& out, double value) { platform::AppendNumber(out, value); }

void RecordWritten(std::string_view kind, std::string_view fields) {
  TraceWriter* writer = Current();
  if (!writer) return;
  const auto [t, frame] = g_clock ? g_clock() : std::pair<double, int64_t>{0.0, 0};
  writer->WriteWritten(t, frame, kind, fields);
}

// Takes the same path as Record, but with plain string pairs, so no JSON object has to be built.
void RecordStrings(std::string_view kind, TraceWriter::Strings fields) {
  TraceWriter* writer = Current();
  if (!writer) return;
  const auto [t, frame] = g_clock ? g_clock() : std::pair<double, int64_t>{0.0, 0};
  writer->Write(t, frame, kind, fields);
}

}  // namespace Trace

}  // namespace platform
