#include <gtest/gtest.h>

#include <cmath>

#include "HomeFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIBaseController.h"
#include "ui/PanelShelf.h"
#include "ui/UIManager.h"

using namespace home_test;
using Quorbit::UIBase;
using Quorbit::UIManager;

namespace {

// A panel that counts what the manager does to it.
class CountingPanel : public UIBase {
 public:
  void Init() override {
    UIBase::Init();
    ++inits;
  }
  void OnShow(const Quorbit::UIParams& param) override {
    UIBase::OnShow(param);
    shownWith = param.size();
  }
  int inits = 0;
  size_t shownWith = 0;
};
class OtherPanel : public UIBase {};

// "PauseUI" animates like the home boards; "ReviveUI" has no animator at all.
class UIManagerTest : public HomeFixture {
 protected:
  UIManagerTest() {
    PackFiles("pauseui", {{"pauseui.prefab.json", R"({"name": "pauseui", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Animator", "fields": {"controller": "HomePanel"}}]})"}});
    PackFiles("reviveui", {{"reviveui.prefab.json", R"({"name": "reviveui", "components": [{"type": "RectTransform"}]})"}});
  }
  platform::GameObject* PanelObject(const char* name) {
    auto* t = ui->transform().Find(name);
    return t ? t->gameObject() : nullptr;
  }
  // Ticks the manager as StartSceneMono does, one frame at a time.
  void Tick(UIManager& manager, int frames) {
    for (int i = 0; i < frames; ++i) {
      manager.Update(1.0f / 60);
      Frames(1);
    }
  }
};

TEST_F(UIManagerTest, APanelIsMadeOnceUnderTheUiParentAndLockedUntilItsEnterAnimationEnds) {
  UIManager manager;
  int entered = 0;
  auto* panel = manager.OpenUI<CountingPanel>("PauseUI", false, [&] { ++entered; });
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->UIObj.Get(), PanelObject("pauseui(Clone)"));
  EXPECT_TRUE(panel->UIAni);
  EXPECT_TRUE(panel->IsShow);
  EXPECT_TRUE(panel->isLock);

  Tick(manager, 5);  // a quarter-second animation is still running
  EXPECT_TRUE(panel->isLock);
  EXPECT_EQ(panel->state, UIBase::UIState::Enter);
  Tick(manager, 20);
  EXPECT_FALSE(panel->isLock);
  EXPECT_EQ(panel->state, UIBase::UIState::None);  // Run gives way to None on the next tick
  EXPECT_EQ(entered, 1);

  // Opening it again reuses it, replays "Enter" and keeps the first callback.
  int second = 0;
  EXPECT_EQ(manager.OpenUI<CountingPanel>("PauseUI", true, [&] { ++second; }, {1, 2}), panel);
  EXPECT_EQ(panel->inits, 1);
  EXPECT_EQ(panel->shownWith, 2u);
  EXPECT_TRUE(panel->isLock);
  Tick(manager, 25);
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(manager.UINameList, std::vector<std::string>{"PauseUI"});
}

// A panel made ahead sleeps on the shelf (nothing awake, nothing drawn or found), and its
// first opening moves that very object under the UI parent, last, where it wakes and
// animates as a freshly made one, its own layout kept; a panel not on the shelf is made.
TEST_F(UIManagerTest, APanelMadeAheadWakesAtItsFirstOpeningAsAFreshOne) {
  ui->transform().localPosition = {40, 0, 0};
  Quorbit::PanelShelf shelf;
  shelf.Fill({"pauseui", "nosuchui"});
  shelf.Fill({"pauseui"});  // once each
  UIManager manager;
  manager.shelf = &shelf;
  EXPECT_EQ(PanelObject("pauseui(Clone)"), nullptr);
  EXPECT_EQ(platform::GameObject::Find("PanelShelf"), nullptr);  // switched off
  platform::Transform* holder = nullptr;
  for (const auto& root : engine.world().Roots())
    if (root->name == "PanelShelf") holder = &root->transform();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->childCount(), 1);
  const platform::GameObject* madeAhead = holder->GetChild(0)->gameObject();
  Frames(3);

  int entered = 0;
  auto* panel = manager.OpenUI<CountingPanel>("PauseUI", false, [&] { ++entered; });
  ASSERT_NE(panel, nullptr);
  platform::GameObject* object = panel->UIObj.Get();
  ASSERT_EQ(object, PanelObject("pauseui(Clone)"));
  EXPECT_EQ(object, madeAhead);
  EXPECT_EQ(holder->childCount(), 0);
  EXPECT_EQ(object->transform().GetSiblingIndex(), ui->transform().childCount() - 1);
  EXPECT_EQ(object->transform().localPosition.x, 0);
  EXPECT_TRUE(object->activeInHierarchy());
  EXPECT_TRUE(panel->isLock);
  Tick(manager, 25);  // the whole quarter-second enter animation, from its start
  EXPECT_FALSE(panel->isLock);
  EXPECT_EQ(entered, 1);

  EXPECT_NE(manager.OpenUI<CountingPanel>("ReviveUI"), nullptr);
  EXPECT_NE(PanelObject("reviveui(Clone)"), nullptr);
}

