// What canvases put into the frame: order, alpha, outlines, fills, text, and pixels.
#include <algorithm>

#include "UiFixture.h"
#include "platform/animation/UiPictures.h"
#include "platform/files/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace ui_test {
namespace {

class DrawingTest : public UiTest {
 protected:
  DrawingTest() { Files::SetAssetsPath(VEXO_TEST_ASSET_DIR); }

  // Every root canvas into one list, in drawing order, as the renderer's overlay pass does.
  DrawList DrawOverlay(int width = 1080, int height = 1920) {
    DrawList list;
    const RenderView view{nullptr, width, height};
    for (Canvas* c : Canvas::RootCanvases()) c->Draw(view, list);
    list.Sort();
    return list;
  }
  static SDL_Color ColorOf(const DrawList& list, const DrawItem& item) {
    return list.vertices()[list.indices()[item.firstIndex]].color;
  }
  // The target-pixel bounds of one item's vertices.
  static Rect BoundsOf(const DrawList& list, const DrawItem& item) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
      const SDL_FPoint p = list.vertices()[list.indices()[i]].position;
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  static void Paint(GameObject* o, Color c) { o->GetComponent<Image>()->color = c; }

  // A label of `shown` centred in a 600 x 100 box, on a canvas of its own.
  Text* Label(const char* name, const char* shown) {
    GameObject* object = MakeBox(name, MakeCanvas(std::string(name) + "Canvas"), {0, 0}, {600, 100}, false);
    auto* text = object->AddComponent<Text>();
    text->text = shown;
    text->fontSize = 48;
    text->alignment = TextAnchor::MiddleCenter;
    return text;
  }
  // The texture of the one item the canvases draw on a 600 x 200 screen, or nullptr.
  std::shared_ptr<Texture> OnlyTexture() {
    DrawList list = DrawOverlay(600, 200);
    return list.items().size() == 1 ? list.items()[0].texture : nullptr;
  }
  std::shared_ptr<Texture> DrawnPixels(SceneRenderer& renderer) {
    renderer.DrawWorld(world(), renderer.target()->device(), 600, 200);
    return renderer.target()->ReadPixels();
  }
};

TEST_F(DrawingTest, CanvasesDrawByOrderAndChildrenInHierarchyOrder) {
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", 1);
  Paint(MakeBox("Red", top, {0, 0}, {100, 100}), {1, 0, 0, 1});
  GameObject* green = MakeBox("Green", top, {0, 0}, {100, 100});
  Paint(green, {0, 1, 0, 1});
  Paint(MakeBox("Blue", bottom, {0, 0}, {100, 100}), {0, 0, 1, 1});
  Paint(MakeBox("Hidden", bottom, {0, 0}, {100, 100}), {1, 1, 1, 1});
  bottom->transform()->Find("Hidden")->gameObject()->SetActive(false);
  green->transform().SetAsFirstSibling();

  const DrawList list = DrawOverlay();
  ASSERT_EQ(list.items().size(), 3u);
  EXPECT_EQ(ColorOf(list, list.items()[0]).b, 255);
  EXPECT_EQ(ColorOf(list, list.items()[1]).g, 255);
  EXPECT_EQ(ColorOf(list, list.items()[2]).r, 255);
}

TEST_F(DrawingTest, GroupAlphaMultipliesAndOutlinesDrawUnderneath) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {400, 400}, false);
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* label = MakeBox("Badge", panel, {0, 0}, {100, 100});
  Paint(label, {1, 1, 1, 0.8f});
  auto* outline = label->AddComponent<Outline>();
  outline->effectColor = {0, 0, 0, 1};
  outline->effectDistance = {4, -4};

  const DrawList list = DrawOverlay();
  ASSERT_EQ(list.items().size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ColorOf(list, list.items()[i]).r, 0);
    EXPECT_EQ(ColorOf(list, list.items()[i]).a, 102);  // 1 × 0.8 × 0.5
    const Rect r = BoundsOf(list, list.items()[i]);
    EXPECT_FLOAT_EQ(std::abs(r.x - 490), 4);
    EXPECT_FLOAT_EQ(std::abs(r.y - 910), 4);
  }
  EXPECT_EQ(ColorOf(list, list.items()[4]).a, 102);
  EXPECT_EQ(BoundsOf(list, list.items()[4]), (Rect{490, 910, 100, 100}));

  panel->GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_TRUE(DrawOverlay().empty());
}

TEST_F(DrawingTest, FilledImagesDrawOnlyTheFilledPart) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* bar = MakeBox("Bar", canvas, {0, 0}, {400, 100})->GetComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillOrigin = 1;
  bar->fillAmount = 0.25f;
  DrawList list = DrawOverlay();
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(BoundsOf(list, list.items()[0]), (Rect{640, 910, 100, 100}));  // the right quarter

  bar->fillMethod = FillMethod::Vertical;
  bar->fillOrigin = 0;
  list = DrawOverlay();
  EXPECT_EQ(BoundsOf(list, list.items()[0]), (Rect{340, 985, 400, 25}));  // the bottom quarter
  bar->fillAmount = 0;
  EXPECT_TRUE(DrawOverlay().empty());
}

