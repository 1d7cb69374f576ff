// Sprite assets: loaded once by name, SVGs rasterised once at the largest size drawn.
#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "RenderFixture.h"
#include "platform/core/BackgroundWork.h"

namespace render_test {

using SpriteTest = RenderTest;

TEST_F(SpriteTest, SvgIsRasterisedOnceAtTheLargestSizeDrawn) {
  const auto file = dir_ / "badge.svg";
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="25">)"
                         R"(<rect width="50" height="25" fill="#ff0000"/></svg>)";
  auto sprite = Sprite::Load(file.string());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(Sprite::Load(file.string()), sprite);
  EXPECT_EQ(sprite->rect(), (Rect{0, 0, 50, 25}));

  const int before = Sprite::svgRasterizations();
  const SpriteImage big = sprite->ImageFor(192, 96);
  EXPECT_EQ(sprite->ImageFor(192, 96).texture, big.texture);
  EXPECT_EQ(Sprite::svgRasterizations(), before + 1);
  EXPECT_EQ(big.texture->width(), 192);
  EXPECT_EQ(big.texture->height(), 96);
  EXPECT_EQ(big.texture->GetPixel(96, 48), (Rgba{255, 0, 0, 255}));
  // A size a few pixels off shares the step; a much larger one is rasterised anew.
  EXPECT_EQ(sprite->ImageFor(189, 95).texture, big.texture);
  const SpriteImage bigger = sprite->ImageFor(600, 300);
  EXPECT_NE(bigger.texture, big.texture);
  EXPECT_EQ(Sprite::svgRasterizations(), before + 2);
  // Only the largest is kept, and smaller sizes are drawn from it.
  EXPECT_EQ(sprite->ImageFor(192, 96).texture, bigger.texture);
  EXPECT_EQ(Sprite::svgRasterizations(), before + 2);
}