TEST_F(UIManagerTest, HidingWaitsForTheExitAnimationUnlessSkippedThenDeactivatesAndCallsBack) {
  UIManager manager;
  auto* animated = manager.OpenUI<CountingPanel>("PauseUI");
  auto* bare = manager.OpenUI<CountingPanel>("ReviveUI");
  Tick(manager, 25);
  int animatedDone = 0, bareDone = 0;
  manager.CloseUI("PauseUI", false, [&] { ++animatedDone; });
  bare->OnHide(true, [&] { ++bareDone; }, {});
  EXPECT_FALSE(animated->IsShow);
  EXPECT_TRUE(animated->isLock);

  Tick(manager, 1);
  EXPECT_EQ(bareDone, 1);
  EXPECT_FALSE(bare->UIObj->activeSelf());
  EXPECT_FALSE(bare->isLock);
  EXPECT_EQ(animatedDone, 0);
  EXPECT_TRUE(animated->UIObj->activeSelf());

  Tick(manager, 20);
  EXPECT_EQ(animatedDone, 1);
  EXPECT_FALSE(animated->UIObj->activeSelf());
  EXPECT_EQ(manager.UINameList, (std::vector<std::string>{"PauseUI", "ReviveUI"}));
}

TEST_F(UIManagerTest, LookupsNeverMakePanelsAndUnknownNamesAreRefused) {
  UIManager manager;
  manager.CloseUI("PauseUI");  // never opened: nothing happens
  EXPECT_EQ(manager.GetUI<CountingPanel>("PauseUI"), nullptr);
  EXPECT_EQ(PanelObject("pauseui(Clone)"), nullptr);

  manager.OpenUI<CountingPanel>("PauseUI");
  EXPECT_NE(manager.GetUI<CountingPanel>("PauseUI"), nullptr);
  EXPECT_EQ(manager.GetUI<OtherPanel>("PauseUI"), nullptr);
  EXPECT_EQ(manager.OpenUI<OtherPanel>("PauseUI"), nullptr);

  EXPECT_EQ(manager.OpenUI<CountingPanel>("ShopUI"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no panel named ShopUI"));
  EXPECT_EQ(manager.OpenUI<CountingPanel>("EndUI"), nullptr);  // its bundle is not there
  EXPECT_TRUE(manager.UIDic.count("PauseUI") && !manager.UIDic.count("EndUI"));
}

// Made ahead on the shelf, the shade is taken from it, awake, when the manager is made.
TEST_F(UIManagerTest, AShadeMadeAheadIsTakenFromTheShelfNotMadeAgain) {
  Quorbit::PanelShelf shelf;
  shelf.Fill({"shadeui"});
  const platform::GameObject* madeAhead = nullptr;
  for (const auto& root : engine.world().Roots())
    if (root->name == "PanelShelf" && root->transform().childCount() == 1)
      madeAhead = root->transform().GetChild(0)->gameObject();
  ASSERT_NE(madeAhead, nullptr);
  UIManager manager(&shelf);
  ASSERT_TRUE(manager.m_ShadeUI);
  EXPECT_EQ(manager.m_ShadeUI->gameObject(), madeAhead);
  EXPECT_TRUE(madeAhead->activeInHierarchy());
  EXPECT_EQ(manager.shelf, &shelf);
}

TEST_F(UIManagerTest, TheShadeRisesAboveEveryPanelAndFades) {
  UIManager manager;
  ASSERT_TRUE(manager.m_ShadeUI);
  auto* shade = manager.m_ShadeUI->gameObject();
  auto* group = shade->GetComponent<platform::CanvasGroup>();
  manager.OpenUI<CountingPanel>("PauseUI");
  manager.OpenUI<CountingPanel>("ReviveUI");
  EXPECT_EQ(shade->transform().GetSiblingIndex(), 0);

  manager.ShadeExit();
  EXPECT_EQ(shade->transform().GetSiblingIndex(), ui->transform().childCount() - 1);
  Frames(40);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  manager.OpenUI<CountingPanel>("PauseUI");
  manager.ShadeEnter();
  Frames(40);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST(UIBaseControllerTest, TheOrbitSlowsWhereItCrossesTheHorizontalAxis) {
  platform::Engine engine;
  auto* moon = engine.world().CreateObject("Moon")->AddComponent<Quorbit::UIBaseController>();
  moon->m_EllipseW = 200;
  moon->m_EllipseH = 50;
  moon->m_Speed = 1;
  moon->Step(0.1f);  // sin 0 = 0: crawls at 0.7
  EXPECT_FLOAT_EQ(moon->mAngle, 0.07f);
  EXPECT_NEAR(moon->transform()->localPosition.x, 200 * std::cos(0.07f), 1e-3);
  EXPECT_NEAR(moon->transform()->localPosition.y, 50 * std::sin(0.07f), 1e-3);
  moon->mAngle = 3.14159265f / 2;  // the top: full speed
  moon->Step(0.1f);
  EXPECT_NEAR(moon->mAngle, 3.14159265f / 2 + 0.1f, 1e-5);
  moon->mAngle = 360;
  moon->Step(0.1f);
  EXPECT_LT(moon->mAngle, 1);
}

}  // namespace
