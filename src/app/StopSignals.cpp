/*
 * Turns two signals into a number the loops can poll; the handler only stores it, as little else
 * is allowed inside a handler.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {

namespace {
volatile std::sig_atomic_t gReceived = 0;
struct sigaction gOldInt, gOldTerm;

extern "C" void Note(int signal) { gReceived = signal; }
}  // namespace

StopSignals::StopSignals() {
  // Clears a signal left from an earlier object.
  gReceived = 0;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, &gOldInt);
  ::sigaction(SIGTERM, &action, &gOldTerm);
}

StopSignals::~StopSignals() {
  ::sigaction(SIGINT, &gOldInt, nullptr);
  ::sigaction(SIGTERM, &gOldTerm, nullptr);
}

int StopSignals::Received() { return gReceived; }

}  // namespace app
