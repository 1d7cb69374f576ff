// Where the script's `click` taps a UI object, and when it cannot because it is hidden.
#include <functional>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiLocate.h"

namespace ui_test {
namespace {

TEST_F(UiTest, VisibleObjectsAreTappedAtTheirCentre) {
  // Half the fixture's 1080 × 1920 in both directions, so canvas units count half: (100, -200)
  // becomes (50, -100) pixels from the centre (270, 480), which puts the tap at (320, 380).
  Screen::Set(540, 960);
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* box = MakeBox("Box", canvas, {100, -200}, {80, 40});
  const auto at = LocateUi(*box);
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 270 + 50, 1e-3);
  EXPECT_NEAR(at->y, 480 - 100, 1e-3);
}

TEST_F(UiTest, HiddenObjectsHaveNoPlaceToTap) {
  struct Case {
    const char* what;
    std::function<void(GameObject& canvas, GameObject& panel, GameObject& box)> hide;
  };
  const Case cases[] = {
      {"inactive", [](GameObject&, GameObject&, GameObject& b) { b.SetActive(false); }},
      {"inactive parent", [](GameObject&, GameObject& p, GameObject&) { p.SetActive(false); }},
      {"transparent group", [](GameObject&, GameObject& p, GameObject&) { p.AddComponent<CanvasGroup>()->alpha = 0; }},
      {"zero size", [](GameObject&, GameObject&, GameObject& b) { b.GetComponent<RectTransform>()->sizeDelta = {0, 40}; }},
      {"zero scale", [](GameObject&, GameObject& p, GameObject&) { p.transform().localScale = {0, 0, 1}; }},
      {"off screen", [](GameObject&, GameObject&, GameObject& b) { b.GetComponent<RectTransform>()->anchoredPosition = {2000, 0}; }},
      {"masked away", [](GameObject&, GameObject& p, GameObject& b) {
         // The panel reaches 200 units from the centre and the box then spans 260 to 340, still on
         // the screen, so the mask alone hides it.
         p.AddComponent<RectMask2D>();
         b.GetComponent<RectTransform>()->anchoredPosition = {300, 0};
       }},
      {"canvas switched off", [](GameObject& c, GameObject&, GameObject&) { c.GetComponent<Canvas>()->enabled(false); }},
  };
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {400, 400});
    GameObject* box = MakeBox("Box", panel, {0, 0}, {80, 40});
    // The box must be found before it is hidden, or the check below would pass for a box that
    // never had a place.
    ASSERT_TRUE(LocateUi(*box)) << c.what;
    c.hide(*canvas->gameObject(), *panel, *box);
    EXPECT_FALSE(LocateUi(*box)) << c.what;
    // The next case builds its objects in the same world, so this one's hidden or masked set goes
    // at once.
    world().DestroySceneNow(world().activeSceneId());
  }
}

}  // namespace
}  // namespace ui_test
