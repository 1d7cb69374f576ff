// Text layout and the rasteriser's cache.
#include "RenderFixture.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextMesh.h"

namespace render_test {

using TextTest = RenderTest;

// World text is drawn glyph by glyph from the atlas: a new value (a count on a block) makes
// no picture and uploads nothing, and it looks as the text's own picture would.
TEST_F(TextTest, AChangedWorldTextUploadsNothingAndLooksAsItsOwnPicture) {
  constexpr int kWidth = 200, kHeight = 60;  // 15 px a unit under the fixture's camera
  Camera* camera = AddCamera();
  auto renderer = SceneRenderer::Headless(kWidth, kHeight, nullptr);
  ASSERT_TRUE(renderer);
  const auto draw = [&] {
    renderer->DrawWorld(world(), renderer->target()->device(), kWidth, kHeight);
    return renderer->target()->ReadPixels();
  };
  const auto textureDrawn = [&](TextMesh* mesh) {
    DrawList list;
    mesh->Draw(RenderView{camera, kWidth, kHeight}, list);
    return list.items().size() == 1 ? list.items()[0].texture : nullptr;
  };
  auto* label = world().CreateObject("Label")->AddComponent<TextMesh>();
  label->characterSize = 2;  // an em of 2 units: 30 px
  label->text = "Score 10";
  draw();
  const uint64_t uploads = RenderDevice::uploadsMade();
  const int rasterised = TextRasterizer::Instance().rasterizations(), pages = GlyphAtlas::Instance().pagesMade();
  for (int value = 11; value <= 60; ++value) {
    label->text = "Score " + std::to_string(value);
    label->color = {1, value / 60.0f, 0, 1};  // recolouring is a tint too
    draw();
  }
  EXPECT_EQ(RenderDevice::uploadsMade(), uploads);
  EXPECT_EQ(TextRasterizer::Instance().rasterizations(), rasterised);
  EXPECT_EQ(GlyphAtlas::Instance().pagesMade(), pages);
  ASSERT_TRUE(textureDrawn(label));
  EXPECT_EQ(textureDrawn(label)->name(), "glyphs");

  // The same text as a sprite of its own picture, at the same place and size.
  label->text = "Score 47";
  label->color = {1, 1, 1, 1};
  const auto fromGlyphs = draw();
  TextSettings settings;
  settings.pixelSize = 30;
  settings.align = HorizontalAlign::Center;
  const auto picture = TextRasterizer::Instance().Rasterize(label->text, settings);
  ASSERT_TRUE(picture);
  label->enabled(false);
  keep_.push_back(Sprite::Create(picture, {0, 0, float(picture->width()), float(picture->height())}, {0.5f, 0.5f}, 15));
  auto* sprite = world().CreateObject("Picture")->AddComponent<SpriteRenderer>();
  sprite->sprite = Ref<Sprite>(keep_.back());
  const auto fromPicture = draw();
  int inked = 0, differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      inked += fromPicture->GetPixel(x, y) != fromPicture->GetPixel(0, 0);
      differing += fromGlyphs->GetPixel(x, y) != fromPicture->GetPixel(x, y);
    }
  EXPECT_GT(inked, 300);
  EXPECT_EQ(differing, 0);

  // A character the atlas lacks: the text's own picture.
  label->enabled(true);
  label->text = "Scor\xC3\xA9 47";
  ASSERT_TRUE(textureDrawn(label));
  EXPECT_EQ(textureDrawn(label)->name(), "text");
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
