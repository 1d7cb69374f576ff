// In a window a picture's CPU copy goes once it is uploaded and comes back, the same, when
// something reads it; headless keeps every copy. A device's copy goes with its picture.
#include "RenderFixture.h"
#include "platform/render/Material.h"

namespace render_test {

class PixelMemoryTest : public RenderTest {
 protected:
  ~PixelMemoryTest() override { RenderDevice::SetDropsUploadedPixels(false); }
  RenderDevice& device() { return renderer_->target()->device(); }
  static std::shared_ptr<Sprite> HalfRedSvg(const char* name) {
    return Sprite::FromBytes(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                   R"(<rect width="10" height="10" fill="#ff0000"/></svg>)", true);
  }
};

TEST_F(PixelMemoryTest, AnUploadedPictureDropsItsPixelsAndReadsThemBackTheSame) {
  RenderDevice::SetDropsUploadedPixels(true);
  const auto svg = HalfRedSvg("half red");
  const auto png = Sprite::Load("Art/Gallery/starfield.png");
  ASSERT_TRUE(svg && png);
  Material material("cut");
  material.SetTexture("_AlphaTex", Sprite::Create(Texture::Solid(4, 4, {255, 255, 255, 128})));
  const std::shared_ptr<Texture> cut = material.Masked(svg->ImageFor(40, 20)).texture;
  ASSERT_NE(cut, svg->raster());

  for (const std::shared_ptr<Texture>& picture : {svg->ImageFor(40, 20).texture, png->Image().texture, cut}) {
    SCOPED_TRACE(picture->name());
    const std::vector<Rgba> before = picture->pixels();
    ASSERT_TRUE(device().Upload(picture));
    EXPECT_FALSE(picture->holdsPixels());
    // A worker's read (a mask cut) is made for it alone.
    EXPECT_EQ(*picture->SharedPixels(), before);
    EXPECT_FALSE(picture->holdsPixels());
    // A main-thread read (a screenshot, the share picture) keeps it until the next upload.
    EXPECT_EQ(picture->pixels(), before);
    EXPECT_TRUE(picture->holdsPixels());
    EXPECT_EQ(picture->opaque(), std::all_of(before.begin(), before.end(), [](Rgba p) { return p.a == 255; }));
  }
}

TEST_F(PixelMemoryTest, ADeadPicturesDeviceCopyGoesAtTheNextDrawWithNoUploadAfterIt) {
  auto kept = Texture::Solid(8, 8, {1, 2, 3, 255}, "kept");
  auto dropped = Texture::Solid(8, 8, {4, 5, 6, 255}, "dropped");
  ASSERT_TRUE(device().Upload(kept) && device().Upload(dropped));
  const size_t held = device().uploadedCount();
  dropped.reset();
  device().Draw(DrawList{});
  EXPECT_EQ(device().uploadedCount(), held - 1);
  EXPECT_EQ(device().Upload(kept), device().Upload(kept)) << "a live picture keeps its copy";
}

TEST_F(PixelMemoryTest, APictureDrawnAfterItsPixelsWentLooksTheSame) {
  AddCamera();
  const auto sprite = HalfRedSvg("drawn");
  auto* r = world().CreateObject("Picture")->AddComponent<SpriteRenderer>();
  r->sprite = Ref<Sprite>(sprite);
  const std::vector<Rgba> kept = Draw()->pixels();
  RenderDevice::SetDropsUploadedPixels(true);
  const std::shared_ptr<Texture> raster = sprite->raster();
  ASSERT_TRUE(raster);
  // A new device (another off-screen frame) uploads it again from the pixels made anew.
  raster->DropPixels();
  renderer_ = SceneRenderer::Headless(kSize, kSize, nullptr);
  EXPECT_EQ(Draw()->pixels(), kept);
  EXPECT_FALSE(raster->holdsPixels());
  // The cut of a picture whose copy went reads it from its source.
  Material material("cut");
  material.SetTexture("_AlphaTex", Sprite::Create(Texture::Solid(4, 4, {255, 255, 255, 255})));
  const auto cut = material.Masked({raster});
  EXPECT_EQ(cut.texture->GetPixel(1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_FALSE(raster->holdsPixels());
}

TEST_F(PixelMemoryTest, HeadlessKeepsEveryCopyAndPicturesWithNoSourceKeepTheirsAnywhere) {
  const auto svg = HalfRedSvg("kept");
  const auto drawnLabel = Texture::Solid(4, 4, {1, 2, 3, 255});  // text and frames: no source
  ASSERT_TRUE(device().Upload(svg->ImageFor(40, 20).texture));
  EXPECT_TRUE(svg->raster()->holdsPixels());
  RenderDevice::SetDropsUploadedPixels(true);
  ASSERT_TRUE(device().Upload(drawnLabel));
  drawnLabel->DropPixels();
  EXPECT_TRUE(drawnLabel->holdsPixels());
}

}  // namespace render_test
