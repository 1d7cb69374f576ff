/*
 * Builds the knife game's panels from two prefabs, owns them in mLayerList, and passes calls on to
 * them. Showing and hiding go by type through Layer, while score, knife count and stage calls go
 * straight to GameUI through a raw pointer. That pointer and mContinueUI point at panels the list
 * owns, so they are valid only as long as it is. The list is filled in the constructor and not
 * changed afterwards.
 */
#include "knife/UIController.h"

#include "frame/Extension.h"
#include "frame/FactoryManager.h"
#include "knife/ContinueUI.h"
#include "knife/GameUI.h"
#include "knife/KillBossUI.h"
#include "knife/KnifeComponents.h"
#include "knife/OverUI.h"
#include "knife/RateUI.h"
#include "knife/SetUI.h"
#include "knife/ShowBossUI.h"
#include "platform/log/Log.h"

namespace Knife {

using platform::GameObject;

// Names a type for the log lines below; a value outside the listed ones gives "?".
const char* UITypeName(UIType type) {
  switch (type) {
    case UIType::Game: return "Game";
    case UIType::Continue: return "Continue";
    case UIType::Over: return "Over";
    case UIType::Setting: return "Setting";
    case UIType::ShowBoss: return "ShowBoss";
    case UIType::KillBoss: return "KillBoss";
    case UIType::Rate: return "Rate";
  }
  return "?";
}

namespace {

// Needs both the prefab and a scene object of the parent's name. If either is missing, it logs and
// returns null, and the constructor goes on to make the panels all the same.
GameObject* Place(const std::string& prefab, const char* parentName) {
  auto made = Quorbit::FactoryManager::assetFactory().LoadKnifePrefab(prefab);
  GameObject* parent = GameObject::Find(parentName);
  if (!made || !parent) {
    platform::Log::Error("the knife panels need " + prefab + " under " + parentName);
    return nullptr;
  }
  return made->Instantiate(&parent->transform());
}

GameObject* Child(GameObject* root, std::string_view path) { return Quorbit::Extension::ExtFindChild(root, path); }

}  // namespace

// Each panel receives this controller while it is still being filled, so a panel's constructor
// cannot count on finding the others through Layer. The raw pointers are taken before std::move
// empties the unique_ptr; the panels themselves do not move when the vector grows.
UIController::UIController(Quorbit::KnifeState* knifeState) {
  mKnifeUI = Place("KnifeUI", "Canvas");
  auto game = std::make_unique<GameUI>(knifeState, *this, Child(mKnifeUI.Get(), "GameUI"));
  mGameUI = game.get();
  Add(UIType::Game, std::move(game));
  mTopUI = Place("TopUI", "TopUICanvas");
  GameObject* top = mTopUI.Get();
  auto revive = std::make_unique<ContinueUI>(knifeState, *this, Child(top, "ContinueUI"));
  mContinueUI = revive.get();
  Add(UIType::Continue, std::move(revive));
  Add(UIType::Over, std::make_unique<OverUI>(knifeState, *this, Child(top, "EndUI")));
  Add(UIType::Setting, std::make_unique<SetUI>(knifeState, *this, Child(top, "SetUI")));
  Add(UIType::Rate, std::make_unique<RateUI>(knifeState, *this, Child(top, "RateUI")));
  Add(UIType::KillBoss, std::make_unique<KillBossUI>(knifeState, *this, Child(top, "KillBossUI")));
  Add(UIType::ShowBoss, std::make_unique<ShowBossUI>(knifeState, *this, Child(top, "ShowBossUI")));
  if (GameObject* bling = Child(top, "BlingImg")) mBlingImg = bling->GetComponent<platform::Image>();
  for (auto& [type, panel] : mLayerList)
    if (GameObject* root = panel->root()) root->SetActive(false);
}

UIController::~UIController() {
  // The touch panel outlives this controller while the next scene loads.
  if (GameObject* touch = Child(mGameUI ? mGameUI->root() : nullptr, "TouchPanel"))
    if (auto* t = touch->GetComponent<TouchController>()) t->gameController(nullptr);
}

void UIController::Add(UIType type, std::unique_ptr<IUI> panel) { mLayerList.emplace_back(type, std::move(panel)); }

IUI* UIController::Layer(UIType type) const {
  for (const auto& [key, panel] : mLayerList)
    if (key == type) return panel.get();
  return nullptr;
}

void UIController::gameController(GameController* controller) {
  for (auto& [type, panel] : mLayerList) panel->gameController(controller);
}

void UIController::ShowLayer(UIType layerType) {
  if (IUI* panel = Layer(layerType)) panel->ShowLayer();
  else platform::Log::Error(std::string("StateList中没有类型") + UITypeName(layerType));
}

void UIController::HideLayer(UIType layerType) {
  if (IUI* panel = Layer(layerType)) panel->HideLayer();
  else platform::Log::Error(std::string("StateList中没有类型") + UITypeName(layerType));
}

// Goes round Layer because this ShowLayer takes a count, which the IUI call has no place for.
void UIController::ShowContinueLayer(int count) {
  if (mContinueUI) mContinueUI->ShowLayer(count);
}

// Steps the panels in the order the constructor added them. A panel may show or hide another from
// its Update, since neither call changes the list.
void UIController::Update() {
  for (auto& [type, panel] : mLayerList) panel->Update();
}

// mGameUI is null only until the constructor has made GameUI. Until then this gives 0 and the
// calls below do nothing.
int UIController::NowRemainKnife() const { return mGameUI ? mGameUI->NowRemainKnife() : 0; }
void UIController::Replay() {
  if (mGameUI) mGameUI->Replay();
}
void UIController::KnifeCountSubstract() {
  if (mGameUI) mGameUI->KnifeCountSubstract();
}
void UIController::AddScore() {
  if (mGameUI) mGameUI->AddScore();
}
void UIController::NextLevel() {
  if (mGameUI) mGameUI->NextLevel();
}
void UIController::Over() {
  if (mGameUI) mGameUI->Over();
}

}  // namespace Knife
