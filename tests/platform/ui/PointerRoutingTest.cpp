// Which object the pointer reaches: the topmost one that catches it, through canvas groups
// that let it pass, never an inactive one; and what counts as a click.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerListener.h"

namespace ui_test {
namespace {

class PointerRoutingTest : public UiTest {
 protected:
  // Records clicks, downs and ups as "kind:name".
  void Listen(GameObject* object) {
    // Get hands back the listener the object already has, so the three handlers below end up on
    // one component.
    PointerListener& l = PointerListener::Get(*object);
    l.onClick = [this](GameObject& o) { seen_.push_back("click:" + o.name); };
    l.onDown = [this](GameObject& o) { seen_.push_back("down:" + o.name); };
    l.onUp = [this](GameObject& o) { seen_.push_back("up:" + o.name); };
  }
  std::vector<std::string> seen_;
};

// Shows a panel at its first call, after the frame has read the pointer: as a count-down
// that runs out in a fixed step opens the next screen.
class Opener : public Component {
 public:
  // Panel is used unchecked, so it has to be set before the first frame in which this component's
  // object is active.
  void Start() override { panel->SetActive(true); }
  GameObject* panel = nullptr;
};

TEST_F(PointerRoutingTest, TheTopmostCatcherGetsThePointer) {
  // The sorting order decides before sibling order does: at (300, 0) Overlay in canvas 9 covers
  // Under in canvas 5, although Under is created later.
  Canvas* low = MakeCanvas("Low", 5);
  Canvas* high = MakeCanvas("High", 9);
  GameObject* back = MakeBox("Back", low, {0, 0}, {400, 400});
  GameObject* front = MakeBox("Front", low, {0, 0}, {200, 200});  // later sibling: on top
  GameObject* overlay = MakeBox("Overlay", high, {300, 0}, {200, 200});
  GameObject* under = MakeBox("Under", low, {300, 0}, {200, 200});  // later, but a lower canvas
  // Under listens too, although no entry of it is expected: had it caught the third tap, its name
  // would show up in the list.
  for (GameObject* o : {back, front, overlay, under}) Listen(o);

  Tap(FromCentre({0, 0}));
  // Front ends 100 units from the centre and Back 200, so a point 150 out both ways misses the
  // first and hits the second.
  Tap(FromCentre({150, 150}));  // only the back box is there
  Tap(FromCentre({300, 0}));
  EXPECT_EQ(seen_, (std::vector<std::string>{"down:Front", "up:Front", "click:Front", "down:Back", "up:Back",
                                             "click:Back", "down:Overlay", "up:Overlay", "click:Overlay"}));
}

TEST_F(PointerRoutingTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* back = MakeBox("Back", canvas, {0, 0}, {400, 400});
  // Glass has no image and catches nothing itself; its group decides for Pane, the child that
  // does.
  GameObject* glass = MakeBox("Glass", canvas, {0, 0}, {400, 400}, false);
  GameObject* pane = MakeBox("Pane", glass, {0, 0}, {400, 400});
  Listen(back);
  Listen(pane);
  auto* group = glass->AddComponent<CanvasGroup>();

  // Pane lies over Back, but its parent's group lets the pointer pass, so the first tap lands on
  // Back.
  group->blocksRaycasts = false;
  Tap(FromCentre({0, 0}));
  group->blocksRaycasts = true;
  group->alpha = 0;  // invisible still catches, as a dimmer behind a dialog does
  Tap(FromCentre({0, 0}));
  // The group blocks again by now, so the third tap reaches Back because of this flag alone.
  pane->GetComponent<Image>()->raycastTarget = false;  // a picture that is only a picture
  Tap(FromCentre({0, 0}));
  EXPECT_EQ(seen_, (std::vector<std::string>{"down:Back", "up:Back", "click:Back", "down:Pane", "up:Pane",
                                             "click:Pane", "down:Back", "up:Back", "click:Back"}));
}

TEST_F(PointerRoutingTest, InactiveObjectsAndTheirChildrenGetNothing) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {400, 400});
  GameObject* button = MakeBox("Button", panel, {0, 0}, {100, 100});
  Listen(panel);
  Listen(button);
  // With the button off, the panel behind it takes the first tap; that is the one trio expected at
  // the end.
  button->SetActive(false);
  Tap(FromCentre({0, 0}));
  panel->SetActive(false);
  Tap(FromCentre({0, 0}));
  EXPECT_FALSE(events_.IsPointerOverGameObject());
  // Now the button and the panel are switched on themselves and only the canvas above them is off,
  // which must be enough to silence both.
  canvas->gameObject()->SetActive(false);
  button->SetActive(true);
  panel->SetActive(true);
  Tap(FromCentre({0, 0}));
  EXPECT_EQ(seen_, (std::vector<std::string>{"down:Panel", "up:Panel", "click:Panel"}));
}

