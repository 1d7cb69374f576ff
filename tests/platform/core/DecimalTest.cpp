/*
 * Pins down which texts count as a decimal number, for both the double and the float parser. A
 * text is accepted only if it is read to its last character and the value fits the type asked for;
 * otherwise the result is empty, not a partial or clamped number. The last test swaps the global
 * locale to show that it has no influence.
 */
#include "platform/core/Decimal.h"

#include <gtest/gtest.h>

#include <locale>

namespace platform {
namespace {

TEST(Decimal, ReadsWholeDecimalNumbers) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c : {Case{"1.5", 1.5}, Case{"-0.25", -0.25}, Case{".5", 0.5}, Case{"5.", 5},
                        Case{"007", 7}, Case{"1e3", 1000}, Case{"2.5E-2", 0.025}, Case{"-1e+2", -100},
                        Case{"0", 0}, Case{"-0.0e10", 0}}) {
    SCOPED_TRACE(c.text);
    // Stops here on an empty result, because the next line dereferences it.
    ASSERT_TRUE(ParseDecimal(c.text).has_value());
    EXPECT_DOUBLE_EQ(*ParseDecimal(c.text), c.value);
    ASSERT_TRUE(ParseDecimalFloat(c.text).has_value());
    EXPECT_FLOAT_EQ(*ParseDecimalFloat(c.text), static_cast<float>(c.value));
  }
  // Rounded once, straight to the type asked for.
  EXPECT_EQ(*ParseDecimalFloat("0.1"), 0.1f);
  EXPECT_EQ(*ParseDecimal("0.1"), 0.1);
}

TEST(Decimal, RefusesWhatFromCharsWouldNotReadWhole) {
  for (const char* text : {"", "-", ".", "-.", "+1", " 1", "1 ", "1,5", "1..2", "1.2.3", "0x10", "1e",
                           "1e+", "e5", "--1", "1-", "inf", "-inf", "nan", "infinity", "1e400", "1e-400"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseDecimal(text).has_value());
    EXPECT_FALSE(ParseDecimalFloat(text).has_value());
  }
  // Beyond a float but fine as a double.
  EXPECT_FALSE(ParseDecimalFloat("1e39").has_value());
  // The smallest positive float is about 1.4e-45, so this would underflow to zero.
  EXPECT_FALSE(ParseDecimalFloat("1e-50").has_value());
  EXPECT_TRUE(ParseDecimal("1e39").has_value());
}

// A comma locale for the whole program must not turn "1.5" into 1 or refuse it.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Decimal, IgnoresTheGlobalLocale) {
  // The locale owns the facet and deletes it, so the bare new needs no matching delete.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const auto value = ParseDecimal("1.5");
  const auto comma = ParseDecimal("1,5");
  // Restored before the checks, so the changed locale doesn't leak into their output or later
  // tests.
  std::locale::global(before);
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(comma.has_value());
}

}  // namespace
}  // namespace platform
