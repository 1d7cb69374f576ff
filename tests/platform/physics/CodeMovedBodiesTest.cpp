// Bodies that code moves about: one frozen in place that things still touch, colliders
// following their object's scale, and a collider rebuilt between a move and the next step.
#include "PhysicsFixture.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {
constexpr RigidbodyType2D kKinematic = RigidbodyType2D::Kinematic;
}

// A kinematic block moved up by code into a frozen dynamic one, as a planet rises to the
// player: the contact begins, and the frozen body neither falls nor is pushed.
TEST_F(PhysicsTest, AFrozenBodyHearsTheContactButStaysWhereItIs) {
  GameObject* standing = DynamicBox("standing", {0, 1});
  auto* body = standing->GetComponent<Rigidbody2D>();
  body->freezePosition(true);
  body->freezeRotation(true);
  GameObject* rising = Box("rising", {0, -2}, {1, 1}, &kKinematic);
  Steps(10);
  EXPECT_EQ(standing->transform().localPosition, (Vec3{0, 1, 0})) << "gravity does not move it";
  for (int i = 0; i < 20 && !Log(standing).enters; ++i) {
    rising->transform().localPosition.y += 0.2f;
    Steps(1);
  }
  ASSERT_EQ(Log(standing).enters, 1);
  EXPECT_NEAR(rising->transform().localPosition.y, 0, 0.21f) << "touching at once, not later";
  rising->transform().localPosition.y += 0.3f;  // pushes into it
  Steps(5);
  EXPECT_EQ(standing->transform().localPosition, (Vec3{0, 1, 0}));
}

TEST_F(PhysicsTest, ACollidersShapeFollowsItsObjectsScaleSetByCode) {
  GameObject* standing = DynamicBox("standing", {0, 2.5f});
  standing->GetComponent<Rigidbody2D>()->freezePosition(true);
  GameObject* block = Box("block", {0, 0}, {1, 1}, &kKinematic);
  Steps(2);
  EXPECT_EQ(Log(standing).enters, 0);
  block->transform().localScale = {4, 4, 1};  // its top now reaches y = 2
  Steps(2);
  EXPECT_EQ(Log(standing).enters, 1);
}

// A planet jumps to its new start and has its collider switched in the same step: the
// collider goes with the object, not with where the body was.
TEST_F(PhysicsTest, AColliderRebuiltRightAfterAMoveByCodeSitsWhereItsObjectIs) {
  GameObject* standing = DynamicBox("standing", {0, 2});
  standing->GetComponent<Rigidbody2D>()->freezePosition(true);
  GameObject* block = Box("block", {0, -4}, {1, 1}, &kKinematic);
  auto* collider = block->GetComponent<BoxCollider2D>();
  collider->isTrigger(true);
  Steps(2);
  block->transform().localPosition = {0, -1, 0};
  collider->isTrigger(false);
  Steps(3);
  EXPECT_EQ(Log(standing).enters, 0) << "the block's top is 2 units below";
}

// A block swelling under the body pushing it, as a bitten block does: each new scale
// rebuilds its collider, yet the touch goes on as one contact that stays every step.
TEST_F(PhysicsTest, ATouchGoesOnStayingWhileItsColliderIsRebuiltForANewScale) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 0.5f});
  Steps(10);
  ASSERT_EQ(Log(box).enters, 1);
  const int boxStays = Log(box).stays, groundStays = Log(ground).stays;
  for (int i = 1; i <= 8; ++i) {
    ground->transform().localScale = {1 + 0.0125f * i, 1 + 0.0125f * i, 1};
    Steps(1);
  }
  EXPECT_EQ(Log(box).enters, 1);
  EXPECT_EQ(Log(ground).enters, 1);
  EXPECT_EQ(Log(box).stays, boxStays + 8);
  EXPECT_EQ(Log(ground).stays, groundStays + 8);
  // Lifted clear and set down again, it is a new touch.
  box->transform().localPosition = {0, 3, 0};
  Steps(40);
  EXPECT_EQ(Log(box).enters, 2);
}
