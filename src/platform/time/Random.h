#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The engine's seedable generator. std::mt19937's output is fixed by the
// standard, but the std distributions are not, so ranges are mapped with our
// own integer and IEEE float steps: a seed replays the same run on every
// platform and standard library.
class Random {
 public:
  static constexpr uint32_t DefaultSeed = 5489;  // std::mt19937's own default

  explicit Random(uint32_t seed = DefaultSeed) : engine_(seed) {}

  // The process-wide generator game code shares. Not thread-safe: use it
  // from the game thread only.
  static Random& Global();

  void Seed(uint32_t seed) { engine_.seed(seed); }

  // Uniform in [minInclusive, maxExclusive), without modulo bias. Returns
  // minInclusive and draws nothing when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; both ends can come out exactly.
  // Same convention: returns minInclusive, drawing nothing, unless
  // maxInclusive > minInclusive. Bounds are expected to be finite.
  float Range(float minInclusive, float maxInclusive);
  // One of 2^24 evenly spaced values from 0 to 1, both included.
  float Value();

 private:
  uint32_t Next() { return static_cast<uint32_t>(engine_()); }

  std::mt19937 engine_;
};

}  // namespace platform
