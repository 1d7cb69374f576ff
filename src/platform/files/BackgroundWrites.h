#pragma once
// File work done in order on a thread of its own, so that a save never holds up a frame.
// Off by default (tests and tools write at once); the app switches it on for its run and,
// when it stops, waits for every job posted so far: nothing posted is lost or reordered.
#include <functional>
#include <string>

namespace platform {

struct BackgroundWrites {
  // Runs `job` after every job posted before it; at once, on this thread, while off. A job
  // must not touch what the main thread changes (it gets copies) and must not log: it hands
  // its failure to ReportFailure instead.
  static void Post(std::function<void()> job);
  // Keeps a job's failure for the main thread to log, at the next Post, Flush or Stop.
  static void ReportFailure(std::string text);
  static void Start();
  // Waits for the jobs posted so far, then runs later ones at once again.
  static void Stop();
  // Waits until every job posted so far has run.
  static void Flush();
};

}  // namespace platform
