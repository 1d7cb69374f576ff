/*
 * Checks two helpers that answer bad input with a plain value instead of an exception: number
 * reading gives 0 and child lookup gives null.
 */
#include <gtest/gtest.h>

#include "frame/Extension.h"
#include "frame/StringTo.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

using namespace Quorbit;

TEST(StringTo, ReadsDecimalsAndLogsWhatItCannotRead) {
  platform::LogCapture log;
  EXPECT_EQ(StringTo::String2Int32("12"), 12);
  EXPECT_EQ(StringTo::String2Int32("-7"), -7);
  EXPECT_EQ(StringTo::String2Int32(""), 0);
  // Empty text gives 0 silently, while "x" below gives the same 0 but logs two lines, the text and
  // then the error.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(StringTo::String2Int32("x"), 0);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "x");
  EXPECT_EQ(log.Lines()[1].text.rfind("Conversion errors:", 0), 0u);
  // Too large for 32 bits, the value becomes 0 and does not wrap.
  EXPECT_EQ(StringTo::String2Int32("99999999999"), 0);
}

TEST(Extension, FindsChildrenByPathAndNothingWhenAStepIsMissing) {
  platform::Engine engine;
  auto& world = engine.world();
  auto* panel = world.CreateObject("panel");
  auto* button = world.CreateObject("Button", &panel->transform());
  auto* share = world.CreateObject("share", &button->transform());
  // The path starts below the panel, so the panel's own name is not part of it.
  EXPECT_EQ(Extension::ExtFindChild(panel, "Button/share"), share);
  EXPECT_EQ(Extension::ExtFindChild(panel, "Missing/share"), nullptr);
  EXPECT_EQ(Extension::ExtFindChild(nullptr, "Button"), nullptr);
}
