/*
 * Measures each frame between Begin and End on two clocks, and writes the report from the stored
 * frames. Begin and End must come in pairs on one thread, as the processor clock counts the
 * calling thread alone and End subtracts what Begin stored. Summary goes over the frames once for
 * each clock, with a pointer to member choosing the field, and keeps scene loads apart from play.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace app {

namespace {

double Now(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Takes its list by value because it sorts it. Shares are rounded down to an index: of 500 values
// p99.9 is index 498 (0.999 * 499 = 498.5), the one below the maximum.
std::string Describe(std::vector<float> micros, const char* what) {
  if (micros.empty()) return std::string("no ") + what;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double share) { return micros[size_t(share * double(micros.size() - 1))]; };
  char text[200];
  std::snprintf(text, sizeof text, "%zu %s, median %.0f, p99 %.0f, p99.9 %.0f, max %.0f us", micros.size(), what,
                at(0.5), at(0.99), at(0.999), micros.back());
  return text;
}

// The play frames over `limit`, each with its time: the few that miss the logic budget.
std::string Over(const std::vector<FrameTimes::Frame>& frames, float FrameTimes::Frame::*field, float limit) {
  std::string list;
  int count = 0;
  for (const auto& f : frames) {
    if (f.loadedScene || f.*field <= limit) continue;
    // Past twenty the frames are still counted but not listed, so the head gives the full number.
    if (++count > 20) continue;
    char one[64];
    std::snprintf(one, sizeof one, "%s%.0f us at t = %.2f s", count > 1 ? ", " : ": ", f.*field, f.gameTime);
    list += one;
  }
  if (count > 20) list += ", …";
  char head[64];
  std::snprintf(head, sizeof head, "  %d play frames over %.0f us", count, limit);
  return head + list;
}

}  // namespace

void FrameTimes::Begin() {
  wallStart_ = Now(CLOCK_MONOTONIC);
  cpuStart_ = Now(CLOCK_THREAD_CPUTIME_ID);
}

void FrameTimes::End(double gameTime, bool loadedScene) {
  // Subtracted as doubles and only then narrowed: a float can't hold every whole microsecond
  // beyond 16,777,216, about 17 s.
  frames_.push_back({float(Now(CLOCK_MONOTONIC) - wallStart_), float(Now(CLOCK_THREAD_CPUTIME_ID) - cpuStart_),
                     float(gameTime), loadedScene});
}

std::string FrameTimes::Summary() const {
  std::string text;
  for (auto [name, field] : {std::pair{"wall", &Frame::wallMicros}, std::pair{"processor", &Frame::cpuMicros}}) {
    std::vector<float> play, loads;
    const Frame* worst = nullptr;
    for (const Frame& f : frames_) {
      (f.loadedScene ? loads : play).push_back(f.*field);
      if (!f.loadedScene && (!worst || f.*field > worst->*field)) worst = &f;
    }
    text += std::string("frame times (") + name + "): " + Describe(play, "frames");
    if (worst) {
      char when[64];
      std::snprintf(when, sizeof when, " (the longest at t = %.2f s)", worst->gameTime);
      text += when;
    }
    text += "; " + Describe(loads, "scene loads") + "\n";
    text += Over(frames_, field, kSlowMicros) + "\n";
  }
  // Both passes end in a line break; the last one is dropped.
  text.pop_back();
  return text;
}

}  // namespace app
