#pragma once
// How long each frame's own work took on the main thread (headless: the game logic; in a
// window the drawing too), summed up at the end of a run for `--frame-times`. Wall time is
// what a player waits, waits for the disk included; the thread's processor time leaves out
// the time the system gave to other programs. Frames that completed a scene load are
// counted apart: they build a whole scene.
#include <string>
#include <vector>

namespace app {

class FrameTimes {
 public:
  // Starts timing a frame.
  void Begin();
  // Ends it: `gameTime` is when it began, `loadedScene` whether it completed a scene load.
  void End(double gameTime, bool loadedScene);
  // Two lines, wall time then processor time: "frame times (wall): … frames, median …,
  // p99 …, p99.9 …, max … us (the longest at t = … s); … scene loads …", each followed by
  // the play frames over the budget (the first twenty, with their times).
  std::string Summary() const;

  // The logic budget of a play frame; the frames over it are listed.
  static constexpr float kSlowMicros = 500;

  struct Frame {
    float wallMicros, cpuMicros, gameTime;
    bool loadedScene;
  };

 private:
  double wallStart_ = 0, cpuStart_ = 0;
  std::vector<Frame> frames_;
};

}  // namespace app
