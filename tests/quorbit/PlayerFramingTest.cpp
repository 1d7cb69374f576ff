// The real Quorbit scene keeps the astronaut below the score pill through every strike, on
// small, medium and large planets: the camera dives after the crack, then homes back.
#include "QuorbitAppFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "quorbit/CamearController.h"
#include "quorbit/Player.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/SliderController.h"

namespace quorbit_test {
namespace {

constexpr float kAstronautHeight = 1.3f;  // helmet above the feet

class PlayerFramingTest : public QuorbitAppFixture {
 protected:
  // Screen pixels (from the bottom) between the astronaut's helmet and the pill's lower edge.
  float ClearanceBelowPill() {
    platform::GameObject* pill = At("PlayingUI", "ScoreBackground");
    platform::RootCanvasOf(*pill)->Layout();
    const platform::Vec3 feet = Game()->m_Player->transform()->position();
    const platform::Camera& camera = *Game()->m_Camear->m_RightCam;
    const float helmet = camera.WorldToScreenPoint({feet.x, feet.y + kAstronautHeight, feet.z}).y;
    return pill->GetComponent<platform::RectTransform>()->ScreenRect().y - helmet;
  }
  // The planets that may come next (never the current type again) are `size` segments tall.
  static void NextPlanetsOfSize(int size) {
    auto& table = Game()->m_PlantArray;
    for (size_t type = 0; type < table.size(); ++type)
      if (int(type) != Game()->mPlanetNum) table[type].m_Size = size;
  }
};

TEST_F(PlayerFramingTest, TheAstronautStaysBelowTheScorePillOnEveryPlanetSize) {
  Set("video-ready", "0");
  StartApp();  // on the first planet, 3 segments
  struct Case {
    const char* planet;
    int next;  // the size of the planet after it
  };
  const Case cases[] = {{"small", 7}, {"medium", 12}, {"large", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planet);
    NextPlanetsOfSize(c.next);
    auto* screen = Panel<Quorbit::PlayingUI>("PlayingUI");
    screen->m_SliderCon->mValue = 0.999f;
    screen->StrikeBtn_OnClick();
    float closest = 1e9f;
    const int level = Game()->LevelNum;
    ASSERT_TRUE(Until([&] {
      closest = std::min(closest, ClearanceBelowPill());
      return Game()->LevelNum > level && Game()->PlayingState == Quorbit::PlayingState::WAVE;
    }, 10)) << "the strike never came to the next landing";
    EXPECT_GT(closest, 0) << "through the crack and the rise of the next planet";
    Seconds(4);  // at rest on the next planet
    EXPECT_GT(ClearanceBelowPill(), 0);
  }
}

}  // namespace
}  // namespace quorbit_test
