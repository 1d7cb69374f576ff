// Bodies under gravity and forces, and transforms moved by code.
#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {

Rigidbody2D* FreeBody(GameObject* go, Vec2 size = {1, 1}) {
  auto* rb = go->AddComponent<Rigidbody2D>();
  go->AddComponent<BoxCollider2D>()->size(size);
  return rb;
}

// Box2D integrates velocity first: after n steps of h the fall is g h² n(n+1)/2.
float FallAfter(int steps, float g) { return g * 0.02f * 0.02f * steps * (steps + 1) / 2; }

}  // namespace

TEST_F(PhysicsTest, FreeFallFollowsGravityAndItsScale) {
  struct Case {
    Vec2 gravity;
    float gravityScale;
    float expectedFall;  // after 50 steps
  } cases[] = {
      {{0, -9.81f}, 1, FallAfter(50, 9.81f)},
      {{0, -9.81f}, 0, 0},
      {{0, -9.81f}, 2, FallAfter(50, 19.62f)},
      {{0, 0}, 1, 0},
      {{0, 5}, 1, -FallAfter(50, 5)},
  };
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
  float x = 0;
  for (const Case& c : cases) {
    Physics2D::gravity(c.gravity);
    GameObject* go = Object("ball", {x += 10, 100});  // apart from the last case's, not yet gone
    FreeBody(go)->gravityScale(c.gravityScale);
    Steps(50);
    EXPECT_NEAR(100 - go->transform().localPosition.y, c.expectedFall, 1e-3f)
        << "gravity " << c.gravity.y << " scale " << c.gravityScale;
    engine_.world().Destroy(go);
  }
}

TEST_F(PhysicsTest, ForcesAndImpulsesMoveTheBodyByItsMassAlone) {
  Physics2D::gravity({0, 0});
  GameObject* pushed = Object("pushed", {0, 0});
  GameObject* kicked = Object("kicked", {0, 10});
  Rigidbody2D* push = FreeBody(pushed, {3, 3});  // a larger box, the same mass
  Rigidbody2D* kick = FreeBody(kicked);
  push->mass(2);
  kick->mass(2);
  kick->AddForce({10, 0}, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(kick->velocity().x, 5);  // at once
  for (int i = 0; i < 50; ++i) {
    push->AddForce({10, 0});  // a force lasts one step
    Steps(1);
  }
  EXPECT_NEAR(push->velocity().x, 5, 1e-4f);
  EXPECT_NEAR(kicked->transform().localPosition.x, 5, 1e-3f);  // one second at 5
}

TEST_F(PhysicsTest, DragSlowsAndFrozenRotationHolds) {
  Physics2D::gravity({0, 0});
  Rigidbody2D* slowed = FreeBody(Object("slowed", {0, 0}));
  slowed->drag(1);
  slowed->velocity({4, 0});
  Rigidbody2D* spinning = FreeBody(Object("spinning", {5, 0}));
  spinning->angularDrag(0);
  spinning->angularVelocity(90);
  Rigidbody2D* frozen = FreeBody(Object("frozen", {10, 0}));
  frozen->freezeRotation(true);
  frozen->angularVelocity(90);
  Steps(50);
  EXPECT_LT(slowed->velocity().x, 4 * 0.4f);  // about 4 e^-1
  EXPECT_GT(slowed->velocity().x, 4 * 0.3f);
  EXPECT_NEAR(spinning->transform()->localEulerAngles.z, 90, 0.01f);
  EXPECT_FLOAT_EQ(frozen->transform()->localEulerAngles.z, 0);
}

TEST_F(PhysicsTest, KinematicAndUnsimulatedBodiesIgnoreGravity) {
  Rigidbody2D* kinematic = FreeBody(Object("kinematic", {0, 0}));
  kinematic->isKinematic(true);
  kinematic->velocity({1, 0});
  Rigidbody2D* resting = FreeBody(Object("resting", {5, 0}));
  resting->simulated(false);
  Steps(50);
  EXPECT_NEAR(kinematic->transform()->localPosition.x, 1, 1e-4f);
  EXPECT_FLOAT_EQ(kinematic->transform()->localPosition.y, 0);
  EXPECT_EQ(resting->transform()->localPosition, (Vec3{5, 0, 0}));
}

TEST_F(PhysicsTest, DynamicBodyMovedByCodeIsTeleportedAndFallsOn) {
  Ground();
  GameObject* falling = Object("falling", {-5, 30});
  Rigidbody2D* rb = FreeBody(falling);
  GameObject* resting = DynamicBox("resting", {5, 0.5f});
  Steps(60);  // one falls at speed, the other is asleep on the ground
  const float speed = rb->velocity().y;
  falling->transform().localPosition = {-7, 20, 3};
  falling->transform().localEulerAngles.z = 45;
  resting->transform().localPosition = {7, 20, 0};
  Steps(1);
  EXPECT_FLOAT_EQ(rb->position().x, -7);
  EXPECT_LT(rb->velocity().y, speed);  // the teleport kept its speed
  EXPECT_FLOAT_EQ(falling->transform().localPosition.z, 3);
  EXPECT_NEAR(falling->transform().localEulerAngles.z, 45, 1e-3f);
  const float y = resting->transform().localPosition.y;
  EXPECT_LT(y, 20);  // woken where it was put
  EXPECT_GT(y, 19.9f);
}

TEST_F(PhysicsTest, LoneColliderMovedByCodeCarriesItsStaticBody) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 0.5f});
  Steps(60);  // asleep on the ground
  ground->transform().localPosition.y = -3.5f;
  Steps(60);
  EXPECT_NEAR(box->transform().localPosition.y, -2.5f, 0.02f);
  EXPECT_EQ(Log(box).enters, 2);  // landed twice
}

TEST_F(PhysicsTest, ChildColliderMovesWithItsParentsBody) {
  Ground();
  GameObject* body = Object("body", {0, 3});
  body->AddComponent<Rigidbody2D>();
  GameObject* foot = engine_.world().CreateObject("foot", &body->transform());
  foot->transform().localPosition = {0, -1, 0};
  foot->AddComponent<CircleCollider2D>()->radius(0.5f);
  Steps(100);
  // The foot's circle, one below the body, rests on the ground's top at y = 0.
  EXPECT_NEAR(body->transform().localPosition.y, 1.5f, 0.02f);
  EXPECT_EQ(foot->GetComponent<CircleCollider2D>()->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
}
