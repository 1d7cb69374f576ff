#pragma once
// The open-URL service: web pages and "mailto:" addresses go to the desktop's handler,
// `xdg-open URL`, started from an argument vector so no shell ever reads the URL. Every use
// is recorded as a trace `url` record and a line of plugin/urls.jsonl; the handler itself is
// started only where a launcher is installed (the window app), never headless or in tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  // Starts argv[0] with argv as its arguments; false with a reason when it cannot.
  virtual bool Launch(const std::vector<std::string>& argv, std::string* error) = 0;
};

// posix_spawnp: the program is looked up in PATH and the URL stays one argument.
class SpawnLauncher : public UrlLauncher {
 public:
  bool Launch(const std::vector<std::string>& argv, std::string* error) override;
};

// Percent-escapes every byte of UTF-8 text except the unreserved A-Z a-z 0-9 - . _ ~, so
// the text is one safe component of a URL (a query value, a mailto subject).
std::string UrlEscape(std::string_view text);

struct UrlOpener {
  // A URL needs a scheme ("https:", "mailto:"); anything else is refused with a logged
  // error, so a text starting with '-' can never pass for an option of the handler.
  static bool Open(std::string_view url);
  static std::vector<std::string> CommandFor(std::string_view url);
  // nullptr: record only. Hands back the previous launcher.
  static std::unique_ptr<UrlLauncher> SetLauncher(std::unique_ptr<UrlLauncher> launcher);
};

}  // namespace platform