TEST_F(SpriteTest, APreparedSvgIsRasterisedOnAWorkerAndAGrowingOneKeepsDrawingInAWindow) {
  auto sprite = Sprite::FromBytes("badge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                           R"(<rect width="40" height="20" fill="#00ff00"/></svg>)", true);
  ASSERT_TRUE(sprite);
  Sprite::PrepareNew(2);  // the screen twice the art's reference
  std::vector<std::shared_ptr<Texture>> adopted;
  for (int i = 0; i < 500 && adopted.empty(); ++i) {
    Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
    if (adopted.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(adopted.size(), 1u);
  EXPECT_EQ(adopted[0]->width(), 80);
  EXPECT_EQ(sprite->ImageFor(60, 30).texture, adopted[0]);

  // In a window a sprite drawn larger keeps its picture this frame; a sharper one follows.
  Sprite::SetWaitForSharp(false);
  EXPECT_EQ(sprite->ImageFor(400, 200).texture, adopted[0]);
  Sprite::SetWaitForSharp(true);
  EXPECT_GE(sprite->ImageFor(400, 200).texture->width(), 400);
}

// A window's frame does not wait for a first picture still queued behind the workers: it
// makes a small one itself while it has time, and otherwise shows nothing and says so.
TEST_F(SpriteTest, AFirstDrawThatMayNotWaitMakesAQueuedPictureWhileItHasTimeThenMissesIt) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<void>> busy;
  for (int i = 0; i < 2; ++i) busy.push_back(BackgroundWork::Run([released] { released.wait(); }));
  const auto make = [](const char* name) {
    return Sprite::FromBytes(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                   R"(<rect width="40" height="20" fill="#0000ff"/></svg>)", true);
  };
  auto late = make("late badge"), soon = make("soon badge"), large = make("large badge");
  ASSERT_TRUE(late && soon && large);
  large->UseAsMask();  // prepared by hand below
  Sprite::PrepareNew(1);  // queued behind the busy workers
  large->Prepare(1200);

  const int missed = Sprite::firstDrawsMissed(), rasterised = Sprite::svgRasterizations();
  RenderDevice::SetUploadsAhead(true);
  const size_t waiting = RenderDevice::aheadWaiting();
  Sprite::SetFirstDrawWaits(false);
  EXPECT_FALSE(large->ImageFor(1200, 600).texture) << "too large to make in a frame's few milliseconds";
  const SpriteImage made = soon->ImageFor(40, 20);
  ASSERT_TRUE(made.texture) << "made here, the frame having time";
  RenderDevice::SetUploadsAhead(false);
  // The frame may not be drawn: the picture still goes up before it is next drawn.
  EXPECT_EQ(RenderDevice::aheadWaiting(), waiting + 1);
  EXPECT_EQ(made.texture->GetPixel(20, 10), (Rgba{0, 0, 255, 255}));
  std::this_thread::sleep_for(std::chrono::milliseconds(8));  // the frame's time is spent
  EXPECT_FALSE(late->ImageFor(40, 20).texture);
  Sprite::SetFirstDrawWaits(true);
  EXPECT_EQ(Sprite::firstDrawsMissed(), missed + 2);
  EXPECT_EQ(Sprite::svgRasterizations(), rasterised + 1);

  release.set_value();
  for (auto& job : busy) job.wait();
  EXPECT_TRUE(late->ImageFor(40, 20).texture) << "a frame that waits has it";
  EXPECT_EQ(Sprite::firstDrawsMissed(), missed + 2);
}

TEST_F(SpriteTest, AMaskIsNotPreparedAtItsOwnSizeButIsHandedOnWhenAskedFor) {
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)";
  auto drawn = Sprite::FromBytes("drawn", svg, true);
  auto mask = Sprite::FromBytes("mask", svg, true);
  mask->UseAsMask();
  Sprite::PrepareNew(1);
  EXPECT_FALSE(mask->raster());
  mask->Prepare(64);  // asked for by name (a device cuts with it), it is made and uploaded
  std::vector<std::shared_ptr<Texture>> adopted;
  for (int i = 0; i < 500 && !(drawn->raster() && mask->raster()); ++i) {
    Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(mask->raster());
  std::sort(adopted.begin(), adopted.end());
  std::vector<std::shared_ptr<Texture>> both{drawn->raster(), mask->raster()};
  std::sort(both.begin(), both.end());
  EXPECT_EQ(adopted, both);
  EXPECT_EQ(mask->raster()->width(), 64);
}

TEST_F(SpriteTest, PngLoadsFromTheAssetsFolder) {
  auto sprite = Sprite::Load("Art/Gallery/starfield.png");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->isVector());
  EXPECT_GT(sprite->rect().width, 0);
  EXPECT_EQ(sprite->Image().texture->GetPixel(0, 0).a, 255);
}

// A large PNG takes tens of milliseconds to decode, so a worker does it: the size is read
// from the header at load, and a window's first draw misses the pixels while they are on
// their way.
TEST_F(SpriteTest, APngIsDecodedOnAWorkerWithItsSizeFromTheHeader) {
  const std::string bytes = *Files::ReadAll(Files::AssetsPath() / "Art/Gallery/starfield.png");
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<void>> busy;
  for (int i = 0; i < 2; ++i) busy.push_back(BackgroundWork::Run([released] { released.wait(); }));
  auto sprite = Sprite::FromBytes("stars", bytes, false);
  ASSERT_TRUE(sprite);
  const Rect size = sprite->rect();
  EXPECT_EQ(sprite->preparedWidth(), int(size.width));

  const int missed = Sprite::firstDrawsMissed();
  Sprite::SetFirstDrawWaits(false);
  EXPECT_FALSE(sprite->Image().texture);
  Sprite::SetFirstDrawWaits(true);
  EXPECT_EQ(Sprite::firstDrawsMissed(), missed + 1);
  sprite->Prepare(size.width);
  std::vector<std::shared_ptr<Texture>> adopted;
  Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
  EXPECT_TRUE(adopted.empty()) << "handed on for upload once decoded, not before";

  release.set_value();
  for (auto& job : busy) job.wait();
  const SpriteImage image = sprite->Image();  // a frame that waits has it
  ASSERT_TRUE(image.texture);
  EXPECT_EQ((Rect{0, 0, float(image.texture->width()), float(image.texture->height())}), size);
  EXPECT_EQ(image.texture->GetPixel(0, 0).a, 255);
  Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
  EXPECT_EQ(adopted, std::vector<std::shared_ptr<Texture>>{image.texture});
}

// Bytes that are no PNG are refused at load as before; a PNG cut short after its header is
// only found out by the decoder, and is reported when first drawn.
TEST_F(SpriteTest, APngThatDoesNotDecodeIsRefusedAtLoadOrReportedWhenDrawn) {
  const std::string bytes = *Files::ReadAll(Files::AssetsPath() / "Art/Gallery/starfield.png");
  EXPECT_FALSE(Sprite::FromBytes("not a png", "GIF89a" + bytes.substr(6), false));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot read picture not a png"));
  auto cut = Sprite::FromBytes("cut short", bytes.substr(0, 40), false);
  ASSERT_TRUE(cut);
  EXPECT_FALSE(cut->Image().texture);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot read picture cut short"));
  EXPECT_EQ(cut->preparedWidth(), 0);
}

TEST_F(SpriteTest, APngAskedToPrepareIsHandedOnForUploadOnce) {
  auto sprite = Sprite::Load("Art/Gallery/starfield.png");
  ASSERT_TRUE(sprite);
  sprite->Prepare(sprite->rect().width);
  const SpriteImage image = sprite->Image();  // decoded by now
  std::vector<std::shared_ptr<Texture>> adopted;
  Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
  Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
  EXPECT_EQ(adopted, std::vector<std::shared_ptr<Texture>>{image.texture});
}

TEST_F(SpriteTest, MissingPictureIsReportedNotFatal) {
  EXPECT_FALSE(Sprite::Load("Art/none.svg"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Art/none.svg"));
}

TEST_F(SpriteTest, FlipMirrorsAroundThePivot) {
  AddCamera();
  // Red on the left half, green on the right.
  std::vector<Rgba> pixels(10 * 10);
  for (int i = 0; i < 100; ++i) pixels[i] = i % 10 < 5 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
  keep_.push_back(Sprite::Create(Texture::FromPixels(10, 10, std::move(pixels)), {0, 0, 10, 10}, {0.5f, 0.5f}, 2.5f));
  auto* r = world().CreateObject("Flipped")->AddComponent<SpriteRenderer>();
  r->sprite = Ref<Sprite>(keep_.back());
  EXPECT_EQ(Draw()->GetPixel(5, 20), (Rgba{255, 0, 0, 255}));
  r->flipX = true;
  EXPECT_EQ(Draw()->GetPixel(5, 20), (Rgba{0, 255, 0, 255}));
}

// What a game measures its sprites by: the quad as drawn, its object's and parents' scale
// and turn included.
TEST_F(SpriteTest, BoundsFollowScaleRotationAndParents) {
  SpriteRenderer* r = AddSquare({255, 0, 0, 255}, {1, 2, 0}, 4);
  auto near = [](Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; };
  EXPECT_TRUE(near(r->bounds().size(), {4, 4, 0}));
  r->transform()->localScale = {0.5f, 2, 1};
  EXPECT_TRUE(near(r->bounds().size(), {2, 8, 0}));
  EXPECT_TRUE(near(r->bounds().center(), {1, 2, 0}));
  r->transform()->localEulerAngles = {0, 0, 90};
  EXPECT_TRUE(near(r->bounds().size(), {8, 2, 0}));
  GameObject* parent = world().CreateObject("Parent");
  parent->transform().localScale = {3, 3, 1};
  r->transform()->SetParent(&parent->transform(), false);
  EXPECT_TRUE(near(r->bounds().size(), {24, 6, 0}));
  EXPECT_TRUE(near(r->bounds().center(), {3, 6, 0}));
  r->sprite = {};
  EXPECT_TRUE(near(r->bounds().size(), {0, 0, 0}));
}

}  // namespace render_test
