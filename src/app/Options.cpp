/*
 * Turns the command line into either a filled Options or a message with an exit status. CLI11
 * first stores the raw values in locals and checks what it can; the code after it converts the
 * rest and stops at the first bad value. The options are put into the result only at the very end,
 * so a result without them means the caller has a message to print.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

#include "platform/time/DeviceClock.h"

namespace app {

static bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  // The whole piece must be a number from 1 to 16384: "1080x" fails on its empty second half,
  // "1080x1920x2" on what follows the 1920.
  auto number = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out > 0 && out <= 16384;
  };
  return number(std::string_view(text).substr(0, x), w) && number(std::string_view(text).substr(x + 1), h);
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  Options o;
  CLI::App cli{"Vexo Quorbit: a casual-game collection", "vexo"};
  std::string clock, size, dataDir, assets, script, trace, shots, dumpScene;
  std::vector<std::string> plugin;
  // Optional, so that a given 0 differs from an option left out.
  std::optional<double> seconds;
  std::optional<int64_t> seed;
  cli.add_flag("--headless", o.headless, "Run without a window or audio device; 1/60 s of game time per frame");
  cli.add_option("--data-dir", dataDir, "Persistent data folder");
  cli.add_option("--assets", assets, "Assets folder");
  cli.add_option("--seed", seed, "Seed of the engine's random generator")->check(CLI::Range(int64_t{0}, int64_t{4294967295}));
  cli.add_option("--clock", clock, "Device clock start: ISO 8601 or UTC seconds");
  cli.add_option("--tz", o.timeZone, "Time zone, e.g. Europe/Berlin");
  cli.add_option("--plugin", plugin, "Desktop plug-in setting KEY=VALUE (repeatable)");
  cli.add_option("--script", script, "Script of input and checks to run");
  cli.add_option("--trace", trace, "Write the trace (JSON Lines) here");
  cli.add_option("--screenshot-dir", shots, "Folder for screenshots and dumps");
  cli.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
  cli.add_option("--size", size, "Screen size WxH (headless default 1080x1920)");
  cli.add_option("--scene", o.scene, "Start in this scene instead of \"Start\"");
  cli.add_option("--dump-scene", dumpScene, "Print a scene's tree as loaded, then exit");
  cli.add_flag("--frame-times", o.frameTimes, "At the end, print how long the frames' own work took");
  cli.add_flag("--fps", o.fps, "Show the frame rate in the top-left corner");

  ParsedOptions result;
  try {
    // Asking for help is itself a kind of ParseError in CLI11, so its handler has to come first;
    // otherwise --help would end with status 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.message = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.message = std::string("vexo: ") + e.what() + "\nRun with --help for the options.";
    return result;
  }
  auto fail = [&](std::string why) {
    result.exitCode = 2;
    result.message = "vexo: " + why;
    return result;
  };
  if (!clock.empty()) {
    o.clock = platform::ParseClockArgument(clock);
    if (!o.clock) return fail("--clock \"" + clock + "\" is neither ISO 8601 nor whole UTC seconds");
  }
  if (!size.empty() && !ParseSize(size, o.width, o.height)) return fail("--size \"" + size + "\" is not WxH");
  if (seconds && !std::isfinite(*seconds)) return fail("--seconds must be a finite number");
  for (const auto& kv : plugin) {
    // Split at the first '=': "a=b=c" gives the key a and the value b=c, "a=" an empty value, and
    // "=b" is turned away for want of a key.
    const auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) return fail("--plugin \"" + kv + "\" is not KEY=VALUE");
    o.plugin.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
  }
  if (o.scene.empty()) return fail("--scene needs a name");
  // Fits: the range check above stops at 4294967295, the largest uint32_t.
  if (seed) o.seed = static_cast<uint32_t>(*seed);
  o.seconds = seconds;
  o.dataDir = dataDir;
  o.assetsDir = assets;
  o.script = script;
  o.trace = trace;
  // Left out, these two keep their defaults, the current folder and no dump.
  if (!shots.empty()) o.screenshotDir = shots;
  if (!dumpScene.empty()) o.dumpScene = dumpScene;
  result.options = std::move(o);
  return result;
}

}  // namespace app
