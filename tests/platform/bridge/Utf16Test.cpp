#include "platform/bridge/Utf16.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Utf16, EveryCharacterRoundTrips) {
  // One, two, three and four UTF-8 bytes, and a NUL inside.
  const std::string text = "a\xC3\xA9\xE2\x80\x99\xF0\x9F\x8D\xAA"s + '\0' + "z";
  const std::u16string units = platform::ToUtf16(text);
  EXPECT_EQ(units, u"a\u00e9\u2019\U0001F36A"s + u'\0' + u"z");
  EXPECT_EQ(platform::FromUtf16(units), text);
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"\xFF" "ok", u"\uFFFDok"},                 // no such lead byte
      {"\xE2\x80", u"\uFFFD\uFFFD"},              // cut short
      {"\xC0\xAF", u"\uFFFD"},                    // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD"},                // a surrogate written as UTF-8
      {"\xF4\x90\x80\x80", u"\uFFFD"},            // past U+10FFFF
      {"\xE2(x", u"\uFFFD(x"},                    // the next character survives
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ToUtf16(c.utf8), c.utf16) << c.utf8;
  // Unpaired surrogates from Java.
  EXPECT_EQ(platform::FromUtf16(u"a\xD83Cz"s), "a\xEF\xBF\xBDz");
  EXPECT_EQ(platform::FromUtf16(u"\xDF6A"s), "\xEF\xBF\xBD");
}

}  // namespace
