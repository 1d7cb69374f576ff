#pragma once
// What a window run's frames cost the app itself (game logic, drawing and presenting, not
// the wait for the next frame) and when pictures were last uploaded, summed up at the end
// of the run for the timed window benchmark.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  // One frame's own work, in seconds, ending at game time `now`; `uploads` is the count of
  // texture uploads so far.
  void Add(double workSeconds, double now, uint64_t uploads);
  // "frame work: N frames, p50 .. max ms, K over 16.7 ms; texture uploads: U, the last at T s"
  std::string Summary() const;

 private:
  std::vector<float> work_;
  uint64_t uploads_ = 0;
  double lastUploadAt_ = 0;
};

}  // namespace app
