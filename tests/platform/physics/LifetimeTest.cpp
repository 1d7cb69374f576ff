// Bodies and fixtures come and go with their objects and components, and from data.
#include "PhysicsFixture.h"
#include "platform/scene/ObjectData.h"

using namespace platform;
using physics_testing::PhysicsTest;

TEST_F(PhysicsTest, DestroyingOrDeactivatingRemovesBodies) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 3});
  EXPECT_EQ(physics().bodyCount(), 2);
  box->SetActive(false);
  EXPECT_EQ(physics().bodyCount(), 1);
  box->SetActive(true);  // back, at rest where its transform is
  EXPECT_EQ(physics().bodyCount(), 2);
  engine_.world().Destroy(ground);
  Steps(1);  // destruction waits for the end of the frame
  EXPECT_EQ(physics().bodyCount(), 1);
  Steps(100);
  EXPECT_LT(box->transform().localPosition.y, -5);  // nothing left to land on
}

TEST_F(PhysicsTest, DisabledColliderStopsColliding) {
  GameObject* ground = Ground();
  GameObject* box = DynamicBox("box", {0, 0.5f});
  Steps(30);
  ground->GetComponent<BoxCollider2D>()->enabled(false);
  EXPECT_EQ(physics().bodyCount(), 1);
  Steps(60);
  EXPECT_LT(box->transform().localPosition.y, -1);
  EXPECT_EQ(Log(box).enters, 1);
}

TEST_F(PhysicsTest, ColliderWithoutItsBodyFallsBackToStatic) {
  GameObject* box = DynamicBox("box", {0, 3});
  auto* collider = box->GetComponent<BoxCollider2D>();
  EXPECT_NE(collider->attachedRigidbody(), nullptr);
  box->GetComponent<Rigidbody2D>()->enabled(false);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_EQ(physics().bodyCount(), 1);  // the collider's own static body
  Steps(20);
  EXPECT_FLOAT_EQ(box->transform().localPosition.y, 3);
}

TEST_F(PhysicsTest, FieldsAreReadFromData) {
  RegisterComponent<Rigidbody2D>("Rigidbody2D");
  RegisterComponent<BoxCollider2D>("BoxCollider2D");
  RegisterComponent<CircleCollider2D>("CircleCollider2D");
  const Json prefab = Json::parse(R"({"name": "Crate", "position": [0, 4, 0], "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5,
                                         "freezeRotation": true}},
      {"type": "BoxCollider2D", "fields": {"size": [2, 1], "offset": [0, 0.5], "isTrigger": true}},
      {"type": "CircleCollider2D", "enabled": false, "fields": {"radius": 0.25}}]})");
  GameObject* crate = InstantiatePrefab(engine_.world(), prefab, nullptr, "test");
  auto* rb = crate->GetComponent<Rigidbody2D>();
  auto* box = crate->GetComponent<BoxCollider2D>();
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_TRUE(rb->freezeRotation());
  EXPECT_EQ(box->size(), (Vec2{2, 1}));
  EXPECT_EQ(box->offset(), (Vec2{0, 0.5f}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FLOAT_EQ(crate->GetComponent<CircleCollider2D>()->radius(), 0.25f);
  EXPECT_FALSE(crate->GetComponent<CircleCollider2D>()->enabled());

  const Json bad = Json::parse(R"({"name": "Odd", "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}}]})");
  InstantiatePrefab(engine_.world(), bad, nullptr, "test");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "bodyType must be"));
}

// An object grown from scale 0 (the knife game's intro) has no fixture, which Box2D could
// not take, until it is big enough to touch something; then it touches like any other.
TEST_F(PhysicsTest, ColliderOfNoSizeHasNoFixtureUntilItGrows) {
  constexpr auto kDynamic = RigidbodyType2D::Dynamic;
  GameObject* knife = Box("knife", {0, 0}, {1, 1}, &kDynamic);
  knife->GetComponent<Rigidbody2D>()->gravityScale(0);
  knife->GetComponent<BoxCollider2D>()->isTrigger(true);
  GameObject* small = Box("small", {0, 0}, {1, 1}, nullptr);
  auto* circle = small->AddComponent<CircleCollider2D>();
  small->GetComponent<BoxCollider2D>()->size({0, 1});
  EXPECT_FALSE(small->GetComponent<BoxCollider2D>()->hasFixture());  // zero width alone is enough
  small->transform().localScale = {0, 0, 1};
  Steps(1);
  EXPECT_FALSE(circle->hasFixture());
  EXPECT_EQ(Log(knife).triggers, 0);

  small->GetComponent<BoxCollider2D>()->size({1, 1});
  Steps(1);
  EXPECT_FALSE(small->GetComponent<BoxCollider2D>()->hasFixture());  // still scaled to nothing
  small->transform().localScale = {0.5f, 0.5f, 1};
  Steps(2);
  EXPECT_TRUE(circle->hasFixture());
  EXPECT_TRUE(small->GetComponent<BoxCollider2D>()->hasFixture());
  EXPECT_GE(Log(knife).triggers, 1);
  engine_.world().Destroy(small);  // a waiting collider leaves no dangling entry behind
  Steps(2);
}

TEST_F(PhysicsTest, ShrunkToNothingAndDestroyedWhileWaiting) {
  GameObject* box = Box("box", {0, 0}, {1, 1}, nullptr);
  box->transform().localScale = {0, 0, 1};
  Steps(1);
  EXPECT_FALSE(box->GetComponent<BoxCollider2D>()->hasFixture());
  box->SetActive(false);
  box->SetActive(true);
  engine_.world().Destroy(box);
  Steps(3);
  EXPECT_EQ(physics().bodyCount(), 0);
}
