// Text layout and the rasteriser's cache.
#include "RenderFixture.h"
#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"

namespace render_test {

using TextTest = RenderTest;

TEST_F(TextTest, UnchangedLabelIsNotRasterisedAgain) {
  AddCamera();
  auto* label = world().CreateObject("Label")->AddComponent<TextMesh>();
  label->text = "Score 10";
  auto& rasterizer = TextRasterizer::Instance();
  const int before = rasterizer.rasterizations();
  Draw();
  Draw();
  label->color = {1, 0, 0, 1};  // recolouring is a tint, not a new picture
  Draw();
  EXPECT_EQ(rasterizer.rasterizations(), before + 1);
  label->text = "Score 11";
  Draw();
  EXPECT_EQ(rasterizer.rasterizations(), before + 2);
}

TEST_F(TextTest, WrapsBetweenWordsAndSplitsLongWords) {
  TextSettings s;
  s.pixelSize = 20;
  auto font = Font::Default();
  ASSERT_TRUE(font);
  s.wrapWidth = font->Width("alpha beta", 20, FontStyle::Normal) + 1;
  TextLayout layout = LayoutText("alpha beta gamma\nok", s);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"alpha beta", "gamma", "ok"}));
  EXPECT_LE(layout.width, s.wrapWidth);
  EXPECT_FLOAT_EQ(layout.height, layout.lineHeight * 3);

  s.wrapWidth = font->Width("abc", 20, FontStyle::Normal) + 1;
  layout = LayoutText("abcdefg", s);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"abc", "def", "g"}));
}

TEST_F(TextTest, FullWidthFormsOurFacesLackAreShownAsTheirAsciiTwins) {
  TextSettings s;
  s.pixelSize = 20;
  EXPECT_EQ(LayoutText("Unlock in\xEF\xBC\x9A" "1s \xEF\xBD\x9E \xEF\xBC\x80", s).lines,
            std::vector<std::string>{"Unlock in:1s ~ \xEF\xBC\x80"});  // U+FF00 is no form of anything
}

TEST_F(TextTest, AlignsContentInItsBox) {
  const Rect box{10, 20, 100, 50};
  const Vec2 size{40, 10};
  EXPECT_EQ(AlignIn(box, size, TextAnchor::UpperLeft), (Vec2{10, 20}));
  EXPECT_EQ(AlignIn(box, size, TextAnchor::MiddleCenter), (Vec2{40, 40}));
  EXPECT_EQ(AlignIn(box, size, TextAnchor::LowerRight), (Vec2{70, 60}));
}

TEST_F(TextTest, RasterisedTextIsWhiteInkOnClear) {
  TextSettings s;
  s.pixelSize = 24;
  auto texture = TextRasterizer::Instance().Rasterize("H", s);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
  int inked = 0;
  for (const Rgba& p : texture->pixels()) inked += p.a == 255 && p.r == 255;
  EXPECT_GT(inked, 20);
}

}  // namespace render_test
