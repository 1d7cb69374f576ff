// The stars of the real Quorbit scene over a long stay on the end screen: bounded, behind
// the world and the panels, and gone when the next game starts.
#include <algorithm>

#include "QuorbitAppFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "quorbit/UIStar.h"

using namespace quorbit_test;

namespace {

class BackdropStarsTest : public QuorbitAppFixture {
 protected:
  // Sums over the scene roots, so a component counts wherever it is parented.
  template <class T>
  size_t Count() const {
    size_t n = 0;
    for (const auto& root : engine->world().Roots()) n += root->GetComponentsInChildren<T>().size();
    return n;
  }
  size_t Objects() const {
    // A lambda has no name to call itself by, so it is handed to itself as self. A call returns 1
    // for its own transform plus the totals of its children.
    const auto below = [](const platform::Transform& t, const auto& self) -> size_t {
      size_t n = 1;
      for (int i = 0; i < t.childCount(); ++i) n += self(*t.GetChild(i), self);
      return n;
    };
    size_t n = 0;
    for (const auto& root : engine->world().Roots()) n += below(root->transform(), below);
    return n;
  }
};

TEST_F(BackdropStarsTest, ALongStayOnTheEndScreenKeepsTheStarsBoundedAndTheNextGameStartsWithoutThem) {
  // With no video ready a failure leads to the end screen instead of the revive screen.
  Set("video-ready", "0");
  StartApp();
  FailAndWait(3);
  ASSERT_TRUE(Shown("EndUI"));
  Seconds(90);  // the sky has filled
  const size_t stars = Count<Quorbit::UIStar>(), objects = Objects();
  EXPECT_GT(stars, 100u);
  Seconds(150);
  EXPECT_EQ(Count<Quorbit::UIStar>(), stars);
  // Objects are compared as well as stars, which would reveal leftovers that carry no UIStar.
  EXPECT_EQ(Objects(), objects);

  Tap("EndUI", "Restart");
  // Gives the removal of the old stars time to take effect before they are counted.
  Frames(2);
  EXPECT_EQ(Count<Quorbit::UIStar>(), 1u) << "only the template is left";
}

TEST_F(BackdropStarsTest, TheDriftingStarsAreDrawnByTheBackdropCameraAlone) {
  StartApp();
  std::vector<platform::Camera*> cameras;
  for (const auto& root : engine->world().Roots())
    for (auto* c : root->GetComponentsInChildren<platform::Camera>()) cameras.push_back(c);
  ASSERT_EQ(cameras.size(), 3u);
  // The camera with the lowest depth draws first, so whatever it alone sees ends up behind the
  // views of the others.
  const auto first = *std::min_element(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  for (const auto& root : engine->world().Roots())
    for (auto* star : root->GetComponentsInChildren<Quorbit::UIStar>()) {
      platform::Canvas* canvas = platform::RootCanvasOf(*star->gameObject());
      ASSERT_NE(canvas, nullptr);
      EXPECT_FALSE(canvas->overlay()) << "an overlay draws over the panels and the world";
      // Checks both directions: the first camera must see the canvas layer and the other two must
      // not.
      for (auto* c : cameras) EXPECT_EQ(c->Sees(canvas->gameObject()->layer), c == first) << c->gameObject()->name;
    }
}

}  // namespace
