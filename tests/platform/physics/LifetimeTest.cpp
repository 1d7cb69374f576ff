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
