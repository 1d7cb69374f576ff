#pragma once
// Simple particle effects: tinted sprites (or soft dots) emitted in bursts and
// continuously from the object's position into a cone around its +y, moving in world
// space and fading from startColor to endColor over their lifetime.
//
// Each system draws its randomness from its own generator, seeded from the engine's
// Random when it starts playing (or from `randomSeed`), so a seeded run repeats exactly.
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/time/Random.h"

namespace platform {

struct ParticleBurst {
  float time = 0;  // seconds after Play
  int count = 10;
  static void Reflect(ClassBuilder<ParticleBurst>& c);
};

class ParticleSystem : public Drawable {
 public:
  // The white soft-edged disc effects that name no sprite draw (a window's renderer hands it
  // on for upload when it opens, so no first burst uploads it).
  static const std::shared_ptr<Texture>& softDot();

  Ref<Sprite> sprite;  // none: a soft round dot
  bool playOnAwake = true;  // also replays, from empty, whenever the object is activated again
  bool looping = true;
  float duration = 5;       // seconds of one emission cycle
  float startLifetime = 1;  // seconds
  float startSpeed = 2;     // units per second
  float startSize = 0.2f;   // units
  float endSize = 1;        // size multiplier reached at the end of life
  float speedVariation = 0.3f;  // 0..1: speeds spread down to (1 - v) * startSpeed
  float sizeVariation = 0.3f;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  float emissionRate = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  float coneAngle = 30;     // degrees either side of +y; 180 emits all around
  float shapeRadius = 0;    // units: particles start anywhere within this circle
  float gravity = 0;        // units per second² pulled down
  int maxParticles = 500;
  int randomSeed = 0;       // 0: drawn from the engine's Random on Play

  void Play();
  // Stops emitting; the particles in flight live out their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // True from Play until emission has ended and the last particle has died.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void Update() override;
  void Draw(const RenderView& view, DrawList& out) override;
  static void Reflect(ClassBuilder<ParticleSystem>& c);

 private:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1, size = 1;
  };
  void Advance(float dt);

  std::vector<Particle> particles_;
  Random random_;
  bool emitting_ = false;
  float elapsed_ = 0;         // within the current cycle
  float emissionDebt_ = 0;    // fractional particles owed by the rate
  size_t nextBurst_ = 0;
};

}  // namespace platform
