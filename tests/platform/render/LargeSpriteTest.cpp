// Pictures bigger than about 1000 px drawn full size on a phone-sized target: the software
// rasteriser once wrapped their texture coordinates into a garbage triangle and repeated
// borders. Each case draws a bordered panel through a different path and reads it back.
#include "RenderFixture.h"

#include <cmath>

#include "platform/render/RenderTarget.h"

namespace render_test {

namespace {

constexpr int kTargetWidth = 1080, kTargetHeight = 1920;
constexpr float kPanelWidth = 1000, kPanelHeight = 1700;
constexpr Rgba kBorder{0, 0, 255, 255}, kInside{255, 0, 0, 255}, kBackground{0, 0, 0, 255};

// A red panel with a 20 px blue border.
std::shared_ptr<Sprite> Panel() {
  return Sprite::FromBytes("panel.svg",
                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1700">)"
                           R"(<rect width="1000" height="1700" fill="#0000ff"/>)"
                           R"(<rect x="20" y="20" width="960" height="1660" fill="#ff0000"/></svg>)",
                           true);
}

struct PanelCase {
  const char* name;
  float degrees;  // turn about the panel's centre
  float jitter;   // float noise on one corner, as a UI transform leaves it
  float shift;    // off whole pixels, as a panel part way through its entry lands
  Uint8 alpha;    // faded, as a panel's group fades it
};

// Where the panel point (u, v) in 0..1 lands: the panel centred on the target, turned.
Vec2 OnTarget(const PanelCase& c, float u, float v) {
  const float a = c.degrees * kDeg2Rad;
  const float x = (u - 0.5f) * kPanelWidth, y = (v - 0.5f) * kPanelHeight;
  return {kTargetWidth / 2.0f + c.shift + x * std::cos(a) - y * std::sin(a),
          kTargetHeight / 2.0f + c.shift + x * std::sin(a) + y * std::cos(a)};
}

class LargeSpriteTest : public RenderTest, public ::testing::WithParamInterface<PanelCase> {};

}  // namespace

TEST_P(LargeSpriteTest, BorderedPanelDrawsWhole) {
  const PanelCase& c = GetParam();
  auto target = RenderTarget::Create(kTargetWidth, kTargetHeight);
  ASSERT_TRUE(target);
  auto panel = Panel();
  ASSERT_TRUE(panel);
  const SpriteImage image = panel->ImageFor(kPanelWidth, kPanelHeight);
  ASSERT_TRUE(image.texture);
  ASSERT_GT(image.texture->width(), 1000);

  // Drawn as the UI draws it: two triangles, no snapping to whole pixels.
  const SDL_Color white{255, 255, 255, c.alpha};
  SDL_Vertex corners[4];
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = OnTarget(c, uv[i].x, uv[i].y);
    corners[i] = {{p.x, p.y}, white, {uv[i].x, uv[i].y}};
  }
  corners[2].position.x += c.jitter;
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  DrawList list;
  list.AddTriangles(image.texture, {}, corners, kQuad);
  target->device().Clear({0, 0, 0, 1});
  target->device().Draw(list);
  const auto pixels = target->ReadPixels();
  ASSERT_TRUE(pixels);

  // On black, a faded panel shows its colours scaled by its alpha.
  auto faded = [&](Rgba colour) {
    auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(channel * c.alpha / 255); };
    return Rgba{scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
  };
  const Rgba inside = faded(kInside), border = faded(kBorder);
  auto at = [&](float u, float v) {
    const Vec2 p = OnTarget(c, u, v);
    return pixels->GetPixel(int(p.x), int(p.y));
  };
  // Inside on a grid that crosses the diagonal, where the garbage triangle showed.
  for (float u : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f})
    for (float v : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) EXPECT_EQ(at(u, v), inside) << "at " << u << ", " << v;
  // The border once on each side, not repeated inside.
  const float du = 10 / kPanelWidth, dv = 10 / kPanelHeight;
  for (Vec2 edge : {Vec2{0.5f, dv}, Vec2{0.5f, 1 - dv}, Vec2{du, 0.5f}, Vec2{1 - du, 0.5f}, Vec2{du, dv}, Vec2{1 - du, 1 - dv}})
    EXPECT_EQ(at(edge.x, edge.y), border) << "at " << edge.x << ", " << edge.y;
  EXPECT_EQ(at(-0.02f, 0.5f), kBackground);
  EXPECT_EQ(at(1.02f, 0.5f), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Paths, LargeSpriteTest,
                         ::testing::Values(PanelCase{"Upright", 0, 0, 0, 255}, PanelCase{"UprightWithFloatNoise", 0, 1e-3f, 0, 255},
                                           PanelCase{"UprightOffWholePixels", 0, 0, 0.375f, 255},
                                           PanelCase{"UprightFaded", 0, 0, 0, 254},
                                           PanelCase{"Turned", 7, 0, 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace render_test
