// A screen's pictures made ahead at the largest size its clips draw them: popping in then
// rasterises no picture and no label, and the labels reach the device before a first draw.
#include "UiFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/UiPictures.h"
#include "platform/files/Files.h"
#include "platform/render/Font.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"

namespace ui_test {
namespace {

class UiPicturesTest : public UiTest {
 protected:
  UiPicturesTest() { Files::SetAssetsPath(VEXO_TEST_ASSET_DIR); }
  ~UiPicturesTest() override { RenderDevice::SetUploadsAhead(false); }
};

TEST_F(UiPicturesTest, APanelMadeAheadPopsInWithoutRasterisingAndItsLabelIsUploadedFirst) {
  Canvas* canvas = MakeCanvas("Canvas");
  // A panel pulsing to 1.08 times its size, with a picture and a label in it.
  GameObject* panel = MakeBox("Panel", canvas, {0, 0}, {600, 300}, false);
  panel->AddComponent<Animator>()->controller = "QuorbitEndUINewBest";
  GameObject* badge = MakeBox("Badge", panel, {0, 0}, {400, 200});
  const auto picture = Sprite::FromBytes("badge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                                  R"(<rect width="40" height="20" fill="#ff8800"/></svg>)", true);
  ASSERT_TRUE(picture);
  badge->GetComponent<Image>()->sprite = Ref<Sprite>(picture);
  GameObject* caption = MakeBox("Caption", panel, {0, -100}, {600, 80}, false);
  auto* label = caption->AddComponent<Text>();
  label->text = "PLAY AGAIN";
  label->fontSize = 54;

  RenderDevice::SetUploadsAhead(true);
  PrepareUiPictures(*panel);
  EXPECT_GE(picture->preparedWidth(), 400 * 1.08f) << "its size as laid out times the pulse";
  picture->ImageFor(1, 1);  // waits for the prepared raster
  auto renderer = SceneRenderer::Headless(1080, 1920, nullptr);
  ASSERT_TRUE(renderer);
  RenderDevice& device = renderer->target()->device();
  device.UploadAheadPictures();
  EXPECT_EQ(device.uploadedCount(), 1u) << "the label's picture";

  const int rasterised = Sprite::svgRasterizations(), labels = TextRasterizer::Instance().rasterizations();
  for (int frame = 0; frame < 70; ++frame) {  // a whole pulse
    Frames(1);
    renderer->DrawWorld(world(), device, 1080, 1920);
  }
  EXPECT_EQ(Sprite::svgRasterizations(), rasterised);
  EXPECT_EQ(TextRasterizer::Instance().rasterizations(), labels) << "the label drew its picture made ahead";
  EXPECT_EQ(device.uploadedCount(), 2u) << "the label's and the badge's pictures, nothing larger";
}

// A copy laid out ahead (the home screen's, while the window opens) leaves its labels made
// for the real one, and its pictures to the usual preparation.
TEST_F(UiPicturesTest, LabelsAloneAreMadeFromACopyForTheScreenItself) {
  Canvas* canvas = MakeCanvas("Canvas");
  const auto picture = Sprite::FromBytes("badge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                                  R"(<rect width="40" height="20" fill="#ff8800"/></svg>)", true);
  ASSERT_TRUE(picture);
  const auto make = [&](const char* name) {
    GameObject* panel = MakeBox(name, canvas, {0, 0}, {600, 300}, false);
    MakeBox("Badge", panel, {0, 0}, {400, 200})->GetComponent<Image>()->sprite = Ref<Sprite>(picture);
    auto* label = MakeBox("Caption", panel, {0, -100}, {500, 80}, false)->AddComponent<Text>();
    label->text = "TAP TO ORBIT";
    label->fontSize = 54;
    return panel;
  };
  GameObject* copy = make("Copy");
  TextRasterizer::Instance().Clear();
  PrepareUiLabels(*copy);
  EXPECT_EQ(picture->preparedWidth(), 0) << "pictures are not its business";
  copy->SetActive(false);

  make("Panel");
  const int labels = TextRasterizer::Instance().rasterizations();
  EXPECT_EQ(labels, 1);
  auto renderer = SceneRenderer::Headless(1080, 1920, nullptr);
  ASSERT_TRUE(renderer);
  renderer->DrawWorld(world(), renderer->target()->device(), 1080, 1920);
  EXPECT_EQ(TextRasterizer::Instance().rasterizations(), labels) << "the screen drew the label made from the copy";
}

}  // namespace
}  // namespace ui_test
