#pragma once
// One of the two planet objects. It rises to the player while flying, is struck and split
// segment by segment by the crack routine, leaves fast once cracked, and is prepared again
// below the new current planet.
//
// Children in order: 0 "Left", 1 "Right", 2 "Cusp", 3 "Halo", 4 "Detritus"; children from 5
// on are crack lines and tips added by the crack routine.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace platform

namespace Quorbit {

class PlanetDetail;
struct TearGroup;

class PlanetController : public platform::Component {
 public:
  // Editor references.
  platform::Ref<platform::GameObject> m_LeftChild;
  platform::Ref<platform::GameObject> m_RightChild;
  platform::Ref<platform::GameObject> m_CuspChild;
  platform::Ref<platform::GameObject> m_HaloChild;
  platform::Ref<platform::GameObject> m_DetritusChild;
  platform::Ref<platform::SpriteRenderer> m_RendererLeft;
  platform::Ref<platform::SpriteRenderer> m_RendererRight;
  platform::Ref<platform::BoxCollider2D> m_PlanetCollider;
  platform::Ref<platform::Sprite> StartAlpha;  // uncracked mask for a prepared planet
  platform::Vec3 m_StartPos;

  // Set by code.
  platform::Vec3 moveSpeed;
  platform::Vec3 mEndPos;
  platform::Ref<platform::BoxCollider2D> mPlanetCollider;
  bool mCrack = false;
  platform::Ref<platform::GameObject> mDetail;
  platform::Ref<PlanetDetail> detail;
  platform::Ref<platform::GameObject> mTear;
  platform::Ref<platform::GameObject> t;  // the piece last moved
  platform::Ref<platform::GameObject> c;  // the crack tip on the planet itself

  void planetCrack(bool value) { mCrack = value; }

  void Reset(int32_t pt);
  void PlanetPrepare(float PlanetHeight, platform::Vec3 startPos);
  void DoCreateTear(int32_t tearCount, const TearGroup& tear);
  int32_t TearCount(int32_t tearCount) const;
  void PlanetCrackEvent();
  void Move();
  void ThisPos();
  void AddDetail(float PlanetHeight);
  void Clear();
  void Strike(int32_t tearCount);
  void CreateCusp(int32_t i, platform::Vec3 tearPos, int32_t tearCount);
  float TearSpeed(int32_t tearCount, int32_t realCount, int32_t i) const;

  void Start() override;
  void FixedUpdate() override;
  static void Reflect(platform::ClassBuilder<PlanetController>& c);

 private:
  platform::Routine CreateTear(int32_t tearCount, TearGroup tear);
  platform::Routine Fly();
  void SetMaterials(std::shared_ptr<platform::Sprite> surface, std::shared_ptr<platform::Sprite> mask);
  void InitDetritus();
  void DestroyChildrenFrom(int index);
};

}  // namespace Quorbit
