/*
 * Keeps one shared table of screen callbacks, built at first use.
 */
#include "services/ScreenRoutes.h"

namespace TolvaneGame::Tools::Shop {

ScreenRoutes& ScreenRoutes::Inst() {
  static ScreenRoutes routes;
  return routes;
}

}  // namespace TolvaneGame::Tools::Shop