TEST_F(PointerRoutingTest, AClickIsAPressAndAReleaseOnTheSameObject) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* a = MakeBox("A", canvas, {-200, 0}, {200, 200});
  GameObject* b = MakeBox("B", canvas, {200, 0}, {200, 200});
  Listen(a);
  Listen(b);
  Press(FromCentre({-200, 0}));
  // A spans -300 to -100 and B 100 to 300, so the finger leaves the one and lifts over the other.
  Move(FromCentre({200, 0}));
  Release(FromCentre({200, 0}));
  // The press's object hears the release wherever it happens; nobody clicked.
  EXPECT_EQ(seen_, (std::vector<std::string>{"down:A", "up:A"}));
}

TEST_F(PointerRoutingTest, APanelOpeningUnderAFingerTakesNothingOfThatPress) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* back = MakeBox("Back", canvas, {0, 0}, {400, 400});
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {400, 400});
  GameObject* home = MakeBox("Home", panel, {0, 0}, {200, 200});
  Listen(back);
  Listen(home);
  panel->SetActive(false);
  // No frame has run yet, so Start falls in the very frame of the press below. The canvas object
  // carries the component because the panel is inactive and could not start it.
  canvas->gameObject()->AddComponent<Opener>()->panel = panel;
  Press(FromCentre({0, 0}));
  Release(FromCentre({0, 0}));
  // Neither Back, which was showing before, nor Home, which opened in that frame, may hear the
  // press or its release. The message is evaluated only on failure, so front() is not called on an
  // empty list.
  EXPECT_TRUE(seen_.empty()) << seen_.front();
  Tap(FromCentre({0, 0}));
  EXPECT_EQ(seen_, (std::vector<std::string>{"down:Home", "up:Home", "click:Home"}));
}

TEST_F(PointerRoutingTest, HandlersBubbleUpAndAssigningReplacesTheOldOne) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* card = MakeBox("Card", canvas, {0, 0}, {400, 400});
  // Icon's image catches the tap, and the event climbs to Card, whose handler is given Card and
  // not the object that was hit.
  MakeBox("Icon", card, {0, 0}, {100, 100});  // no handler of its own
  int first = 0, second = 0;
  PointerListener::Get(*card).onClick = [&](GameObject&) { ++first; };
  // Handlers are assigned, not added: this one takes the place of the first, on the same
  // component, as the count of one below confirms.
  PointerListener::Get(*card).onClick = [&](GameObject& o) {
    EXPECT_EQ(o.name, "Card");
    ++second;
  };
  Tap(FromCentre({0, 0}));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(card->GetComponents<PointerListener>().size(), 1u);
}

TEST_F(PointerRoutingTest, ButtonsClickOnlyWhenInteractable) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeBox("Play", canvas, {0, 0}, {300, 120});
  auto* button = object->AddComponent<Button>();
  int clicks = 0;
  const int id = button->onClick.AddListener([&] { ++clicks; });
  // The only tap that counts. Each later one is stopped by a single cause: the button's own flag,
  // then a group on its ancestor, then the removed listener.
  Tap(FromCentre({0, 0}));
  button->interactable = false;
  Tap(FromCentre({0, 0}));
  button->interactable = true;
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(FromCentre({0, 0}));
  group->interactable = true;
  // Button and group are both interactable again here, so the last tap stays silent only because
  // the listener is gone.
  button->onClick.RemoveListener(id);
  Tap(FromCentre({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ButtonsTintWhilePressedAndWhenDisabled) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeBox("Play", canvas, {0, 0}, {300, 120});
  auto* button = object->AddComponent<Button>();
  auto* image = object->GetComponent<Image>();
  Press(FromCentre({0, 0}));
  EXPECT_EQ(image->tint, button->pressedColor);
  Release(FromCentre({0, 0}));
  EXPECT_EQ(image->tint, button->normalColor);
  button->interactable = false;
  // Setting the flag needs a frame before the tint is checked; Press and Release above bring their
  // own.
  Frames();
  EXPECT_EQ(image->tint, button->disabledColor);
}

TEST_F(PointerRoutingTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeBox("Boom", canvas, {0, 0}, {300, 120});
  PointerListener::Get(*object).onDown = [](GameObject&) { throw std::runtime_error("kaput"); };
  int clicks = 0;
  PointerListener::Get(*object).onClick = [&](GameObject&) { ++clicks; };
  // The exception must not leave the press's frame, or the release would not run and the click
  // would not be counted.
  Tap(FromCentre({0, 0}));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "kaput"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
