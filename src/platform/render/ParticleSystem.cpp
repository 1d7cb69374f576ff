/*
 * Simulates a pool of short-lived particles and turns them into tinted quads. Each Update hands
 * the frame's time to Advance, which ages and moves what is in flight, drops the expired and then,
 * while emitting, calls Emit for due bursts and the steady rate. Draw reads the same pool and
 * changes nothing in it. Play must run before bursts are stepped through, because it sorts them
 * and rewinds the cycle; it leaves live particles alone, so OnEnable clears them first.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {

// A white disc with a soft edge, for effects that name no sprite.
const std::shared_ptr<Texture>& SoftDot() {
  static const std::shared_ptr<Texture> dot = [] {
    constexpr int kSize = 32;
    std::vector<Rgba> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        // Opaque out to two thirds of the radius, then a linear fade: distance 0.9 gives 0.3, and
        // the corners clamp to 0.
        const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 3, 0.0f, 1.0f);
        pixels[y * kSize + x] = {255, 255, 255, static_cast<uint8_t>(std::lround(edge * 255))};
      }
    return Texture::FromPixels(kSize, kSize, std::move(pixels), "particle dot");
  }();
  return dot;
}

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

const std::shared_ptr<Texture>& ParticleSystem::softDot() { return SoftDot(); }

void ParticleBurst::Reflect(ClassBuilder<ParticleBurst>& c) {
  c.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Reflect(ClassBuilder<ParticleSystem>& c) {
  c.Base<Drawable>()
      .Field("sprite", &ParticleSystem::sprite)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("speedVariation", &ParticleSystem::speedVariation)
      .Field("sizeVariation", &ParticleSystem::sizeVariation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop);
}

// Pooled effects are switched off and on again: each activation starts afresh, as the
// first one did, instead of resuming a cycle that ended long ago.
void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  Clear();
  Play();
}

void ParticleSystem::Play() {
  random_.Seed(randomSeed != 0 ? static_cast<uint32_t>(randomSeed)
                               : static_cast<uint32_t>(Random::Global().Range(1, 1 << 30)));
  emitting_ = true;
  elapsed_ = 0;
  emissionDebt_ = 0;
  nextBurst_ = 0;
  // Advance stops at the first burst not yet due, so an unsorted early burst would wait behind a
  // later one.
  std::sort(bursts.begin(), bursts.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Emit(int count) {
  const Transform& t = *transform();
  const Vec3 origin = t.position();
  const Quat rotation = t.rotation();
  // At maxParticles the rest of the request is dropped, not owed to a later frame.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const float angle = random_.Range(-coneAngle, coneAngle) * kDeg2Rad;
    const Vec3 direction = rotation.Rotate({-std::sin(angle), std::cos(angle), 0});
    // The square root spreads starts evenly over the disc's area; a plain random radius would
    // crowd the centre.
    const float spot = random_.Range(0.0f, 6.2831853f), reach = shapeRadius * std::sqrt(random_.Value());
    p.position = origin + rotation.Rotate({std::cos(spot) * reach, std::sin(spot) * reach, 0});
    p.velocity = direction * (startSpeed * (1 - speedVariation * random_.Value()));
    p.size = startSize * (1 - sizeVariation * random_.Value());
    // The floor keeps Draw's division by lifetime away from zero.
    p.lifetime = std::max(1e-3f, startLifetime);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() { Advance(static_cast<float>(Time::deltaTime())); }

void ParticleSystem::Advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Expired particles go before emission, which frees room under maxParticles and keeps age /
  // lifetime below 1 in Draw.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;

  elapsed_ += dt;
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_) Emit(bursts[nextBurst_++].count);
  // The fraction carries over between frames: at rate 10 and dt 0.016 the debt grows by 0.16, so
  // the seventh frame reaches 1.12, emits one and keeps 0.12.
  emissionDebt_ += emissionRate * dt;
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  Emit(due);
  if (elapsed_ >= duration) {
    if (!looping) {
      emitting_ = false;
      return;
    }
    // The overshoot is kept so cycles don't drift: 5.02 with duration 5 becomes 0.02, and bursts
    // at time 0 fire in this same call.
    elapsed_ -= duration;
    nextBurst_ = 0;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_) Emit(bursts[nextBurst_++].count);
  }
}

void ParticleSystem::Draw(const RenderView& view, DrawList& out) {
  if (particles_.empty()) return;
  const Sprite* s = sprite.Get();
  const float alpha = sharedMaterial() ? sharedMaterial()->alpha() : 1;
  // One key, taken from the system's own position, serves all its particles, whatever their own
  // depths.
  const SortKey key = KeyAt(view.WorldToTarget(transform()->position()).z);
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const Vec3 at = view.WorldToTarget(p.position);
    if (view.camera && at.z < view.camera->nearClipPlane) continue;
    // endSize multiplies the particle's own size: size 0.2, endSize 3 at half life gives 0.4
    // units, so half is 20 at 100 pixels per unit.
    const float half = p.size * (1 + (endSize - 1) * t) * view.PixelsPerUnitAt(p.position) * 0.5f;
    const SpriteImage image = s ? s->ImageFor(half * 2, half * 2) : SpriteImage{SoftDot(), {0, 0, 1, 1}};
    Color tint = Lerp(startColor, endColor, t);
    tint.a *= alpha;
    out.AddQuad(image, Rect{at.x - half, at.y - half, half * 2, half * 2}, tint, key);
  }
}

}  // namespace platform
