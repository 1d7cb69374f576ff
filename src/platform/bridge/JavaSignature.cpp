/*
 * Turns argument letters and result kinds into JNI descriptors and Java type names. Letters go
 * through one table and result kinds through a switch for each form. An unknown letter throws from
 * the shared lookup, so neither form yields a partial answer.
 */
#include "platform/bridge/JavaSignature.h"

#include <array>

namespace platform {

namespace {
struct Kind {
  char letter;
  std::string_view descriptor;
  std::string_view javaType;
};
// These letters have to stay in step with what SignatureLetter returns. L means a string array
// here, not the start of a JNI class name.
constexpr std::array kArgKinds = {
    Kind{'S', "Ljava/lang/String;", "String"}, Kind{'I', "I", "int"},        Kind{'J', "J", "long"},
    Kind{'F', "F", "float"},                   Kind{'D', "D", "double"},     Kind{'Z', "Z", "boolean"},
    Kind{'L', "[Ljava/lang/String;", "String[]"},
};

// The reference points into the constant table, so the views taken from it stay valid for the
// whole run.
const Kind& ArgKind(char letter) {
  for (const auto& k : kArgKinds)
    if (k.letter == letter) return k;
  throw JavaException(std::string("no Java type for argument kind '") + letter + "'");
}

std::string_view ResultDescriptor(JavaResultKind result) {
  switch (result) {
    case JavaResultKind::Int: return "I";
    case JavaResultKind::Long: return "J";
    case JavaResultKind::String: return "Ljava/lang/String;";
    case JavaResultKind::Void: break;
  }
  return "V";
}
}  // namespace

// Descriptors are joined without separators: ("LZ", Int) gives "([Ljava/lang/String;Z)I", and no
// letters with Void gives "()V".
std::string JniDescriptor(std::string_view argLetters, JavaResultKind result) {
  std::string out = "(";
  for (char letter : argLetters) out += ArgKind(letter).descriptor;
  out += ')';
  out += ResultDescriptor(result);
  return out;
}

std::string_view JavaTypeName(char argLetter) { return ArgKind(argLetter).javaType; }

std::string_view JavaTypeName(JavaResultKind result) {
  switch (result) {
    case JavaResultKind::Int: return "int";
    case JavaResultKind::Long: return "long";
    case JavaResultKind::String: return "String";
    case JavaResultKind::Void: break;
  }
  return "void";
}

}  // namespace platform
