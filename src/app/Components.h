#pragma once

namespace app {

// Makes every component class of the games and services creatable by name from data.
void RegisterComponents();

}  // namespace app
