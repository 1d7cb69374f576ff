/*
 * Keeps the in-game display in step with the run: score, stage, progress dots, boss label and the
 * column of knives left. InitRemainKnifeCount and SetStage redraw a stage, and AfterShow, Reset,
 * NextLevel and Replay each call both. The knife count is held here, while score and stage live in
 * ParamManager, which this code also writes. Missing UI parts are skipped, so the counts go on
 * without them.
 */
#include "knife/GameUI.h"

#include <string>

#include "frame/FactoryManager.h"
#include "knife/GameController.h"
#include "knife/KnifeComponents.h"
#include "knife/ParamManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace Knife {

namespace {
ParamManager& Params() { return ParamManager::GetInstance(); }
}  // namespace

GameUI::GameUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root) {
  auto& assets = Quorbit::FactoryManager::assetFactory();
  mSpriteRemain1 = assets.LoadKnifeSprite("remainKnife1");
  mSpriteRemain2 = assets.LoadKnifeSprite("remainKnife2");
  mPrefabRemainKnife = assets.LoadKnifePrefab("RemainKnife");
  if (!root) return;
  mHeadUI = Child("HeadUI");
  mRemainKnifes = Child("BottomUI");
  mLevel = Child("HeadUI/Level");
  mBossLabel = Child("HeadUI/BossLabel");
  // The search also returns an image on the Level object itself, which is filtered out so that
  // only the dots are kept.
  if (platform::GameObject* level = mLevel.Get())
    for (platform::Image* dot : level->GetComponentsInChildren<platform::Image>(true))
      if (dot->gameObject() != level) mLevelChildren.emplace_back(dot);
  mScoreTxt = ComponentAt<platform::Text>("HeadUI/Score");
  mStageTxt = ComponentAt<platform::Text>("HeadUI/Stage");
}

void GameUI::AfterShow() {
  if (auto* touch = ComponentAt<TouchController>("TouchPanel")) touch->gameController(mGameController);
  InitRemainKnifeCount();
  SetStage();
}

void GameUI::Reset() {
  InitRemainKnifeCount();
  SetStage();
}

void GameUI::InitRemainKnifeCount() {
  // Set before the early return, so the count is right even when no icons can be drawn.
  mMaxRemainKnife = mNowRemainKnife = Params().NowLevelData().CastKnifeCount();
  platform::GameObject* holder = mRemainKnifes.Get();
  if (!holder || !mPrefabRemainKnife) return;
  // Drops references to icons that no longer exist, so the size compared below counts live ones.
  // The column is then fitted to the stage: going from 7 knives to 9 makes two icons, and going
  // back destroys two.
  std::erase_if(mLevelImgs, [](const auto& icon) { return !icon; });
  while (static_cast<int>(mLevelImgs.size()) < mMaxRemainKnife) {
    platform::GameObject* icon = mPrefabRemainKnife->Instantiate(&holder->transform());
    mLevelImgs.emplace_back(icon->GetComponent<platform::Image>());
  }
  while (static_cast<int>(mLevelImgs.size()) > mMaxRemainKnife) {
    if (platform::Image* icon = mLevelImgs.back().Get()) holder->world().Destroy(icon->gameObject());
    mLevelImgs.pop_back();
  }
  // A column from the bottom up; the top ones are used first.
  constexpr float kIconStep = 72;
  for (size_t i = 0; i < mLevelImgs.size(); ++i)
    if (platform::Image* icon = mLevelImgs[i].Get()) {
      icon->sprite = mSpriteRemain1;
      // The icon at index 3 sits at 3 * 72 = 216 above the holder's anchor.
      if (auto* place = icon->rectTransform()) place->anchoredPosition = {0, kIconStep * static_cast<float>(i)};
    }
}

void GameUI::KnifeCountSubstract() {
  // Keeps the count from going below zero on an extra call.
  if (mNowRemainKnife <= 0) return;
  --mNowRemainKnife;
  // With 7 knives, the first call leaves 6, so index 6, the top icon, changes to mSpriteRemain2.
  for (size_t i = 0; i < mLevelImgs.size(); ++i)
    if (platform::Image* icon = mLevelImgs[i].Get())
      icon->sprite = static_cast<int>(i) < mNowRemainKnife ? mSpriteRemain1 : mSpriteRemain2;
}

void GameUI::AddScore() {
  Params().KnifeScore += 1;
  if (mScoreTxt) mScoreTxt->text = std::to_string(Params().KnifeScore);
}

void GameUI::SetStage() {
  const int stage = Params().KnifeStage;
  if (mStageTxt) mStageTxt->text = std::to_string(stage + 1);
  // Stage indexes 4, 9, 14 and so on are boss stages, where the label takes the place of the dots.
  const bool boss = stage % 5 == 4;
  for (size_t i = 0; i < mLevelChildren.size(); ++i)
    if (platform::Image* dot = mLevelChildren[i].Get()) {
      dot->gameObject()->SetActive(!boss);
      // Stage index 7 gives 7 % 5 = 2, so dots 0, 1 and 2 take mlevelColor and the rest the
      // default colour.
      dot->color = static_cast<int>(i) <= stage % 5 ? mlevelColor : platform::Color{};
    }
  if (platform::GameObject* label = mBossLabel.Get()) {
    label->SetActive(boss);
    if (boss)
      if (auto* text = ComponentAt<platform::Text>("HeadUI/BossLabel/Text"))
        text->text = "BOSS:" + Params().NowLevelData().BossName();
  }
}

void GameUI::Replay() {
  // Zeroed before the redraw, because SetStage reads the stage from ParamManager.
  Params().KnifeStage = 0;
  Params().KnifeScore = 0;
  if (mScoreTxt) mScoreTxt->text = "0";
  InitRemainKnifeCount();
  SetStage();
}

void GameUI::NextLevel() {
  Params().KnifeScore += Params().KnifeBossAddScore();  // the cleared stage's bonus: read before the next draw
  if (mScoreTxt) mScoreTxt->text = std::to_string(Params().KnifeScore);
  InitRemainKnifeCount();
  SetStage();
}

// The controller does the closing work and asks for the Over layer; without a controller nothing
// happens.
void GameUI::Over() {
  if (mGameController) mGameController->GameOver();
}

}  // namespace Knife
