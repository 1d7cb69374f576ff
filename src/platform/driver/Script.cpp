/*
 * Turns the text of a driver script into a list of typed commands and stops at the first mistake.
 * LoadScript reads the file and hands its text to ParseScript, which takes it line by line: it
 * strips the comment, splits off the command word, looks that up in a table and lets
 * ParseArguments fill the command. An error travels back as a message string, with an empty one
 * meaning success. Parsing works on views into the caller's text, while commands hold their own
 * copies, so the result outlives that text.
 */
#include "platform/driver/Script.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Decimal.h"

namespace platform {
namespace {

// '\n' is left out because ParseScript has already split on it. '\r' is in, so scripts with CRLF
// line ends parse the same way.
constexpr std::string_view kBlank = " \t\r\v\f";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlank);
  // An empty or all-blank view has no first character to keep; past this check, the search for the
  // last one must succeed.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlank);
  return s.substr(first, last - first + 1);
}

// Splits off the first whitespace-separated token; `rest` keeps everything
// after it, trimmed, so path arguments survive with inner spaces intact.
std::string_view NextToken(std::string_view s, std::string_view* rest) {
  // `s` is a copy of the view, so a caller may pass the same variable as input and as `rest`, as
  // Tokens does.
  s = Trim(s);
  const auto end = s.find_first_of(kBlank);
  // The token is the last thing on the line, so `rest` is emptied rather than left with its old
  // value.
  if (end == std::string_view::npos) {
    *rest = {};
    return s;
  }
  *rest = Trim(s.substr(end));
  return s.substr(0, end);
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  std::string_view rest = s;
  while (!(rest = Trim(rest)).empty()) out.push_back(NextToken(rest, &rest));
  return out;
}

std::optional<double> ParseNumber(std::string_view token) {
  // Finite only: a script never means "inf" or "nan".
  return ParseDecimal(token);
}

