// Sliders and scroll views: values from the pointer, normalized positions, and the parts
// they move.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

namespace ui_test {
namespace {

GameObject* Stretched(GameObject* object) {
  auto* rt = object->GetComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  return object;
}

class SliderTest : public UiTest {
 protected:
  SliderTest() {
    canvas_ = MakeCanvas("Canvas");
    // A 400-unit track centred on screen: x 340..740.
    GameObject* object = MakeBox("Slider", canvas_, {0, 0}, {400, 40});
    slider_ = object->AddComponent<Slider>();
    GameObject* fillArea = Stretched(MakeBox("Fill Area", object, {0, 0}, {0, 0}, false));
    slider_->fillRect = Ref<RectTransform>(Stretched(MakeBox("Fill", fillArea, {0, 0}, {0, 0}))->GetComponent<RectTransform>());
    GameObject* handleArea = Stretched(MakeBox("Handle Area", object, {0, 0}, {0, 0}, false));
    slider_->handleRect = Ref<RectTransform>(MakeBox("Handle", handleArea, {0, 0}, {40, 40})->GetComponent<RectTransform>());
    slider_->minValue = 10;
    slider_->maxValue = 20;
    slider_->onValueChanged.AddListener([this](float v) { changes_.push_back(v); });
  }
  Canvas* canvas_;
  Slider* slider_;
  std::vector<float> changes_;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  Press({440, 960});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider_->value(), 12.5f);
  Move({640, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 17.5f);
  Move({900, 960});  // past the end
  Release({900, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 20);
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 1);
  EXPECT_EQ(changes_, (std::vector<float>{12.5f, 17.5f, 20}));
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
  slider_->direction = SlideDirection::RightToLeft;
  slider_->wholeNumbers = true;
  slider_->value(12.6f);
  EXPECT_FLOAT_EQ(slider_->value(), 13);
  canvas_->Layout();
  // From the right: the fill covers the last 30% and the handle sits at 70% of the track.
  const Rect fill = slider_->fillRect->ScreenRect();
  EXPECT_NEAR(fill.x, 620, 1e-3);
  EXPECT_NEAR(fill.width, 120, 1e-3);
  EXPECT_NEAR(slider_->handleRect->ScreenCentre().x, 620, 1e-3);
  slider_->SetValueWithoutNotify(5);
  EXPECT_FLOAT_EQ(slider_->value(), 10);
  EXPECT_EQ(changes_, (std::vector<float>{13}));
}

class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    canvas_ = MakeCanvas("Canvas");
    // A 400 × 600 view (y 660..1260) over a 400 × 1800 list pinned to its top.
    GameObject* view = MakeBox("Scroll View", canvas_, {0, 0}, {400, 600});
    scroll_ = view->AddComponent<ScrollRect>();
    scroll_->horizontal = false;
    scroll_->inertia = false;
    GameObject* content = MakeBox("Content", view, {0, 0}, {0, 1800}, false);
    auto* rt = content->GetComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    scroll_->content = Ref<RectTransform>(rt);
    row_ = MakeBox("Row", content, {0, -100}, {400, 100});
    row_->GetComponent<RectTransform>()->anchorMin = row_->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    button_ = row_->AddComponent<Button>();
    button_->onClick.AddListener([this] { ++clicks_; });

    GameObject* bar = MakeBox("Scrollbar", view, {210, 0}, {20, 600});
    scrollbar_ = bar->AddComponent<Scrollbar>();
    GameObject* area = Stretched(MakeBox("Sliding Area", bar, {0, 0}, {0, 0}, false));
    scrollbar_->handleRect = Ref<RectTransform>(Stretched(MakeBox("Handle", area, {0, 0}, {0, 0}))->GetComponent<RectTransform>());
    scroll_->verticalScrollbar = Ref<Scrollbar>(scrollbar_);
    // The listener to the scrollbar is hooked when the scroll view is enabled.
    scroll_->enabled(false);
    scroll_->enabled(true);
    Frames();  // the scrollbar takes up the view's position
  }
  Canvas* canvas_;
  ScrollRect* scroll_;
  Scrollbar* scrollbar_;
  GameObject* row_;
  Button* button_;
  int clicks_ = 0;
};

TEST_F(ScrollTest, NormalizedPositionsMeasureTheContentAgainstTheView) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);  // the top is showing
  scroll_->verticalNormalizedPosition(0);
  EXPECT_NEAR(scroll_->content->anchoredPosition.y, 1200, 1e-3);
  scroll_->verticalNormalizedPosition(0.25f);
  EXPECT_NEAR(scroll_->content->anchoredPosition.y, 900, 1e-3);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.25f, 1e-5);
  // Content no taller than the view cannot scroll: it stays where its pivot puts it.
  scroll_->content->sizeDelta.y = 300;
  scroll_->content->anchoredPosition.y = 0;
  canvas_->Layout();
  scroll_->verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scroll_->content->anchoredPosition.y, 0);
}

TEST_F(ScrollTest, DraggingScrollsClampsAndMovesTheScrollbar) {
  Drag(row_->GetComponent<RectTransform>()->ScreenCentre(), FromCentre({0, -100}));  // down, past the top
  EXPECT_NEAR(scroll_->content->anchoredPosition.y, 0, 1e-3);
  EXPECT_EQ(clicks_, 0);  // a drag starting on a button is not a click
  Drag(FromCentre({0, 0}), FromCentre({0, 300}));  // finger up: the list moves up with it
  EXPECT_NEAR(scroll_->content->anchoredPosition.y, 300, 1e-2);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.75f, 1e-4);
  EXPECT_NEAR(scrollbar_->value(), 0.75f, 1e-4);
  EXPECT_NEAR(scrollbar_->size(), 600.0f / 1800.0f, 1e-4);
  Drag(FromCentre({0, -300}), FromCentre({0, 800}));  // far past the bottom
  EXPECT_NEAR(scroll_->content->anchoredPosition.y, 1200, 1e-2);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollTest, DraggingTheScrollbarScrollsTheView) {
  // The handle is a third of the track; pressing the track's bottom end goes to the end.
  Press({750, 661});
  Release({750, 661});
  EXPECT_NEAR(scrollbar_->value(), 0, 1e-4);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollTest, ButtonsInsideStillClickWhenTapped) {
  Tap(row_->GetComponent<RectTransform>()->ScreenCentre());
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollTest, InertiaGlidesOnAfterReleaseAndSlowsDown) {
  scroll_->inertia = true;
  Drag(FromCentre({0, 0}), FromCentre({0, 120}), 3);
  const float released = scroll_->content->anchoredPosition.y;
  Frames(5);
  const float later = scroll_->content->anchoredPosition.y;
  Frames(300);
  EXPECT_GT(later, released);
  EXPECT_EQ(scroll_->velocity, Vec2{});
  EXPECT_LT(scroll_->content->anchoredPosition.y, 1200);
}

}  // namespace
}  // namespace ui_test
