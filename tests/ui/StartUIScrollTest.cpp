/*
 * Checks which page the home chooser opens on for given best scores, and how its lock, background
 * and arrows follow. Each case stores the scores in GameData, builds a chooser by hand, runs one
 * frame and then presses Right once. The scores must be set before Make, as the page is settled by
 * the time it returns.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "ui/StartUIScroll.h"

using Quorbit::GameData;
using Quorbit::StartUIScroll;

namespace {

// The scores going in and the state expected out; page is a scroll position, 0, 0.5 or 1.
struct Case {
  int levelBest, longLevelBest;
  float page;
  bool lockShown;
};

class StartUIScrollTest : public ::testing::TestWithParam<Case> {
 protected:
  // All references are set before the single frame runs, so the component's first frame finds
  // them.
  StartUIScroll& Make() {
    auto* object = engine.world().CreateObject("Chooser");
    object->AddComponent<platform::Image>();
    auto* scroll = object->AddComponent<StartUIScroll>();
    scroll->mLock = platform::Ref<platform::GameObject>(engine.world().CreateObject("Lock"));
    // In both arrays the order matters: locked before open, and dim before lit.
    scroll->m_BackgroundImageArray = {platform::Ref<platform::Sprite>(locked), platform::Ref<platform::Sprite>(open)};
    scroll->m_ArrowsImageArray = {platform::Ref<platform::Sprite>(dim), platform::Ref<platform::Sprite>(lit)};
    scroll->m_Left = platform::Ref<platform::Image>(engine.world().CreateObject("Left")->AddComponent<platform::Image>());
    scroll->m_Right = platform::Ref<platform::Image>(engine.world().CreateObject("Right")->AddComponent<platform::Image>());
    engine.Frame(1.0 / 60);
    return *scroll;
  }
  // The pictures all look alike; the tests tell them apart by pointer, and the fixture's members
  // keep them alive.
  static std::shared_ptr<platform::Sprite> Picture(const char* name) {
    return platform::Sprite::FromBytes(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)", true);
  }
  platform::Engine engine;
  std::shared_ptr<platform::Sprite> locked = Picture("locked"), open = Picture("open"), dim = Picture("dim"),
                                    lit = Picture("lit");
};

TEST_P(StartUIScrollTest, TheChooserOpensOnThePageTheScoresReached) {
  // GameData outlives each case, so the previous scores are cleared first.
  GameData::Inst().Reset();
  GameData::Inst().LevelBestScore = GetParam().levelBest;
  GameData::Inst().LongLevelBestScore = GetParam().longLevelBest;
  StartUIScroll& scroll = Make();
  EXPECT_FLOAT_EQ(scroll.mTargetPos, GetParam().page);
  EXPECT_EQ(scroll.mLock->activeSelf(), GetParam().lockShown);
  EXPECT_EQ(scroll.mBackgroundImage->sprite.Get(), (GetParam().lockShown ? locked : open).get());
  // An arrow is lit when there is a page on its side: at 0.5 both are, at 0 just the right one, at
  // 1 just the left.
  EXPECT_EQ(scroll.m_Left->sprite.Get(), (GetParam().page > 0 ? lit : dim).get());
  EXPECT_EQ(scroll.m_Right->sprite.Get(), (GetParam().page < 1 ? lit : dim).get());

  scroll.Right();
  if (GetParam().page == 1) {
    EXPECT_FLOAT_EQ(scroll.mTargetPos, 1);  // already on the last page: nothing moves
    EXPECT_FALSE(scroll.mMove);
  } else {
    // One press moves the target by half: 0 to 0.5, or 0.5 to 1.
    EXPECT_FLOAT_EQ(scroll.mTargetPos, GetParam().page + 0.5f);
    EXPECT_TRUE(scroll.mMove);
  }
}

// Each threshold is tried at its value and one below: 1350 opens the middle page, and 12000 in the
// long mode opens the last even with a level best of 0.
INSTANTIATE_TEST_SUITE_P(Scores, StartUIScrollTest,
                         ::testing::Values(Case{1349, 0, 0, false}, Case{1350, 0, 0.5f, false},
                                           Case{0, 12000, 1, false}, Case{0, 11999, 0, false}),
                         [](const auto& info) {
                           // Names need to be unique and made of letters, digits or underscores,
                           // so both scores go in, as in Best1349LongBest0.
                           return "Best" + std::to_string(info.param.levelBest) + "LongBest" +
                                  std::to_string(info.param.longLevelBest);
                         });

}  // namespace
