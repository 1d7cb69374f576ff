/*
 * Visits a JavaValue to get its signature letter or its JSON form. Each kind has its own exact
 * branch for the letter, so a bool gives Z instead of converting to an int.
 */
#include "platform/bridge/JavaValue.h"

#include "platform/core/Overloaded.h"

namespace platform {

// A null counts as a string, so it fits a String parameter but not a string list.
char SignatureLetter(const JavaValue& value) {
  return std::visit(Overloaded{
                        [](const JavaNull&) { return 'S'; },
                        [](const std::string&) { return 'S'; },
                        [](int32_t) { return 'I'; },
                        [](int64_t) { return 'J'; },
                        [](float) { return 'F'; },
                        [](double) { return 'D'; },
                        [](bool) { return 'Z'; },
                        [](const std::vector<std::string>&) { return 'L'; },
                    },
                    value);
}

nlohmann::ordered_json ToJson(const JavaValue& value) {
  return std::visit(Overloaded{
                        [](const JavaNull&) { return nlohmann::ordered_json(nullptr); },
                        [](const auto& v) { return nlohmann::ordered_json(v); },
                    },
                    value);
}

// Starting from an explicit array makes a call without arguments show as [] and not as null.
nlohmann::ordered_json ToJson(const JavaArgs& args) {
  auto out = nlohmann::ordered_json::array();
  for (const auto& a : args) out.push_back(ToJson(a));
  return out;
}

}  // namespace platform
