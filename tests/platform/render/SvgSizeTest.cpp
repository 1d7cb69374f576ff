// The size an SVG declares, read from its root tag.
#include <gtest/gtest.h>

#include "platform/render/SvgSize.h"

using platform::ReadSvgSize;

namespace {

// Puts the attributes on a root tag that follows a prolog and a comment and holds a rect with its
// own width, height and stroke-width. A reader that took those for the root's would return 9 or 3.
std::string Svg(const std::string& attributes) {
  return R"(<?xml version="1.0"?><!-- art --><svg xmlns="http://www.w3.org/2000/svg" )" + attributes +
         R"(><rect stroke-width="3" width="9" height="9"/></svg>)";
}

}  // namespace

TEST(SvgSizeTest, WidthAndHeightInPixelsElseTheViewBoxElseNothing) {
  // Width wins over a viewBox that disagrees, as in the second case. Percentages fall back to the
  // viewBox, whose last two numbers are the size: "-50,-50, 200 100" gives 200 by 100.
  const std::tuple<std::string, float, float> cases[] = {
      {R"(width="50" height="25")", 50, 25},
      {R"(height = '8.33px' width='20.52px' viewBox="0 0 1 1")", 20.52f, 8.33f},
      {R"(width="100%" height="100%" viewBox="-50,-50, 200 100")", 200, 100},
      {R"(viewBox="0 0 1e2 40")", 100, 40},
  };
  for (const auto& [attributes, width, height] : cases) {
    const auto read = ReadSvgSize(Svg(attributes));
    ASSERT_TRUE(read.size) << attributes << ": " << read.error;
    EXPECT_FLOAT_EQ(read.size->width, width) << attributes;
    EXPECT_FLOAT_EQ(read.size->height, height) << attributes;
  }
  // Only the root tag counts; units other than px leave it to the rasteriser.
  for (const std::string& source : {Svg(R"(width="4mm" height="4mm")"), Svg(""), std::string("<rect width=\"3\"/>"),
                                    std::string("<svg width=\"3\" height")}) {
    // No size with an empty error means that none was declared in a form read here, which callers
    // can tell from a malformed one.
    const auto read = ReadSvgSize(source);
    EXPECT_FALSE(read.size) << source;
    EXPECT_EQ(read.error, "") << source;
  }
}

TEST(SvgSizeTest, ASizeThatIsNotOneIsAnErrorNotACrash) {
  // Each message need only occur within the error. 1e50 is well formed but beyond a float's range
  // of about 3.4e38, so it is refused like text that is no number.
  const std::pair<std::string, std::string> cases[] = {
      {R"(width="." height="10")", "width \".\" is not a number"},
      {R"(width="1.2.3" height="10")", "width \"1.2.3\" is not a number"},
      {R"(width="10" height="1e50")", "height \"1e50\" is not a number"},
      {"width=\"" + std::string(200000, '9') + "\" height=\"10\"", "is not a number"},
      {R"(width="-5" height="10")", "is not a size from 0"},
      {R"(width="10 px px" height="10")", "is not a length"},
      {R"(viewBox="0 0 ten 10")", "viewBox \"0 0 ten 10\" is not four numbers"},
      {R"(viewBox="0 0 10")", "is not four numbers"},
      {R"(viewBox="0 0 0 10")", "has no size"},
  };
  for (const auto& [attributes, message] : cases) {
    const auto read = ReadSvgSize(Svg(attributes));
    // Cut to 40 characters because one case carries 200000 digits, which would flood the failure
    // output.
    EXPECT_FALSE(read.size) << attributes.substr(0, 40);
    EXPECT_NE(read.error.find(message), std::string::npos) << read.error;
  }
}
