/*
 * Builds, ticks and closes a scene's panels and plays the shade over them. UI objects come from
 * the shelf when it holds them and from the asset factory otherwise, and all go under the same
 * parent. UIDic and UINameList must hold the same names, because the tick walks the list and looks
 * each name up in the map.
 */
#include "ui/UIManager.h"

#include "frame/FactoryManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Time.h"

namespace Quorbit {

UIManager::UIManager(PanelShelf* shelf) : shelf(shelf) {
  UIparent = platform::Ref<platform::GameObject>(platform::GameObject::Find("Canvas/UI"));
  if (!UIparent) platform::Log::Error("no Canvas/UI for the panels");
  nameToAssetBundleNameDic = {{"StartUI", "startui"}, {"PlayingUI", "playingui"}, {"EndUI", "endui"},
                              {"ReviveUI", "reviveui"}, {"PauseUI", "pauseui"},   {"SetUI", "setui"},
                              {"RateUI", "rateui"}};
  if (platform::GameObject* shade = LoadUIGameObj("shadeui"))
    m_ShadeUI = platform::Ref<ShadeUI>(shade->GetComponent<ShadeUI>());
}

std::map<std::string, UIManager::PanelMaker>& UIManager::PanelMakers() {
  static std::map<std::string, PanelMaker> makers;
  return makers;
}

// A name that was never opened is ignored, and its `cb` is then dropped without being called.
void UIManager::CloseUI(const std::string& name, bool jumpExitAni, std::function<void()> cb, const UIParams& param) {
  if (auto it = UIDic.find(name); it != UIDic.end()) it->second->OnHide(jumpExitAni, std::move(cb), param);
}

void UIManager::Update() { Update(float(platform::Time::deltaTime())); }

// A panel opened during this loop lands at the end of the list and so gets its first tick in the
// same frame.
void UIManager::Update(float SecTime) {
  // By index: a panel's tick may open another panel and grow the list.
  for (size_t i = 0; i < UINameList.size(); ++i) UIDic.at(UINameList[i])->Update(SecTime);
}

void UIManager::ShadeEnter() { PlayShade("Enter"); }
void UIManager::ShadeExit() { PlayShade("Exit"); }

void UIManager::PlayShade(const char* state) {
  ShadeUI* shade = m_ShadeUI.Get();
  if (!shade || !UIparent) return;
  // Panels opened since the last fade were added after the shade, so it is moved to the last place
  // among its siblings before each play.
  shade->transform()->SetSiblingIndex(UIparent->transform().childCount() - 1);
  if (shade->m_Ani) shade->m_Ani->Play(state, 0, 0);
}

platform::GameObject* UIManager::LoadUIGameObj(const std::string& assetName) {
  if (shelf)
    if (platform::GameObject* made = shelf->Take(assetName, UIparent ? &UIparent->transform() : nullptr)) return made;
  auto prefab = FactoryManager::assetFactory().LoadUI(assetName);
  if (!prefab) {
    platform::Log::Error("no UI object " + assetName);
    return nullptr;
  }
  return prefab->Instantiate(UIparent ? &UIparent->transform() : nullptr);
}

}  // namespace Quorbit
