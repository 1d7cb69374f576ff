// The alpha mask and the fade, read back from known pixels of an off-screen frame.
#include "RenderFixture.h"
#include "platform/render/Material.h"

namespace render_test {

class MaterialTest : public RenderTest {
 protected:
  // Opaque on the left half, clear on the right.
  static std::shared_ptr<Texture> HalfMask() {
    std::vector<Rgba> pixels(8 * 8);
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
  EXPECT_EQ(frame->GetPixel(5, 20), kWhite);
  EXPECT_EQ(frame->GetPixel(34, 20), kBlack);
}

TEST_F(MaterialTest, FadeMultipliesTheColourAlpha) {
  AddCamera();
  auto material = std::make_shared<Material>("fade");
  material->SetFloat("_Alpha", 0.5f);
  SpriteRenderer* r = AddSquare(kWhite);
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
  EXPECT_FLOAT_EQ(a->sharedMaterial()->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->alpha(), 1.0f);
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_EQ(&a->material(), &a->material());  // one instance, not one per call
}

TEST_F(MaterialTest, SceneDataNamesMaterialAssetsOrInlineOnes) {
  const ClassInfo& info = ClassOf<SpriteRenderer>();
  SpriteRenderer* r = AddSquare(kWhite);
  struct NoRefs : RefReader {
    GameObject* Object(const Json&) override { return nullptr; }
  } refs;
  info.FindField("material")->read(r, Json::parse(R"({"floats": {"_Alpha": 0.3}})"), refs);
  EXPECT_FLOAT_EQ(r->sharedMaterial()->alpha(), 0.3f);
  info.FindField("material")->read(r, Json("Materials/GalleryStripes.json"), refs);
  ASSERT_TRUE(r->sharedMaterial());
  EXPECT_TRUE(r->sharedMaterial()->GetTexture("_AlphaTex"));
  EXPECT_EQ(r->sharedMaterial(), Material::Load("Materials/GalleryStripes.json"));
}

}  // namespace render_test
