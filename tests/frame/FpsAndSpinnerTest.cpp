// The frame-rate read-out and the loading spinner, stepped frame by frame.
#include <gtest/gtest.h>

#include "frame/FpsTest.h"
#include "frame/LoadingMove.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace {

TEST(FpsTest, WritesTheRateOfTheFrameThatEndsEachSecond) {
  platform::Engine engine;
  platform::GameObject* object = engine.world().CreateObject("Rate");
  auto* label = object->AddComponent<platform::Text>();
  auto* fps = object->AddComponent<Quorbit::FpsTest>();
  fps->m_fps = label;
  label->text = "--";
  for (int i = 0; i < 59; ++i) engine.Frame(1.0 / 60);
  EXPECT_EQ(label->text, "--");  // not a second yet
  engine.Frame(0.05);            // the second is full on a slow frame: its rate is shown
  EXPECT_EQ(label->text, "20.0");
  EXPECT_NEAR(fps->time, 59.0 / 60 + 0.05 - 1, 1e-4);
}

TEST(LoadingMove, TurnsTwoDegreesEveryFrameWhateverItsLength) {
  platform::Engine engine;
  platform::GameObject* spinner = engine.world().CreateObject("Loading");
  spinner->AddComponent<Quorbit::LoadingMove>();
  engine.Frame(1.0 / 60);
  engine.Frame(0.5);
  engine.Frame(1.0 / 60);
  EXPECT_NEAR(spinner->transform().localEulerAngles.z, 6, 1e-3);
}

}  // namespace
