/*
 * Carries out a script one Step at a time. Step first moves or ends the gesture under way, then
 * honours a wait, then runs commands until one needs time, quits or fails. Pointer commands only
 * queue events in ScriptInput, whose Poll hands out one pointer transition a frame, so the game
 * may see a tap later than the Step that queued it.
 */
#include "app/ScriptRunner.h"

#include <fstream>

#include "app/ScriptInput.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/HierarchyDump.h"

namespace app {

using platform::ScriptOp;

// Game time summed from frame steps can land a hair below the due time; without this slack the
// command would wait one frame more.
constexpr double kSlack = 1e-9;

ScriptRunner::ScriptRunner(platform::Script script, ScriptInput& input, std::filesystem::path outputDir)
    : script_(std::move(script)), input_(input), outputDir_(std::move(outputDir)) {}

ScriptRunner::Status ScriptRunner::Fail(int code, std::string why) {
  failureExitCode_ = code;
  failure_ = std::move(why);
  return Status::Failed;
}

ScriptRunner::Status ScriptRunner::Step(platform::Engine& engine, double now) {
  if (gesture_) {
    // The release falls on `to` itself, and the commands after the gesture can run in this same
    // Step.
    if (now + kSlack >= gesture_->end) {
      input_.Release(gesture_->to.x, gesture_->to.y);
      gesture_.reset();
    } else {
      // The end lies after `now` here, so with time running forward even a gesture of no length
      // never divides by zero. A drag from x = 100 to 300 over 1 s is at 150 after 0.25 s.
      const double t = (now - gesture_->start) / (gesture_->end - gesture_->start);
      const platform::Vec2 at = gesture_->from + (gesture_->to - gesture_->from) * static_cast<float>(t);
      input_.Move(at.x, at.y);
      return Status::Running;
    }
  }
  if (now + kSlack < resumeAt_) return Status::Running;
  while (next_ < script_.commands.size()) {
    // Advanced before the run, so no command runs twice.
    const platform::ScriptCommand& c = script_.commands[next_++];
    if (!Run(engine, c, now)) return Status::Failed;
    if (quit_) return Status::Quit;
    if (gesture_ || now + kSlack < resumeAt_) return Status::Running;
  }
  // No command is left; ScriptInput may still hold queued events.
  return Status::Finished;
}

bool ScriptRunner::Run(platform::Engine& engine, const platform::ScriptCommand& c, double now) {
  const auto& n = c.numbers;
  auto where = [&] { return "script line " + std::to_string(c.line) + " (" + c.source + ")"; };
  switch (c.op) {
    case ScriptOp::Wait:
      resumeAt_ = now + n[0];
      return true;
    case ScriptOp::Tap:
      input_.Press(n[0], n[1]);
      input_.Release(n[0], n[1]);
      return true;
    case ScriptOp::Hold:
      input_.Press(n[0], n[1]);
      // A hold is a drag that ends where it began.
      gesture_ = Gesture{{float(n[0]), float(n[1])}, {float(n[0]), float(n[1])}, now, now + n[2]};
      return true;
    case ScriptOp::Drag:
      input_.Press(n[0], n[1]);
      gesture_ = Gesture{{float(n[0]), float(n[1])}, {float(n[2]), float(n[3])}, now, now + n[4]};
      return true;
    case ScriptOp::Click:
    case ScriptOp::ClickIf: {
      platform::GameObject* target = engine.world().Find(c.text);
      std::optional<platform::Vec2> at;
      if (target && locate) at = locate(*target);
      // Covers a missing object, one that isn't drawn and an unset `locate` alike.
      if (!at) {
        if (c.op == ScriptOp::ClickIf) return true;
        Fail(3, where() + ": no visible object at \"" + c.text + "\"");
        return false;
      }
      input_.Press(at->x, at->y);
      input_.Release(at->x, at->y);
      return true;
    }
    case ScriptOp::Key:
      input_.Back();
      return true;
    case ScriptOp::Focus:
      engine.ApplicationFocus(c.value == "gained");
      return true;
    case ScriptOp::Pause:
      engine.ApplicationPause(true);
      return true;
    case ScriptOp::Resume:
      engine.ApplicationPause(false);
      return true;
    case ScriptOp::Plugin:
      platform::PluginSettings::Instance().Set(c.text, c.value);
      return true;
    case ScriptOp::Screenshot: {
      std::string error;
      // A failed screenshot or dump is logged and the script goes on; only a failed click ends it.
      if (!engine.renderer().RequestScreenshot(outputDir_ / (c.text + ".png"), &error))
        platform::Log::Error(where() + ": no screenshot: " + error);
      return true;
    }
    case ScriptOp::Dump: {
      std::error_code ec;
      std::filesystem::create_directories(outputDir_, ec);
      std::ofstream out(outputDir_ / (c.text + ".json"), std::ios::binary);
      out << platform::DumpHierarchy(engine.world()).dump(1) << '\n';
      if (!out) platform::Log::Error(where() + ": cannot write " + (outputDir_ / (c.text + ".json")).string());
      return true;
    }
    case ScriptOp::Quit:
      quit_ = true;
      return true;
  }
  return true;
}

}  // namespace app
