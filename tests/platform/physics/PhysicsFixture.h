/*
 * Builds boxes in a running engine and records the contacts they hear. A test places objects with
 * the helpers, advances frames with Steps, then reads transforms or the counts kept by each box's
 * ContactLog.
 */
#pragma once
// A fresh engine per test, with helpers to build bodies and step the physics directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_testing {

// Counts every contact notification its object hears.
class ContactLog : public platform::Component {
 public:
  void OnCollisionEnter2D(const platform::Collision2D& c) override {
    // Tests the count before raising it, so the frame comes from the first enter while lastEnter
    // follows the latest.
    if (!enters++) firstEnterFrame = platform::Time::frameCount();
    lastEnter = c;
  }
  void OnCollisionStay2D(const platform::Collision2D& c) override {
    if (!stays++) firstStayFrame = platform::Time::frameCount();
    lastStay = c;
  }
  void OnTriggerEnter2D(platform::Collider2D& other) override {
    ++triggers;
    // Copies the name, which stays readable after the other object is destroyed.
    triggeredBy = other.gameObject()->name;
  }
  int enters = 0, stays = 0, triggers = 0;
  // -1 until the first such contact is heard.
  int64_t firstEnterFrame = -1, firstStayFrame = -1;
  platform::Collision2D lastEnter, lastStay;
  std::string triggeredBy;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { platform::Log::SetEchoInfo(false); }

  platform::GameObject* Object(const std::string& name, platform::Vec2 at) {
    platform::GameObject* go = engine_.world().CreateObject(name);
    go->transform().localPosition = {at.x, at.y, 0};
    return go;
  }
  // A box with a body of the given type (or none) and a contact log.
  platform::GameObject* Box(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                            const platform::RigidbodyType2D* type) {
    platform::GameObject* go = Object(name, at);
    // With a null type there is no Rigidbody2D, and the box is a lone collider that does not fall.
    if (type) go->AddComponent<platform::Rigidbody2D>()->bodyType(*type);
    go->AddComponent<platform::BoxCollider2D>()->size(size);
    go->AddComponent<ContactLog>();
    return go;
  }
  // Centred at -0.5 and 1 high, its top lies at y = 0, so a unit box rests with its centre at 0.5.
  platform::GameObject* Ground() { return Box("ground", {0, -0.5f}, {20, 1}, nullptr); }
  platform::GameObject* DynamicBox(const std::string& name, platform::Vec2 at) {
    constexpr auto kDynamic = platform::RigidbodyType2D::Dynamic;
    return Box(name, at, {1, 1}, &kDynamic);
  }
  void Steps(int n) {
    // Each frame lasts exactly one fixed step, so n frames give n physics steps.
    for (int i = 0; i < n; ++i) engine_.Frame(platform::kFixedDeltaTime);
  }
  // The object must carry a ContactLog, as those from Box do; one from Object alone has none to
  // dereference.
  static ContactLog& Log(platform::GameObject* go) { return *go->GetComponent<ContactLog>(); }
  platform::PhysicsWorld& physics() { return platform::PhysicsWorld::Of(engine_); }

  platform::Engine engine_;
  platform::LogCapture log_;
};

}  // namespace physics_testing
