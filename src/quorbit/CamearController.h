#pragma once
// The rig of three perspective cameras that move and zoom together: it swings up on a
// strike, follows the crack down, homes back while the next planet rises and zooms out
// for large planets. The motion of each state runs every fixed step until a game part
// writes another state.
#include "platform/core/GameObject.h"
#include "quorbit/CamState.h"

namespace platform {
class Camera;
}

namespace Quorbit {

class CamearController : public platform::Component {
 public:
  // Editor references: the cameras whose field of view is driven.
  platform::Ref<platform::Camera> m_RightCam;
  platform::Ref<platform::Camera> m_LeftCam;
  platform::Ref<platform::Camera> m_DetailCam;

  platform::Transform* trans = nullptr;  // the rig's own node
  platform::Vec3 thisPos;                // start position, taken when created
  platform::Vec3 flyPos{0, 1.5f, -6};    // homing target in FlyOne
  platform::Vec3 moveSpeed{0, 8, 0};     // rise speed in the first part of homing
  float mNormSize = 15;                  // resting field of view is mNormSize × 4
  float mTime = 0;                       // time spent in Strike
  CamState camState = CamState::Wait;
  float mGoalSize = 60;                  // zoom target (field of view)

  // The top of the playing screen holds the score and the pause button. The player (up to
  // m_PlayerHeight above its origin) is kept below m_ClearTop, a fraction of the view's half
  // height above its centre: following a deep crack the view widens as far as that needs,
  // and the rig goes no lower than the widest view allows. Without a player, no limit.
  platform::Ref<platform::GameObject> m_Player;
  float m_PlayerHeight = 1.5f;
  float m_ClearTop = 0.62f;

  // The zoom goal for a planet of half-size `planetHeight`: 60 up to 1.5, capped at 101.
  static float GoalSizeFor(float planetHeight);

  void Reset();
  // One fixed step of the current state.
  void Step();

  void Awake() override;
  void FixedUpdate() override;
  static void Reflect(platform::ClassBuilder<CamearController>& c);

 private:
  void Zoom(float speed, float pause);
  // How far above the rig the player's top is, and the rig's distance to it; false without a player.
  bool PlayerAbove(float& above, float& depth) const;
  float LowestForPlayer() const;
  void WidenForPlayer();
};

}  // namespace Quorbit
