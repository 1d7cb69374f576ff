/*
 * Destroys its object once the particle system on it is missing or done, so the effect must be
 * playing before this is added.
 */
#include "snake/BurstLife.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"

namespace Snake {

void BurstLife::Update() {
  const auto* effect = GetComponent<platform::ParticleSystem>();
  if (!effect || !effect->isPlaying()) platform::Engine::Current().world().Destroy(gameObject());
}

}  // namespace Snake
