#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One member per script command; the driver switches on this.
enum class ScriptOp {
  Wait,        // wait S
  Tap,         // tap X Y
  Click,       // click PATH
  ClickIf,     // click-if PATH
  Hold,        // hold X Y S
  Drag,        // drag X1 Y1 X2 Y2 S
  Key,         // key back
  Focus,       // focus lost|gained
  Pause,       // pause
  Resume,      // resume
  Plugin,      // plugin KEY VALUE
  Screenshot,  // screenshot NAME
  Dump,        // dump NAME
  Quit,        // quit
};

// The command word as written in a script ("click-if" for ClickIf).
std::string_view ScriptOpName(ScriptOp op);

struct ScriptCommand {
  int line = 0;                 // 1-based line in the script file
  ScriptOp op = ScriptOp::Quit;
  std::vector<double> numbers;  // coordinates and durations, in the order written
  std::string text;             // click PATH, screenshot/dump NAME, plugin KEY
  std::string value;            // plugin VALUE, focus "lost"/"gained", key "back"
  std::string source;           // the line without its comment, trimmed, for logs
};

struct Script {
  std::vector<ScriptCommand> commands;
};

// Either a script or a message of the form "file:line: what is wrong".
struct ScriptParseResult {
  std::optional<Script> script;
  std::string error;

  bool Ok() const { return script.has_value(); }
};

// Parses a whole script up front so a typo fails the run before it starts,
// not halfway through. fileName only labels error messages.
ScriptParseResult ParseScript(std::string_view text, std::string_view fileName);

// Reads and parses a script file; read failures come back as
// `cannot read script "path": reason`.
ScriptParseResult LoadScript(const std::filesystem::path& path);

}  // namespace platform
