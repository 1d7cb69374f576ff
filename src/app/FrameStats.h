#pragma once
// What a window run's frames cost the app itself (game logic, drawing and presenting, not
// the wait for the next frame), how many screens of pixels each filled, and when pictures
// were last uploaded, summed up at the end of the run for the timed window benchmark.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  // Frames of a screen of `screenPixels`.
  explicit FrameStats(uint64_t screenPixels) : screen_(screenPixels) {}
  // One frame's own work, in seconds, ending at game time `now`; `uploads` and `pixels` are
  // the texture uploads and pixels filled so far.
  void Add(double workSeconds, double now, uint64_t uploads, uint64_t pixels);
  // "frame work: N frames, p50 .. max ms, K over 16.7 ms; screens filled a frame: p50 ..
  // max; texture uploads: U, the last at T s; longest: W ms at T s, …" (the five longest,
  // in the order they came)
  std::string Summary() const;

 private:
  uint64_t screen_;
  uint64_t pixels_ = 0;
  std::vector<float> work_, filled_, at_;
  uint64_t uploads_ = 0;
  double lastUploadAt_ = 0;
};

}  // namespace app
