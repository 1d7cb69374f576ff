// Projection of known points through orthographic and perspective cameras, and back.
#include "RenderFixture.h"
#include "support/CaseNames.h"

namespace render_test {

struct ProjectionCase {
  const char* what;
  bool orthographic;
  Rect rect;
  Vec3 world;
  Vec3 screen;  // origin bottom-left, z = distance in front
};

class CameraProjectionTest : public RenderTest, public ::testing::WithParamInterface<ProjectionCase> {};

// A 100 x 200 screen; the camera at z = -10 looking along +z.
TEST_P(CameraProjectionTest, WorldToScreenAndBack) {
  const ProjectionCase& c = GetParam();
  Camera* camera = AddCamera();
  camera->orthographic = c.orthographic;
  camera->orthographicSize = 5;  // 20 px a unit
  camera->fieldOfView = 90;      // at distance d, d units above the centre reach the top
  camera->rect = c.rect;
  const Vec2 screen{100, 200};
  const Vec3 s = camera->WorldToScreenPoint(c.world, screen);
  EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.what;
  EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.what;
  EXPECT_NEAR(s.z, c.screen.z, 1e-3) << c.what;
  const Vec3 back = camera->ScreenToWorldPoint(s, screen);
  EXPECT_NEAR(back.x, c.world.x, 1e-3) << c.what;
  EXPECT_NEAR(back.y, c.world.y, 1e-3) << c.what;
  EXPECT_NEAR(back.z, c.world.z, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjectionTest,
    ::testing::Values(
        ProjectionCase{"ortho centre", true, {0, 0, 1, 1}, {0, 0, 0}, {50, 100, 10}},
        ProjectionCase{"ortho top right", true, {0, 0, 1, 1}, {2.5f, 5, 0}, {100, 200, 10}},
        ProjectionCase{"ortho ignores distance", true, {0, 0, 1, 1}, {-1, -2, 30}, {30, 60, 40}},
        ProjectionCase{"ortho in the lower-right quarter", true, {0.5f, 0, 0.5f, 0.5f}, {0, 0, 0}, {75, 50, 10}},
        ProjectionCase{"perspective top edge", false, {0, 0, 1, 1}, {0, 10, 0}, {50, 200, 10}},
        ProjectionCase{"perspective shrinks with distance", false, {0, 0, 1, 1}, {10, 0, 10}, {100, 100, 20}}),
    [](const auto& info) { return case_names::Words(info.param.what); });

using CameraTest = RenderTest;

TEST_F(CameraTest, RotatedCameraTurnsTheView) {
  Camera* camera = AddCamera();
  camera->orthographicSize = 5;
  camera->transform()->localEulerAngles = {0, 0, 90};
  // Turned a quarter counter-clockwise, the camera sees the world turned clockwise:
  // the world's +x points down the screen.
  const Vec3 s = camera->WorldToScreenPoint({5, 0, 0}, {100, 200});
  EXPECT_NEAR(s.x, 50, 1e-3);
  EXPECT_NEAR(s.y, 0, 1e-3);
}

TEST_F(CameraTest, CamerasDrawByDepthEachInItsRect) {
  Camera* back = AddCamera({1, 0, 0, 1});
  back->depth = 5;
  Camera* front = AddCamera({0, 0, 1, 1});
  front->depth = 1;
  front->rect = {0, 0, 0.5f, 1};  // the left half, under the other
  auto frame = Draw();
  EXPECT_EQ(frame->GetPixel(5, 20), (Rgba{255, 0, 0, 255}));  // deeper camera drew last, over it
  back->rect = {0.5f, 0, 0.5f, 1};
  frame = Draw();
  EXPECT_EQ(frame->GetPixel(5, 20), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(frame->GetPixel(35, 20), (Rgba{255, 0, 0, 255}));
}

TEST_F(CameraTest, CullingMaskHidesOtherLayers) {
  Camera* camera = AddCamera();
  SpriteRenderer* r = AddSquare({255, 255, 255, 255});
  r->gameObject()->layer = 8;
  camera->cullingMask = ~(1 << 8);
  EXPECT_EQ(Draw()->GetPixel(20, 20), (Rgba{0, 0, 0, 255}));
  camera->cullingMask = 1 << 8;
  EXPECT_EQ(Draw()->GetPixel(20, 20), (Rgba{255, 255, 255, 255}));
}

}  // namespace render_test
