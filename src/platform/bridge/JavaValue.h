#pragma once
// The values that cross to Android classes: arguments of a static call and its result.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A Java null where a reference is expected (a string nobody supplies).
struct JavaNull {
  bool operator==(const JavaNull&) const = default;
};

// One argument: string, int, long, float, double, bool or a list of strings, kept with its
// exact Java kind so the receiving method's signature can be checked.
using JavaValue = std::variant<JavaNull, std::string, int32_t, int64_t, float, double, bool, std::vector<std::string>>;
using JavaArgs = std::vector<JavaValue>;

enum class JavaResultKind { Void, Int, Long, String };

// What a static call hands back: nothing, an int, a long or a string.
using JavaResult = std::variant<std::monostate, int32_t, int64_t, std::string>;

// A failure inside the called class (no such method, a wrong signature, the method threw).
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The signature letter of a value's kind: S string (or null), I int, J long, F float,
// D double, Z bool, L string list.
char SignatureLetter(const JavaValue& value);
// Arguments as the trace shows them: strings, numbers, booleans, arrays of strings, null.
nlohmann::ordered_json ToJson(const JavaArgs& args);
nlohmann::ordered_json ToJson(const JavaValue& value);

}  // namespace platform
