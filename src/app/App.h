#pragma once
#include "app/Options.h"

namespace app {

// Runs the app as the options say and returns the process exit status:
// 0 done, 1 could not start (assets, folders), 2 bad options or script, 3 a script step failed.
// noexcept, as is every call from here down to the window's frame loop: in a browser that
// loop never returns and leaves this call's state on the stack, and an exception landing
// site on the way would give that stack back when the browser takes over.
int RunApp(const Options& options) noexcept;

}  // namespace app
