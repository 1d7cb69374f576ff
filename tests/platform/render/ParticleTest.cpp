// Particles: bursts and emission, lifetimes, and repeatable randomness.
#include "RenderFixture.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ParticleSystem.h"

namespace render_test {

class ParticleTest : public RenderTest {
 protected:
  ParticleSystem* AddSystem() {
    auto* p = world().CreateObject("Effect")->AddComponent<ParticleSystem>();
    p->looping = false;
    p->duration = 1;
    p->startLifetime = 0.5f;
    p->emissionRate = 0;
    p->bursts = {{0, 12}};
    p->randomSeed = 7;
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60);
  }
};

TEST_F(ParticleTest, BurstLivesItsLifetimeThenTheSystemStops) {
  ParticleSystem* p = AddSystem();
  Frames(1);
  EXPECT_EQ(p->particleCount(), 12);
  EXPECT_TRUE(p->isPlaying());
  Frames(60);  // past the lifetime and the duration
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  Frames(1);
  EXPECT_EQ(p->particleCount(), 12);
}

TEST_F(ParticleTest, ContinuousEmissionFollowsTheRateAndStopHaltsIt) {
  ParticleSystem* p = AddSystem();
  p->bursts.clear();
  p->emissionRate = 60;
  p->startLifetime = 10;
  p->duration = 10;
  p->Play();
  Frames(30);
  EXPECT_NEAR(p->particleCount(), 30, 1);
  p->Stop();
  Frames(30);
  EXPECT_NEAR(p->particleCount(), 30, 1);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying());  // the particles in flight still count
}

TEST_F(ParticleTest, SameSeedDrawsTheSameFrame) {
  AddCamera();
  auto run = [&] {
    ParticleSystem* p = AddSystem();
    p->startSpeed = 3;
    p->coneAngle = 180;
    p->Play();
    Frames(10);
    auto frame = Draw();
    world().Destroy(p->gameObject());
    Frames(1);
    return frame;
  };
  const auto first = run(), second = run();
  EXPECT_EQ(first->pixels(), second->pixels());
  int lit = 0;
  for (const Rgba& px : first->pixels()) lit += px.r > 0;
  EXPECT_GT(lit, 0);
}

// A pooled effect is switched off when it has finished and on again for the next use.
TEST_F(ParticleTest, ActivatingTheObjectAgainReplaysFromEmpty) {
  ParticleSystem* p = AddSystem();
  Frames(61);
  EXPECT_FALSE(p->isPlaying());  // done, as the pool sees it
  p->gameObject()->SetActive(false);
  p->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 12);
  p->Stop();
  p->playOnAwake = false;
  p->gameObject()->SetActive(false);
  p->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FALSE(p->isEmitting());
}

// A window's renderer uploads the soft dot when it opens: a burst then draws that very
// picture and uploads nothing.
TEST_F(ParticleTest, ABurstDrawsTheSoftDotAWindowUploadsAhead) {
  AddCamera();
  RenderDevice::SetUploadsAhead(true);
  RenderDevice::UploadAhead(ParticleSystem::softDot());
  RenderDevice::SetUploadsAhead(false);
  RenderDevice& device = renderer_->target()->device();
  device.UploadAheadPictures();
  EXPECT_EQ(device.uploadedCount(), 1u);
  ParticleSystem* p = AddSystem();
  const uint64_t before = RenderDevice::uploadsMade();
  Frames(2);
  ASSERT_TRUE(p->isPlaying());
  Draw();
  EXPECT_EQ(RenderDevice::uploadsMade(), before) << "the burst drew the dot uploaded ahead";
}

}  // namespace render_test
