// A finger resting on the screen is not hit-tested again until it moves, presses or lifts,
// and a canvas where nothing changed is not laid out again; whatever code changes under the
// still finger must still be where the next press finds it.
#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/ui/PointerListener.h"

namespace ui_test {
namespace {

// What a case works on: a box 300 units right of the finger (which rests 200 right of the
// centre, away from where an object never laid out sits), inside a full-screen group.
struct Stage {
  World& world;
  GameObject& target;
  GameObject& group;
  std::function<void(GameObject&)> listen;  // gives an object the click handler
};

struct UnderTheFinger {
  std::string what;
  std::function<void(Stage&)> bringUnder;  // brings a box named "Target" under the finger
  std::function<void(Stage&)> then = {};   // a second step, some frames later
};

class StillPointerTest : public UiTest, public ::testing::WithParamInterface<UnderTheFinger> {};

TEST_P(StillPointerTest, APressFindsWhatCodeBroughtUnderTheRestingFinger) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* floor = MakeBox("Floor", canvas, {0, 0}, {1080, 1920});  // catches every miss
  GameObject* group = MakeBox("Group", canvas, {0, 0}, {1080, 1920}, false);
  GameObject* target = MakeBox("Target", group, {500, 0}, {100, 100});
  std::string clicked;
  Stage stage{world(), *target, *group,
              [&](GameObject& o) { PointerListener::Get(o).onClick = [&](GameObject& at) { clicked = at.name; }; }};
  stage.listen(*floor);
  stage.listen(*target);

  Move(FromCentre({200, 0}));
  Frames(3);
  GetParam().bringUnder(stage);
  Frames(2);
  if (GetParam().then) GetParam().then(stage);
  Frames(2);
  Tap(FromCentre({200, 0}));
  EXPECT_EQ(clicked, "Target");
}

RectTransform& RectOf(GameObject& o) { return *o.GetComponent<RectTransform>(); }

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointerTest,
    ::testing::Values(
        UnderTheFinger{"TransformMovedLikeATween", [](Stage& s) { s.target.transform().localPosition.x -= 300; }},
        UnderTheFinger{"RectMovedByCode", [](Stage& s) { RectOf(s.target).anchoredPosition = {200, 0}; }},
        UnderTheFinger{"RectWidenedByCode", [](Stage& s) { RectOf(s.target).sizeDelta = {700, 100}; }},
        UnderTheFinger{"ParentMoved", [](Stage& s) { RectOf(s.group).anchoredPosition = {-300, 0}; }},
        UnderTheFinger{"SwitchedOnLaterUnderTheFinger",
                       [](Stage& s) {
                         s.target.SetActive(false);
                         GameObject* fresh = s.world.CreateObject("Target", &s.group.transform());
                         fresh->SetActive(false);
                         fresh->AddComponent<RectTransform>()->anchoredPosition = {200, 0};
                         fresh->AddComponent<Image>();
                         s.listen(*fresh);
                       },
                       [](Stage& s) { s.group.transform().GetChild(1)->gameObject()->SetActive(true); }},
        UnderTheFinger{"ReparentedUnderAMovedShelf",
                       [](Stage& s) {
                         GameObject* shelf = s.world.CreateObject("Shelf", &s.group.transform());
                         shelf->AddComponent<RectTransform>()->anchoredPosition = {-300, 0};
                       },
                       [](Stage& s) {
                         s.target.transform().SetParent(s.group.transform().GetChild(1), false);
                       }},
        UnderTheFinger{"CoverDestroyed",
                       [](Stage& s) {
                         RectOf(s.target).anchoredPosition = {200, 0};
                         GameObject* cover = s.world.CreateObject("Cover", &s.group.transform());
                         auto* rt = cover->AddComponent<RectTransform>();
                         rt->anchoredPosition = {200, 0};
                         rt->sizeDelta = {400, 400};
                         cover->AddComponent<Image>();
                         s.world.Destroy(cover);  // gone at the end of the frame, before the press
                       }}),
    [](const ::testing::TestParamInfo<UnderTheFinger>& info) { return info.param.what; });

TEST_F(UiTest, AnObjectSwitchedOffUnderTheRestingFingerNoLongerHoldsIt) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* box = MakeBox("Box", canvas, {0, 0}, {200, 200});
  Move(FromCentre({0, 0}));
  EXPECT_TRUE(events_.IsPointerOverGameObject());
  box->SetActive(false);
  Frames();
  EXPECT_FALSE(events_.IsPointerOverGameObject());
}

TEST_F(UiTest, AScreenOfAnotherSizeLaysTheUntouchedCanvasOutAgain) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* corner = MakeBox("Corner", canvas, {-50, -50}, {100, 100});
  auto* rt = corner->GetComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {1, 1};
  Frames();
  EXPECT_NEAR(rt->ScreenCentre().x, 1030, 1e-3);
  Screen::Set(1080, 2400);  // a taller phone: the canvas grows, the corner goes up with it
  Frames();
  EXPECT_NEAR(rt->ScreenCentre().x, 1030, 1e-3);
  EXPECT_NEAR(rt->ScreenCentre().y, 2350, 1e-3);
  Screen::Set(1080, 1920);
}

}  // namespace
}  // namespace ui_test
