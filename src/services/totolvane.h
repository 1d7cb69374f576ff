#pragma once
// An older entry point for the registration call, kept so nothing that names it breaks; it
// registers nothing.
#include <string_view>

namespace TolvaneGame::Tools::IAP {

class totolvane {
 public:
  static void subscribeHostCallBackFunctions(int /*callbackindex*/, std::string_view /*objName*/,
                                             std::string_view /*metholdname*/) {}
};

}  // namespace TolvaneGame::Tools::IAP
