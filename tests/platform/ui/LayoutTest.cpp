// The canvas scaler's match rule and where rect transforms put things on screen.
#include <cmath>

#include "UiFixture.h"

namespace ui_test {
namespace {

// A screen size in pixels, the match setting (0 for width, 1 for height) and the scale expected
// against a 1080 x 1920 reference.
struct MatchCase {
  Vec2 screen;
  float match;
  float scale;
};

// The scale is the width ratio to the power 1 - match times the height ratio to the power match.
// For 1080 x 2400 the ratios are 1 and 1.25, so a match of 0.5 gives the square root of 1.25,
// about 1.118.
TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
  const MatchCase cases[] = {
      {{1080, 1920}, 0.3f, 1},            // the reference screen is 1 whatever the match
      {{540, 960}, 0, 0.5f},              // half size by width
      {{2160, 1920}, 0, 2},               // twice as wide, matched by width
      {{2160, 1920}, 1, 1},               // ... matched by height
      {{2160, 960}, 0.5f, 1},             // 2 and 0.5 meet at 1 in log space, not at 1.25
      {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
      {{1080, 2400}, 7, 1.25f},           // match is clamped to 0..1
  };
  for (const MatchCase& c : cases)
    EXPECT_NEAR(MatchScale(c.screen, {1080, 1920}, c.match), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(UiTest, CanvasCoversTheScreenInScaledUnits) {
  Screen::Set(540, 1200);
  Canvas* canvas = MakeCanvas("Canvas");
  // Matching by width alone gives 540 / 1080 = 0.5, where height would give 0.625. The canvas then
  // measures 540 / 0.5 by 1200 / 0.5, which is 1080 x 2400 units.
  canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
  canvas->Layout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(canvas->size().x, 1080);
  EXPECT_FLOAT_EQ(canvas->size().y, 2400);
  const Rect screen = canvas->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_NEAR(screen.x, 0, 1e-3);
  EXPECT_NEAR(screen.y, 0, 1e-3);
  EXPECT_NEAR(screen.width, 540, 1e-3);
  EXPECT_NEAR(screen.height, 1200, 1e-3);
}

// One placement of a child rect. Screen y grows upwards here, so the parent covers x 340 to 740
// and y 860 to 1060.
struct AnchorCase {
  const char* what;
  Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  Rect screen;  // expected, inside a 400 × 200 parent centred on screen at (540, 960)
};

// The size is the parent's size times the anchor span, plus sizeDelta; the pivot then lands on the
// matching point between the anchors, plus anchoredPosition. With margins, the width is 400 - 20 =
// 380 and the left edge 540 - 190 = 350. For the right half, the anchors span 540 to 740 and the
// pivot is on the left, so the rect starts at 540 + 5 = 545.
TEST_F(UiTest, RectTransformsPlaceByAnchorsPivotAndSize) {
  const AnchorCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {.5f, .5f}, {490, 935, 100, 50}},
      {"centred, moved", {.5f, .5f}, {.5f, .5f}, {30, -20}, {100, 50}, {.5f, .5f}, {520, 915, 100, 50}},
      {"pivot bottom-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {0, 0}, {540, 960, 100, 50}},
      {"corner anchor", {1, 1}, {1, 1}, {-10, -10}, {40, 40}, {1, 1}, {690, 1010, 40, 40}},
      {"full stretch", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {.5f, .5f}, {340, 860, 400, 200}},
      {"stretch with margins", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {.5f, .5f}, {350, 880, 380, 160}},
      {"top strip", {0, 1}, {1, 1}, {0, 0}, {0, 30}, {.5f, 1}, {340, 1030, 400, 30}},
      {"right half", {.5f, 0}, {1, 1}, {5, 0}, {0, 0}, {0, .5f}, {545, 860, 200, 200}},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* parent = MakeBox("Parent", canvas, {0, 0}, {400, 200});
  GameObject* child = MakeBox("Child", parent, {0, 0}, {0, 0});
  auto* rt = child->GetComponent<RectTransform>();
  // One child serves all the cases, so each pass sets all five fields; one left out would carry
  // over from the case before. Layout has to run before ScreenRect is read.
  for (const AnchorCase& c : cases) {
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    rt->pivot = c.pivot;
    canvas->Layout();
    const Rect r = rt->ScreenRect();
    EXPECT_NEAR(r.x, c.screen.x, 1e-3) << c.what;
    EXPECT_NEAR(r.y, c.screen.y, 1e-3) << c.what;
    EXPECT_NEAR(r.width, c.screen.width, 1e-3) << c.what;
    EXPECT_NEAR(r.height, c.screen.height, 1e-3) << c.what;
  }
}

TEST_F(UiTest, ScaledCanvasAndObjectsWithoutRectTransformsKeepTheLayout) {
  Screen::Set(540, 960);  // scale 0.5
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* group = world().CreateObject("Group", canvas->transform());  // a plain holder
  // If this offset counted, the box would start at 100 x 0.5 = 50 pixels instead of 0.
  group->transform().localPosition = {100, 0, 0};
  GameObject* box = MakeBox("Box", group, {0, 0}, {200, 100});
  auto* rt = box->GetComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  canvas->Layout();
  // Anchored to the canvas's bottom-left corner whatever the holder's offset.
  const Rect r = rt->ScreenRect();
  // The position ignores the holder, but the size still follows the canvas scale: 200 x 100 units
  // become 100 x 50 pixels.
  EXPECT_NEAR(r.x, 0, 1e-3);
  EXPECT_NEAR(r.y, 0, 1e-3);
  EXPECT_NEAR(r.width, 100, 1e-3);
  EXPECT_NEAR(r.height, 50, 1e-3);
}

// Layout must take a changed localPosition over into anchoredPosition instead of writing the old
// place back. Otherwise a tween on the transform would be undone by the next layout.
TEST_F(UiTest, MovingTheTransformFromCodeIsKeptByTheNextLayout) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* box = MakeBox("Box", canvas, {10, 20}, {100, 100});
  // This first pass places the box from its anchoredPosition, so that the later change to
  // localPosition counts as a move from there.
  canvas->Layout();
  box->transform().localPosition.x += 50;  // what a move tween does
  canvas->Layout();
  // The move of 50 is added to the original 10. From the screen centre at (540, 960) that puts the
  // box's centre at 540 + 60 = 600 across and, with y unchanged, at 960 + 20 = 980 up.
  EXPECT_FLOAT_EQ(box->GetComponent<RectTransform>()->anchoredPosition.x, 60);
  EXPECT_NEAR(box->GetComponent<RectTransform>()->ScreenCentre().x, 600, 1e-3);
  EXPECT_NEAR(box->transform().position().y, 980, 1e-3);  // world positions are screen pixels
}

}  // namespace
}  // namespace ui_test