TEST_F(DrawingTest, PixelsLandWhereTheLayoutSays) {
  Screen::Set(108, 192);  // scale 0.1
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* corner = MakeBox("Corner", canvas, {0, 0}, {300, 300});
  auto* rt = corner->GetComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};  // top-left, 30 pixels square
  Paint(corner, {1, 0, 0, 1});

  std::string error;
  auto target = RenderTarget::Create(108, 192, &error);
  ASSERT_TRUE(target) << error;
  target->device().Clear({0, 0, 0, 1});
  target->device().Draw(DrawOverlay(108, 192));
  const auto pixels = target->ReadPixels();
  EXPECT_EQ(pixels->GetPixel(5, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixels->GetPixel(25, 25), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixels->GetPixel(35, 5), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixels->GetPixel(5, 186), (Rgba{0, 0, 0, 255}));
}

// A backdrop canvas in camera mode: the backdrop camera (which alone sees layer 8) draws it
// first, the world camera draws a red square over its left half.
TEST_F(DrawingTest, ACameraModeCanvasDrawsBehindTheWorldOfLaterCameras) {
  Screen::Set(40, 40);
  const auto camera = [&](const char* name, int depth, int mask) {
    auto* c = world().CreateObject(name)->AddComponent<Camera>();
    c->transform()->localPosition = {0, 0, -10};
    c->orthographicSize = 2;  // 4 × 4 units, 10 pixels a unit
    c->depth = float(depth);
    c->cullingMask = mask;
    c->clearFlags = depth < 0 ? CameraClearFlags::SolidColor : CameraClearFlags::Depth;
    c->backgroundColor = {0, 0, 0, 1};
    return c;
  };
  Camera* backdropCamera = camera("BackdropCam", -1, 1 << 8);
  camera("WorldCam", 0, ~(1 << 8));
  Canvas* backdrop = MakeCanvas("Backdrop");
  backdrop->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  backdrop->gameObject()->layer = 8;
  GameObject* sky = MakeBox("Sky", backdrop, {0, 0}, {0, 0});
  auto* rt = sky->GetComponent<RectTransform>();
  rt->anchorMin = {0, 0}, rt->anchorMax = {1, 1};
  Paint(sky, {1, 1, 1, 1});
  const auto red = Sprite::Create(Texture::Solid(10, 10, {255, 0, 0, 255}), {0, 0, 10, 10}, {0.5f, 0.5f}, 5);
  auto* square = world().CreateObject("Square")->AddComponent<SpriteRenderer>();
  square->sprite = Ref<Sprite>(red);
  square->transform()->localPosition = {-1, 0, 0};

  auto renderer = SceneRenderer::Headless(40, 40, nullptr);
  ASSERT_TRUE(renderer);
  const auto draw = [&] {
    renderer->DrawWorld(world(), renderer->target()->device(), 40, 40);
    return renderer->target()->ReadPixels();
  };
  auto pixels = draw();
  EXPECT_EQ(pixels->GetPixel(10, 20), (Rgba{255, 0, 0, 255})) << "the world draws over the backdrop";
  EXPECT_EQ(pixels->GetPixel(30, 20), (Rgba{255, 255, 255, 255}));
  backdropCamera->cullingMask = 0;  // drawn by the cameras that see it, never as an overlay
  pixels = draw();
  EXPECT_EQ(pixels->GetPixel(30, 20), (Rgba{0, 0, 0, 255}));
}

TEST_F(DrawingTest, AnUnchangedLabelIsRasterisedOnce) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeBox("Score", canvas, {0, 0}, {600, 100}, false);
  auto* text = object->AddComponent<Text>();
  text->text = "Score 1230";
  text->fontSize = 48;
  text->alignment = TextAnchor::MiddleCenter;
  TextRasterizer::Instance().Clear();
  const int before = TextRasterizer::Instance().rasterizations();

  DrawList list = DrawOverlay();
  for (int i = 0; i < 3; ++i) list = DrawOverlay();
  text->color = {1, 0, 0, 1};  // recolouring is free
  list = DrawOverlay();
  EXPECT_EQ(TextRasterizer::Instance().rasterizations() - before, 1);
  ASSERT_EQ(list.items().size(), 1u);
  ASSERT_TRUE(list.items()[0].texture);
  // Centred in its box at the canvas's pixel size.
  const Rect r = BoundsOf(list, list.items()[0]);
  EXPECT_NEAR(r.x + r.width / 2, 540, 1);
  EXPECT_NEAR(r.y + r.height / 2, 960, 1);
  EXPECT_FLOAT_EQ(r.width, float(list.items()[0].texture->width()));

}

