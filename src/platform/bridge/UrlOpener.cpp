/*
 * Passes a URL to the desktop's handler once it is seen to begin with a scheme. Open refuses other
 * text before recording anything, then writes both records, and only after that asks the launcher,
 * which sits in one static slot that SetLauncher swaps. A run without a launcher therefore leaves
 * the same records as one with it.
 */
#include "platform/bridge/UrlOpener.h"

#include <cctype>

#include "platform/bridge/PluginFiles.h"
#include "platform/driver/Trace.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
std::unique_ptr<UrlLauncher>& Launcher() {
  static std::unique_ptr<UrlLauncher> launcher;
  return launcher;
}

// RFC 3986: scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) followed by ':'.
bool HasScheme(std::string_view url) {
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c == ':') return true;
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}
}  // namespace

std::string UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      // The high half of the byte comes first: "é" is the bytes C3 A9 and becomes "%C3%A9". The
      // unsigned copy keeps both indexes within 0 to 15.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::vector<std::string> UrlOpener::CommandFor(std::string_view url) { return {"xdg-open", std::string(url)}; }

bool UrlOpener::Open(std::string_view url) {
  if (!HasScheme(url)) {
    Log::Error("Open URL refused, no scheme: \"" + std::string(url) + "\"");
    return false;
  }
  Trace::RecordStrings("url", {{"url", url}});
  PluginFiles::AppendLine("urls.jsonl", [url = std::string(url)] { return nlohmann::ordered_json{{"url", url}}; });
  auto& launcher = Launcher();
  // With no launcher the recorded URL counts as opened, so callers see success.
  if (!launcher) return true;
  std::string error;
  if (!launcher->Launch(CommandFor(url), &error)) {
    Log::Error("Open URL failed: " + error);
    return false;
  }
  return true;
}

std::unique_ptr<UrlLauncher> UrlOpener::SetLauncher(std::unique_ptr<UrlLauncher> launcher) {
  return std::exchange(Launcher(), std::move(launcher));
}

}  // namespace platform
