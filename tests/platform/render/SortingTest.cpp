// Which of three overlapping sprites ends on top, by sorting layer, order and depth.
#include "RenderFixture.h"
#include "support/CaseNames.h"

namespace render_test {

struct Placement {
  const char* layer;
  int order;
  // The camera sits at z -10 looking towards the squares, so a smaller z is nearer to it.
  float z;
};
struct SortCase {
  // Serves as the failure message and, through case_names::Words, as the test's name, so it has to
  // differ between cases.
  const char* what;
  Placement red, green, blue;
  Rgba top;
};

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class SortingTest : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, TopmostSpriteFollowsLayerThenOrderThenDepth) {
  AddCamera();
  const SortCase& c = GetParam();
  // The array order is the creation order, which decides the equal-keys case: blue is created last
  // and ends on top.
  const std::pair<Rgba, Placement> sprites[] = {{kRed, c.red}, {kGreen, c.green}, {kBlue, c.blue}};
  for (const auto& [colour, p] : sprites) {
    // Each square fills the frame, so the centre pixel shows whichever was drawn last.
    SpriteRenderer* r = AddSquare(colour, {0, 0, p.z});
    r->sortingLayerName = p.layer;
    r->sortingOrder = p.order;
  }
  EXPECT_EQ(Draw()->GetPixel(20, 20), c.top) << c.what;
}

// Each case lets one key decide while the keys before it tie or pull the other way. Order 99 on
// `background` still loses to -5 on `Default`, and green on `UI` covers blue on `Foreground`
// although blue is created later.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(
        SortCase{"higher order wins", {"Default", 2, 0}, {"Default", 1, 0}, {"Default", 0, 0}, kRed},
        SortCase{"layer beats order", {"background", 99, 0}, {"Default", -5, 0}, {"Default", -9, 0}, kGreen},
        SortCase{"later layer in the table", {"Default", 0, 0}, {"UI", 0, 0}, {"Foreground", 0, 0}, kGreen},
        SortCase{"nearer the camera wins a tie", {"Default", 0, 1}, {"Default", 0, -1}, {"Default", 0, 0}, kGreen},
        SortCase{"equal keys keep hierarchy order", {"Default", 0, 0}, {"Default", 0, 0}, {"Default", 0, 0}, kBlue}),
    [](const auto& info) { return case_names::Words(info.param.what); });

using SortingLayerTest = RenderTest;

TEST_F(SortingLayerTest, UnknownLayerSortsAsDefaultAndIsReported) {
  AddCamera();
  AddSquare(kRed)->sortingLayerName = "no such layer";
  // Created second, so it would win a tie. Red on top therefore shows that the unknown layer ranks
  // above `background` and not level with it.
  AddSquare(kGreen)->sortingLayerName = "background";
  EXPECT_EQ(Draw()->GetPixel(20, 20), kRed);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "no such layer"));
}

}  // namespace render_test

namespace render_test {

using BlendingTest = RenderTest;

// Opaque pictures skip blending only while they are drawn untinted; a fade still shows
// what is under them, and a see-through picture on top never wipes it.
TEST_F(BlendingTest, AnOpaquePictureCoversButFadedOrSeeThroughOnesBlend) {
  AddCamera();
  AddSquare({255, 0, 0, 255}, {0, 0, 1});
  SpriteRenderer* top = AddSquare({0, 0, 255, 255}, {0, 0, 0});
  EXPECT_EQ(Draw()->GetPixel(20, 20), (Rgba{0, 0, 255, 255}));
  // Half of blue over red gives about 128 in both channels; a picture still drawn without blending
  // would leave red at 0.
  top->color.a = 0.5f;
  const Rgba faded = Draw()->GetPixel(20, 20);
  EXPECT_NEAR(faded.r, 128, 2);
  EXPECT_NEAR(faded.b, 128, 2);
  // Full tint again, so that only the new picture's own alpha can call for blending. Alpha 128
  // lets 127/255 of the red through, hence 127 below.
  top->color.a = 1;
  top->sprite = Ref<Sprite>(keep_.emplace_back(Sprite::Create(Texture::Solid(10, 10, {0, 0, 255, 128}),
                                                              {0, 0, 10, 10}, {0.5f, 0.5f}, 2.5f)));
  EXPECT_NEAR(Draw()->GetPixel(20, 20).r, 127, 2);
}

}  // namespace render_test
