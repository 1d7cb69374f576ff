#pragma once
// The play's backdrop: background images that cross-fade one step along a ping-pong order
// whenever GameMgr asks (BackGroundChange), and the rising stars spawned while a game runs,
// up to m_MaxStars.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "quorbit/SpawnedStars.h"

namespace platform {
class SpriteRenderer;
}

namespace Quorbit {

class StarController;

class backgroundController : public platform::Component {
 public:
  // Editor references. Each image gets its own copy of m_Backgroundmat, faded by "_Alpha".
  std::vector<platform::Ref<platform::SpriteRenderer>> m_BackgroundSprite;
  std::shared_ptr<platform::Material> m_Backgroundmat;
  platform::Ref<platform::GameObject> m_SterParent;
  platform::Ref<StarController> m_Star;

  float mTime = 0;  // until the next star
  int32_t a = 0;    // the image shown
  int32_t b = 0;    // the image fading in next
  int32_t c = 1;    // +1 or −1: the ping-pong direction
  int32_t m_MaxStars = 80;  // enough to fill the sky during play

  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<backgroundController>& c);
  // Has the star's picture rasterised at the largest size play draws it (its largest size,
  // the pulse at its peak, through the narrowest of the cameras that show it), so no star
  // is rasterised or uploaded again mid-play. The view is narrowest while the scene loads.
  void PrepareStars() const;
  // Every image goes to the GPU with the scene's pictures: the one a fade shows next would
  // otherwise be uploaded in play, at the fade.
  void PrepareImages() const;

 private:
  void SpawnStars(float dt);
  void FadeToNext(float dt);
  static void ShowAsNext(platform::SpriteRenderer& r);
  static void SetAlpha(platform::SpriteRenderer& r, float alpha);
  SpawnedStars mStars;
};

}  // namespace Quorbit