// Names become file names inside the output folder, so nothing that could
// climb out of it (separators, "..", hidden files) gets through.
bool IsSafeFileName(std::string_view name) {
  // The leading dot rules out ".", ".." and hidden files at once. Later dots are harmless without
  // a separator, so "a..b" passes.
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    // Spelled-out ASCII ranges do not depend on the locale. A space fails too, so a screenshot or
    // dump name is a single word.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// The two integers matter only for commands made of numbers; the others read their arguments in
// their own branch of ParseArguments.
struct CommandInfo {
  std::string_view name;
  ScriptOp op;
  int numberCount;     // how many numbers a numeric command takes
  int durationIndex;   // which of them is a duration, -1 if none
};

// Both lookups use this table, word to op and op to word, so a new command needs a row here and a
// case in ParseArguments. In "hold X Y S" the duration is the third number, hence count 3 and
// index 2.
constexpr std::array<CommandInfo, 14> kCommands{{
    {"wait", ScriptOp::Wait, 1, 0},
    {"tap", ScriptOp::Tap, 2, -1},
    {"click", ScriptOp::Click, 0, -1},
    {"click-if", ScriptOp::ClickIf, 0, -1},
    {"hold", ScriptOp::Hold, 3, 2},
    {"drag", ScriptOp::Drag, 5, 4},
    {"key", ScriptOp::Key, 0, -1},
    {"focus", ScriptOp::Focus, 0, -1},
    {"pause", ScriptOp::Pause, 0, -1},
    {"resume", ScriptOp::Resume, 0, -1},
    {"plugin", ScriptOp::Plugin, 0, -1},
    {"screenshot", ScriptOp::Screenshot, 0, -1},
    {"dump", ScriptOp::Dump, 0, -1},
    {"quit", ScriptOp::Quit, 0, -1},
}};

// The match is exact, case included. The pointer refers to the constant table, so it stays valid.
const CommandInfo* FindCommand(std::string_view name) {
  for (const auto& info : kCommands) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string Plural(std::size_t n, std::string_view word) {
  return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

// Fills `cmd` from the arguments; returns an empty string or what is wrong.
std::string ParseArguments(const CommandInfo& info, std::string_view args, ScriptCommand& cmd) {
  const std::string name(info.name);
  switch (info.op) {
    case ScriptOp::Wait:
    case ScriptOp::Tap:
    case ScriptOp::Hold:
    case ScriptOp::Drag: {
      const auto tokens = Tokens(args);
      const auto wanted = static_cast<std::size_t>(info.numberCount);
      const std::string needs = name + " needs " + Plural(wanted, "number");
      // Checks only as many tokens as the command takes, so a bad number is reported ahead of a
      // wrong count: "tap 10 abc" complains about "abc", while "tap 10" reaches the count check
      // below.
      for (std::size_t i = 0; i < tokens.size() && i < wanted; ++i) {
        const auto number = ParseNumber(tokens[i]);
        if (!number) return needs + ", got " + Quoted(tokens[i]);
        // Coordinates may be negative; only the number at the duration's index is held to zero or
        // more.
        if (static_cast<int>(i) == info.durationIndex && *number < 0.0) {
          return name + " duration must not be negative, got " + Quoted(tokens[i]);
        }
        cmd.numbers.push_back(*number);
      }
      // Catches too few and too many alike: "wait 1 2" gives "wait needs 1 number, got 2
      // arguments".
      if (tokens.size() != wanted) {
        return needs + ", got " + (tokens.empty() ? std::string("none") : Plural(tokens.size(), "argument"));
      }
      return {};
    }
    case ScriptOp::Click:
    case ScriptOp::ClickIf:
      if (args.empty()) return name + " needs a hierarchy path";
      // The whole remainder is the path, so object names with spaces need no quotes.
      cmd.text = args;
      return {};
    case ScriptOp::Key:
      if (args != "back") return "key needs \"back\", got " + (args.empty() ? "nothing" : Quoted(args));
      cmd.value = args;
      return {};
    case ScriptOp::Focus:
      if (args != "lost" && args != "gained") {
        return "focus needs \"lost\" or \"gained\", got " + (args.empty() ? "nothing" : Quoted(args));
      }
      cmd.value = args;
      return {};
    case ScriptOp::Pause:
    case ScriptOp::Resume:
    case ScriptOp::Quit:
      if (!args.empty()) return name + " takes no arguments, got " + Quoted(args);
      return {};
    case ScriptOp::Plugin: {
      std::string_view value;
      // Only the key is a single token; the value keeps its inner spaces. "plugin ads not ready"
      // gives key "ads" and value "not ready".
      const auto key = NextToken(args, &value);
      if (key.empty() || value.empty()) return "plugin needs a key and a value";
      cmd.text = key;
      cmd.value = value;
      return {};
    }
    case ScriptOp::Screenshot:
    case ScriptOp::Dump:
      if (args.empty()) return name + " needs a name";
      if (!IsSafeFileName(args)) {
        return name + " name " + Quoted(args) +
               " must use only letters, digits, '-', '_' and '.', and not start with '.'";
      }
      cmd.text = args;
      return {};
  }
  // Each case above returns, so this is reached only by an op the switch does not list.
  return "unhandled command";
}

}  // namespace

std::string_view ScriptOpName(ScriptOp op) {
  for (const auto& info : kCommands) {
    if (info.op == op) return info.name;
  }
  return "?";
}

ScriptParseResult ParseScript(std::string_view text, std::string_view fileName) {
  // Editors on some machines save with a byte-order mark; it is not a command.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  Script script;
  int lineNumber = 0;
  // The second condition lets empty text through one pass. A final newline adds no extra line,
  // since nothing is left after it.
  while (!text.empty() || lineNumber == 0) {
    ++lineNumber;
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // Moves on before the line is parsed, so the `continue` for blank lines cannot loop forever.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);

    // '#' starts a comment wherever it stands, even inside a path or plugin value, so arguments
    // cannot contain one. Without a '#', find returns npos and the whole line is kept.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;

    std::string_view args;
    const auto word = NextToken(line, &args);
    // Captures by reference, so the message has the current line number, as in `demo.txt:3:
    // unknown command "tpa"`. Blank and comment lines are counted too, which keeps it in step with
    // an editor.
    const auto fail = [&](const std::string& what) {
      return ScriptParseResult{std::nullopt, std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what};
    };

    const CommandInfo* info = FindCommand(word);
    if (!info) return fail("unknown command " + Quoted(word));

    ScriptCommand cmd;
    cmd.line = lineNumber;
    cmd.op = info->op;
    cmd.source = line;
    // On a problem `cmd` may be half filled, but it is dropped together with the commands parsed
    // so far.
    if (auto problem = ParseArguments(*info, args, cmd); !problem.empty()) return fail(problem);
    script.commands.push_back(std::move(cmd));
  }
  // A script of only blanks and comments succeeds with an empty command list.
  return ScriptParseResult{std::move(script), {}};
}

ScriptParseResult LoadScript(const std::filesystem::path& path) {
  const auto fail = [&](const std::string& reason) {
    return ScriptParseResult{std::nullopt, "cannot read script \"" + path.string() + "\": " + reason};
  };

  // A directory opens fine as a stream on Linux and then reads as empty,
  // which would pass as an empty script; rule it out first.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) return fail(ec.message());
  if (std::filesystem::is_directory(status)) return fail("is a directory");

  // Cleared first so that a value left by an earlier call is not taken for the reason. If the open
  // fails without setting it, the generic text is used.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(errno ? std::generic_category().message(errno) : "cannot open file");
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return fail("read error");

  // The temporary string lives until ParseScript returns, which is long enough because the
  // commands copy what they keep.
  return ParseScript(contents.str(), path.string());
}

}  // namespace platform
