#pragma once
// Ctrl+C and SIGTERM as a quit request: the loops end after the frame in progress, the way
// closing the window does, so the trace is flushed and nothing extra is saved.
namespace app {

class StopSignals {
 public:
  // Catches SIGINT and SIGTERM until destroyed, then puts back what was there.
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int Received();
};

}  // namespace app
