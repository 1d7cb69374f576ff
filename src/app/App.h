#pragma once
#include "app/Options.h"

namespace app {

// Runs the app as the options say and returns the process exit status:
// 0 done, 1 could not start (assets, folders), 2 bad options or script, 3 a script step failed.
int RunApp(const Options& options);

}  // namespace app
