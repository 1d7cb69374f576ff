#pragma once
// One debris piece of a planet: at rest and invisible until its band is activated, then it
// flies off, spins and fades out in 4 s. Pieces are never destroyed; the next Init puts
// them back at rest with new random values.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace Quorbit {

class Detritus : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Sprite>> m_textures;
  float m_Size = 1;

  int32_t mPosNum = 0;  // band: 0 upper, 1 middle, 2 lower
  platform::Ref<platform::SpriteRenderer> mSprite;
  platform::Vec3 mPosition;
  platform::Vec3 mMoveDirection;
  float mSpeed = 0;
  float mRotateSpeed = 0;  // degrees per frame
  bool mActiv = false;

  platform::Vec3 Position() const { return mPosition; }

  void Init();
  void UpActiv(float DetritusSize);
  void MiddleActiv(float DetritusSize);
  void DownActiv(float DetritusSize);

  // The size factor for a planet cracked in `segments` pieces (or twice its half-size).
  static float SizeFor(float segments);

  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<Detritus>& c);

 private:
  void Activate(float DetritusSize);
};

}  // namespace Quorbit
