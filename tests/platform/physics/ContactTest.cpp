// Contact notifications: when they come, to whom, and what they carry.
#include <algorithm>
#include <stdexcept>

#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

using namespace platform;
using physics_testing::ContactLog;
using physics_testing::PhysicsTest;

namespace {

constexpr RigidbodyType2D kKinematic = RigidbodyType2D::Kinematic;

class Thrower : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
};

class Remover : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D& c) override { c.gameObject->SetActive(false); }
};

float Y(GameObject* go) { return go->transform().localPosition.y; }

}  // namespace

TEST_F(PhysicsTest, LandingBeginsOnceOnBothSidesThenStaysEveryStep) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 2});
  Steps(40);  // about 0.55 s of fall, then resting
  ASSERT_EQ(Log(box).enters, 1);
  EXPECT_EQ(Log(ground).enters, 1);
  EXPECT_EQ(Log(box).triggers, 0);

  const Collision2D& seen = Log(box).lastEnter;
  EXPECT_EQ(seen.gameObject.Get(), ground);
  EXPECT_EQ(seen.collider.Get(), ground->GetComponent<BoxCollider2D>());
  EXPECT_EQ(seen.otherCollider.Get(), box->GetComponent<BoxCollider2D>());
  EXPECT_EQ(seen.rigidbody.Get(), nullptr);  // the ground is a lone collider
  EXPECT_GT(seen.relativeVelocity.y, 3.0f);  // the ground comes up at the falling box
  ASSERT_EQ(seen.contacts.size(), 2u);       // a face on a face
  for (const ContactPoint2D& p : seen.contacts) {
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);  // world space: the ground's top
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);
  }
  EXPECT_EQ(Log(ground).lastEnter.rigidbody.Get(), box->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(Log(ground).lastEnter.contacts.at(0).normal.y, -1.0f, 1e-4f);

  // Staying starts with the step after the one that began the contact.
  EXPECT_EQ(Log(box).firstStayFrame, Log(box).firstEnterFrame + 1);
  // Resting (and, after half a second, asleep): one stay per step on each side.
  const int boxStays = Log(box).stays, groundStays = Log(ground).stays;
  Steps(60);
  EXPECT_EQ(Log(box).stays, boxStays + 60);
  EXPECT_EQ(Log(ground).stays, groundStays + 60);
  EXPECT_EQ(Log(box).enters, 1);
  EXPECT_NEAR(Y(box), 0.5f, 0.02f);
  EXPECT_NEAR(Log(box).lastStay.contacts.at(0).point.y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, TriggerIsEnteredByBothSidesAndLetsTheBodyThrough) {
  GameObject* ground = Ground();
  ground->GetComponent<BoxCollider2D>()->isTrigger(true);
  GameObject* box = DynamicBox("box", {0, 2});
  Steps(60);
  EXPECT_LT(Y(box), -2.0f);
  EXPECT_EQ(Log(box).triggers, 1);
  EXPECT_EQ(Log(box).triggeredBy, "ground");
  EXPECT_EQ(Log(ground).triggers, 1);
  EXPECT_EQ(Log(ground).triggeredBy, "box");
  EXPECT_EQ(Log(box).enters + Log(box).stays + Log(ground).enters + Log(ground).stays, 0);
}

TEST_F(PhysicsTest, SolidTurnedTriggerAtRunTimeLetsARestingBodyFallThrough) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 0.5f});
  Steps(60);
  ASSERT_NEAR(Y(box), 0.5f, 0.02f);
  ground->GetComponent<BoxCollider2D>()->isTrigger(true);
  const int stays = Log(box).stays;
  Steps(60);
  EXPECT_LT(Y(box), -1.0f);
  EXPECT_EQ(Log(box).triggers, 1);  // a new kind of contact
  EXPECT_EQ(Log(box).stays, stays);
}

