#pragma once
// Plays a script against the running engine, in game time.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/driver/Script.h"

namespace platform {
class Engine;
class GameObject;
}

namespace app {

class ScriptInput;

class ScriptRunner {
 public:
  ScriptRunner(platform::Script script, ScriptInput& input, std::filesystem::path outputDir);

  enum class Status { Running, Finished, Quit, Failed };
  // Runs every command due at `now` (seconds of game time since the start).
  Status Step(platform::Engine& engine, double now);
  int failureExitCode() const { return failureExitCode_; }
  const std::string& failure() const { return failure_; }

  // Where a visible object sits on screen, in script pixels; empty when it is not drawn.
  // Comes with the renderer and the UI; until then `click` cannot place anything.
  std::function<std::optional<platform::Vec2>(platform::GameObject&)> locate;

 private:
  Status Fail(int code, std::string why);
  bool Run(platform::Engine& engine, const platform::ScriptCommand& c, double now);
  void Tap(platform::Vec2 at);

  platform::Script script_;
  ScriptInput& input_;
  std::filesystem::path outputDir_;
  size_t next_ = 0;
  double resumeAt_ = 0;
  // A drag in progress moves the pointer a little every frame.
  struct Gesture {
    platform::Vec2 from, to;
    double start, end;
  };
  std::optional<Gesture> gesture_;
  std::string failure_;
  int failureExitCode_ = 0;
  bool quit_ = false;
};

}  // namespace app