// Once a label's text changes it is drawn glyph by glyph from one atlas picture: new values
// cost no picture, and the label looks as its own picture would.
TEST_F(DrawingTest, AChangingLabelIsDrawnFromTheGlyphAtlasAndLooksTheSame) {
  Screen::Set(600, 200);
  Text* score = Label("Score", "Score 1230");
  auto renderer = SceneRenderer::Headless(600, 200, nullptr);
  ASSERT_TRUE(renderer);
  const auto draw = [&] { return DrawnPixels(*renderer); };
  draw();
  const int rasterised = TextRasterizer::Instance().rasterizations();

  score->text = "Score 1240";
  const auto fromGlyphs = draw();
  const auto atlas = OnlyTexture();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->name(), "glyphs");
  const int pages = GlyphAtlas::Instance().pagesMade();
  for (int value = 1250; value < 1350; value += 10) {
    score->text = "Score " + std::to_string(value);
    draw();
    EXPECT_EQ(OnlyTexture(), atlas);
  }
  EXPECT_EQ(TextRasterizer::Instance().rasterizations(), rasterised);
  EXPECT_EQ(GlyphAtlas::Instance().pagesMade(), pages);

  // The same text in a label that never changed: drawn from its own picture.
  score->gameObject()->SetActive(false);
  Text* fresh = Label("Fresh", "Score 1240");
  const auto fromPicture = draw();
  EXPECT_EQ(OnlyTexture()->name(), "text");
  // SDL_ttf may place a glyph of the whole line a fraction of a pixel off the whole pixels a
  // glyph picture sits on: edge pixels of a glyph may differ, never the ink or the places.
  const Rgba background = fromPicture->GetPixel(0, 0);
  int inkOfPicture = 0, inkOfGlyphs = 0, top = 200, bottom = 0, left = 600, right = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 600; ++x) {
      inkOfPicture += fromPicture->GetPixel(x, y) != background;
      inkOfGlyphs += fromGlyphs->GetPixel(x, y) != background;
      if (fromPicture->GetPixel(x, y) != background) top = std::min(top, y), bottom = std::max(bottom, y);
      if (fromGlyphs->GetPixel(x, y) != fromPicture->GetPixel(x, y)) left = std::min(left, x), right = std::max(right, x);
    }
  EXPECT_NEAR(inkOfGlyphs, inkOfPicture, inkOfPicture / 30);
  EXPECT_LT(right - left, bottom - top) << "the pixels that differ span more than a glyph";

  // A character outside the atlas: the label's own picture again.
  score->gameObject()->SetActive(true);
  fresh->gameObject()->SetActive(false);
  score->text = "Scor\xC3\xA9 1240";
  EXPECT_EQ(OnlyTexture()->name(), "text");
}

// A label that names the characters it shows (a score) is drawn glyph by glyph from its
// first value, from a page of just those characters that its screen made ahead: no value
// makes a picture, a page or an upload, and each looks as its own picture would.
TEST_F(DrawingTest, ALabelNamingItsCharactersIsDrawnFromTheirPageFromItsFirstValue) {
  Screen::Set(600, 200);
  Text* score = Label("Score", "0");
  score->characters = "0123456789";
  auto renderer = SceneRenderer::Headless(600, 200, nullptr);
  ASSERT_TRUE(renderer);
  const auto draw = [&] { return DrawnPixels(*renderer); };
  const int rasterised = TextRasterizer::Instance().rasterizations();
  PrepareUiPictures(*score->gameObject());
  const auto page = OnlyTexture();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->name(), "glyphs");
  draw();
  const int pages = GlyphAtlas::Instance().pagesMade();
  const uint64_t uploads = RenderDevice::uploadsMade();
  for (int value = 1; value < 2000; value += 37) {
    score->text = std::to_string(value);
    draw();
    EXPECT_EQ(OnlyTexture(), page);
  }
  EXPECT_EQ(TextRasterizer::Instance().rasterizations(), rasterised);
  EXPECT_EQ(GlyphAtlas::Instance().pagesMade(), pages);
  EXPECT_EQ(RenderDevice::uploadsMade(), uploads);

  score->text = "1234567890";
  const auto fromGlyphs = draw();
  score->gameObject()->SetActive(false);
  Text* plain = Label("Plain", "1234567890");
  const auto fromPicture = draw();
  const auto picture = OnlyTexture();
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->name(), "text");
  int inked = 0, differing = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 600; ++x) {
      inked += fromPicture->GetPixel(x, y) != fromPicture->GetPixel(0, 0);
      differing += fromGlyphs->GetPixel(x, y) != fromPicture->GetPixel(x, y);
    }
  EXPECT_GT(inked, 1000);
  EXPECT_EQ(differing, 0);
  // The ten digits' page is about the size of a picture of them, not a page of every character.
  EXPECT_LT(page->width() * page->height(), picture->width() * picture->height() * 3 / 2);

  // A character it did not name: its own picture, or once its text changed, the page of
  // every character.
  plain->gameObject()->SetActive(false);
  Text* minus = Label("Minus", "-5");
  minus->characters = score->characters;
  ASSERT_TRUE(OnlyTexture());
  EXPECT_EQ(OnlyTexture()->name(), "text");
  minus->gameObject()->SetActive(false);
  score->gameObject()->SetActive(true);
  score->text = "-5";
  ASSERT_TRUE(OnlyTexture());
  EXPECT_EQ(OnlyTexture()->name(), "glyphs");
  EXPECT_NE(OnlyTexture(), page);
}

}  // namespace
}  // namespace ui_test
