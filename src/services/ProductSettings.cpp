/*
 * Reads the analytics secrets from the environment on each call, keeping no copy.
 */
#include "services/ProductSettings.h"

#include <cstdlib>

namespace TolvaneGame::Tools::ProductSettings {

namespace {
std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset name, and a std::string must not be built from null.
  return value ? value : "";
}
}  // namespace

std::string AnalyticsSecretKey_Android() { return FromEnvironment("VEXO_ANALYTICS_SECRET_ANDROID"); }
std::string AnalyticsSecretKey_Ios() { return FromEnvironment("VEXO_ANALYTICS_SECRET_IOS"); }

}  // namespace TolvaneGame::Tools::ProductSettings
