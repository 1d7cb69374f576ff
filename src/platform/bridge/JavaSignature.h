#pragma once
// A method's Java form from its argument letters (SignatureLetter) and result kind: the JNI
// descriptor the bridge looks the method up by, and the Java types a source declares it with.
// One table serves both, so a Java class written from the catalogue matches the lookups.
#include <string>
#include <string_view>

#include "platform/bridge/JavaValue.h"

namespace platform {

// "(Ljava/lang/String;I)V" for ("SI", Void). Throws JavaException for an unknown letter.
std::string JniDescriptor(std::string_view argLetters, JavaResultKind result);
// "String", "int", "long", "float", "double", "boolean", "String[]".
std::string_view JavaTypeName(char argLetter);
// "void", "int", "long", "String".
std::string_view JavaTypeName(JavaResultKind result);

}  // namespace platform