// Ignoring a pair works before they meet and while they rest on each other.
class IgnoreCollisionTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IgnoreCollisionTest, IgnoredPairPassesThroughAndHearsNothing) {
  const bool whileResting = GetParam();
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, whileResting ? 0.5f : 2.0f});
  Collider2D* a = box->GetComponent<BoxCollider2D>();
  Collider2D* b = ground->GetComponent<BoxCollider2D>();
  if (whileResting) Steps(30);
  Physics2D::IgnoreCollision(a, b);
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(b, a));
  const int heard = Log(box).enters + Log(box).stays + Log(ground).enters + Log(ground).stays;
  Steps(60);
  EXPECT_LT(Y(box), -1.0f);
  EXPECT_EQ(Log(box).enters + Log(box).stays + Log(ground).enters + Log(ground).stays, heard);
  EXPECT_EQ(Log(box).triggers + Log(ground).triggers, 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndWhileTouching, IgnoreCollisionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WhileResting" : "BeforeTheyMeet"; });

TEST_F(PhysicsTest, IgnoringCanBeUndone) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 2});
  Physics2D::IgnoreCollision(box->GetComponent<BoxCollider2D>(), ground->GetComponent<BoxCollider2D>());
  Physics2D::IgnoreCollision(box->GetComponent<BoxCollider2D>(), ground->GetComponent<BoxCollider2D>(), false);
  Steps(60);
  EXPECT_NEAR(Y(box), 0.5f, 0.02f);
  EXPECT_EQ(Log(box).enters, 1);
}

TEST_F(PhysicsTest, KinematicBodyMovedByCodeIntoARestingBodyBeginsOnce) {
  Ground();
  GameObject* box = DynamicBox("box", {0, 0.5f});
  GameObject* pusher = Box("pusher", {-3, 0.5f}, {1, 1}, &kKinematic);
  Steps(60);  // the box rests and falls asleep
  ASSERT_EQ(Log(box).enters, 1);  // the ground

  for (int i = 0; i < 60; ++i) {
    // Walks right 0.05 per step and then stays, pressing 0.3 into the box's start.
    float& x = pusher->transform().localPosition.x;
    x = std::min(x + 0.05f, -0.7f);
    Steps(1);
  }
  EXPECT_EQ(Log(pusher).enters, 1);
  EXPECT_EQ(Log(pusher).lastEnter.gameObject.Get(), box);
  EXPECT_EQ(Log(box).enters, 2);
  EXPECT_EQ(Log(box).lastEnter.gameObject.Get(), pusher);
  EXPECT_GT(Log(pusher).stays, 0);
  EXPECT_FLOAT_EQ(pusher->transform().localPosition.x, -0.7f);  // it follows its transform only
  EXPECT_GT(box->transform().localPosition.x, 0.2f);            // and shoves the box aside
}

TEST_F(PhysicsTest, HandlersThatThrowAreLoggedAndTheOthersStillHear) {
  Ground();
  GameObject* box = DynamicBox("box", {0, 2});
  box->AddComponent<Thrower>();
  auto* late = box->AddComponent<ContactLog>();
  auto* off = box->AddComponent<ContactLog>();
  off->enabled(false);
  Steps(40);
  EXPECT_EQ(Log(box).enters, 1);
  EXPECT_EQ(late->enters, 1);
  EXPECT_EQ(off->enters + off->stays, 0);  // only live components hear
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "OnCollisionEnter2D): boom"));
}

TEST_F(PhysicsTest, HandlerDeactivatingTheOtherSideStopsItsNotification) {
  // Whichever side hears first switches the other off, fixture and all: the other side
  // must then hear nothing, and nothing may touch the removed fixture.
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 2});
  ground->AddComponent<Remover>();
  box->AddComponent<Remover>();
  Steps(40);
  EXPECT_EQ(Log(box).enters + Log(ground).enters, 1);
  EXPECT_FALSE(box->activeSelf() && ground->activeSelf());
}
