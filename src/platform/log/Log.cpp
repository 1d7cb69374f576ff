#include "platform/log/Log.h"

#include <iostream>
#include <string>

#include "platform/driver/Trace.h"

namespace platform {

namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& EchoInfo() {
  static bool echo = true;
  return echo;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // A capturing test reads its lines itself; everyone else sees them on stderr.
  if (auto& sink = CurrentSink()) sink(level, text);
  else if (level == LogLevel::Error || EchoInfo()) {
    // One piece, so one write: stderr is unbuffered, and the first frame logs several lines.
    std::string line = level == LogLevel::Error ? "error: " : "";
    line.append(text).push_back('\n');
    std::cerr << line;
  }
  Trace::RecordStrings("log", {{"level", level == LogLevel::Error ? "error" : "info"}, {"text", text}});
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Log::SetEchoInfo(bool echo) { EchoInfo() = echo; }


LogCapture::LogCapture() {
  Log::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() {
  Log::SetSink(nullptr);
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
