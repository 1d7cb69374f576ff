#pragma once
// Text crosses to Java as UTF-16. JNI's own UTF-8 functions use Java's "modified" form (a NUL
// becomes two bytes, a character past U+FFFF two three-byte halves), which mangles emoji and
// embedded NULs, so the bridge converts between real UTF-8 and UTF-16 itself.
#include <string>
#include <string_view>

namespace platform {

// A malformed byte sequence becomes U+FFFD, never an error: the text still goes through.
std::u16string ToUtf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string FromUtf16(std::u16string_view utf16);

}  // namespace platform
