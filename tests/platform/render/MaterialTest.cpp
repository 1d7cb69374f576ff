// The alpha mask and the fade, read back from known pixels of an off-screen frame.
#include <chrono>
#include <thread>

#include "RenderFixture.h"
#include "platform/render/Material.h"

namespace render_test {

// The pixel checks below rest on the fixture's geometry: a default square is 4 units wide at 10 px
// a unit, so it covers the whole 40 x 40 frame and each of the mask's 8 columns spans 5 frame
// pixels.
class MaterialTest : public RenderTest {
 protected:
  // Opaque on the left half, clear on the right.
  static std::shared_ptr<Texture> HalfMask() {
    std::vector<Rgba> pixels(8 * 8);
    // Rows are stored one after another, so pixel (x, y) sits at y * 8 + x. Columns 0 to 3 get
    // alpha 255 and columns 4 to 7 get 0.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = {255, 255, 255, static_cast<uint8_t>(x < 4 ? 255 : 0)};
    return Texture::FromPixels(8, 8, std::move(pixels));
  }
};

constexpr Rgba kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(MaterialTest, AlphaMaskCutsTheSpriteWhereTheMaskIsClear) {
  AddCamera();
  auto material = std::make_shared<Material>("mask");
  material->SetTexture("_AlphaTex", HalfMask());
  AddSquare(kWhite)->sharedMaterial(material);
  auto frame = Draw();
  // Frame x 5 falls in mask column 1 and x 34 in column 6, both well clear of the edge at x 20.
  // The cut half shows the camera's black background.
  EXPECT_EQ(frame->GetPixel(5, 20), kWhite);
  EXPECT_EQ(frame->GetPixel(34, 20), kBlack);
}

TEST_F(MaterialTest, RenderersCuttingOnePictureWithOneMaskShareTheCut) {
  const SpriteImage picture{Texture::Solid(8, 8, kWhite)};
  const auto mask = Sprite::Create(HalfMask());
  Material left("left"), right("right");
  left.SetTexture("_AlphaTex", mask);
  right.SetTexture("_AlphaTex", mask);
  const SpriteImage cut = left.Masked(picture);
  // Compares texture pointers, not pixels: two separate materials must get the same object back,
  // so the cut cannot belong to either of them.
  EXPECT_EQ(right.Masked(picture).texture, cut.texture) << "one cut, one upload, for both halves";
  EXPECT_EQ(cut.texture->GetPixel(1, 1).a, 255);
  EXPECT_EQ(cut.texture->GetPixel(6, 1).a, 0);
}

// In a window an SVG mask is rasterised inside the worker's job at the picture's size: no
// frame rasterises it, and no mask raster is kept.
TEST_F(MaterialTest, AWindowCutsWithAnSvgMaskOnAWorkerAndKeepsNoMaskRaster) {
  const auto mask = Sprite::FromBytes("left half", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                                   R"(<rect width="5" height="10" fill="#ffffff"/></svg>)", true);
  ASSERT_TRUE(mask);
  Material material("split");
  material.SetTexture("_AlphaTex", mask);
  // Nothing here calls UseAsMask; setting the sprite as `_AlphaTex` is enough to mark it.
  EXPECT_TRUE(mask->isMask());
  const SpriteImage picture{Texture::Solid(40, 40, kWhite)};
  Sprite::SetWaitForSharp(false);
  const SpriteImage first = material.Masked(picture);
  SpriteImage cut = first;
  // Polls for at most 500 rounds of 2 ms, about a second of sleep. Masked hands back the picture's
  // own texture until the cut is ready, so a changed pointer ends the wait.
  for (int i = 0; i < 500 && cut.texture == picture.texture; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    cut = material.Masked(picture);
  }
  // The flag is static and outlives this test. It is put back before the ASSERT below, which would
  // return early and leave it off for later tests.
  Sprite::SetWaitForSharp(true);
  EXPECT_EQ(first.texture, picture.texture) << "the uncut picture is drawn while the cut is made";
  ASSERT_NE(cut.texture, picture.texture);
  EXPECT_EQ(cut.texture->width(), 40);
  EXPECT_EQ(cut.texture->GetPixel(5, 20).a, 255);
  EXPECT_EQ(cut.texture->GetPixel(34, 20).a, 0);
  EXPECT_FALSE(mask->raster());
}

TEST_F(MaterialTest, FadeMultipliesTheColourAlpha) {
  AddCamera();
  auto material = std::make_shared<Material>("fade");
  material->SetFloat("_Alpha", 0.5f);
  SpriteRenderer* r = AddSquare(kWhite);
  // The renderer's alpha and the material's multiply: 0.5 * 0.5 = 0.25, and 255 * 0.25 is about
  // 64.
  r->color.a = 0.5f;
  r->sharedMaterial(material);
  const Rgba p = Draw()->GetPixel(20, 20);
  EXPECT_NEAR(p.r, 64, 2);  // white at a quarter over black
}

TEST_F(MaterialTest, MaskAndFadeTogether) {
  AddCamera();
  auto material = std::make_shared<Material>("both");
  material->SetTexture("_AlphaTex", HalfMask());
  material->SetFloat("_Alpha", 0.5f);
  AddSquare(kWhite)->sharedMaterial(material);
  auto frame = Draw();
  EXPECT_NEAR(frame->GetPixel(5, 20).r, 128, 2);
  EXPECT_EQ(frame->GetPixel(34, 20), kBlack);
}

TEST_F(MaterialTest, InstancedMaterialChangesOnlyItsRenderer) {
  auto shared = std::make_shared<Material>("shared");
  SpriteRenderer* a = AddSquare(kWhite);
  SpriteRenderer* b = AddSquare(kWhite);
  a->sharedMaterial(shared);
  b->sharedMaterial(shared);
  a->material().SetFloat("_Alpha", 0.25f);
  // Calling material() gave `a` its own copy and put it in place of the shared one, so
  // sharedMaterial() now returns that copy while `b` still points at the original.
  EXPECT_FLOAT_EQ(a->sharedMaterial()->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->alpha(), 1.0f);
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_EQ(&a->material(), &a->material());  // one instance, not one per call
}

TEST_F(MaterialTest, SceneDataNamesMaterialAssetsOrInlineOnes) {
  const ClassInfo& info = ClassOf<SpriteRenderer>();
  SpriteRenderer* r = AddSquare(kWhite);
  // Neither form of the material field refers to a scene object, so a reader that finds none will
  // do.
  struct NoRefs : RefReader {
    GameObject* Object(const Json&) override { return nullptr; }
  } refs;
  // A JSON object builds a material in place, while a string, as below, is taken as the path of an
  // asset.
  info.FindField("material")->read(r, Json::parse(R"({"floats": {"_Alpha": 0.3}})"), refs);
  EXPECT_FLOAT_EQ(r->sharedMaterial()->alpha(), 0.3f);
  info.FindField("material")->read(r, Json("Materials/GalleryStripes.json"), refs);
  ASSERT_TRUE(r->sharedMaterial());
  EXPECT_TRUE(r->sharedMaterial()->GetTexture("_AlphaTex"));
  // Pointer equality: loading the same path again gives the very material the field holds.
  EXPECT_EQ(r->sharedMaterial(), Material::Load("Materials/GalleryStripes.json"));
}

}  // namespace render_test
