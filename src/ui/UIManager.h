#pragma once
// The panels of one scene (the home screen's, the Quorbit game's). A panel is made from its
// bundle on first opening, under "Canvas/UI", and cached by name until the scene goes; the
// manager ticks every cached panel in the order they were first opened, and owns the shade.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "ui/PanelShelf.h"
#include "ui/ShadeUI.h"
#include "ui/UIBase.h"

namespace Quorbit {

class UIManager {
 public:
  // Finds "Canvas/UI" and makes the shade there (taken from `shelf` when it waits there).
  explicit UIManager(PanelShelf* shelf = nullptr);

  platform::Ref<platform::GameObject> UIparent;
  platform::Ref<ShadeUI> m_ShadeUI;
  std::map<std::string, std::string> nameToAssetBundleNameDic;
  std::map<std::string, std::unique_ptr<UIBase>> UIDic;
  std::vector<std::string> UINameList;
  // Panels made while the scene loaded, taken at their first opening (none when null).
  PanelShelf* shelf = nullptr;

  // Shows the panel `name` as a T, making it on first opening; `jumpEnterAni` and `cb`
  // count only for that first opening. nullptr (and a logged error) for a name outside the
  // table, a missing bundle, or a cached panel of another class.
  template <class T>
  T* OpenUI(const std::string& name, bool jumpEnterAni = false, std::function<void()> cb = nullptr,
            const UIParams& param = {});

  // The cached panel of that name when it is a T; never makes one.
  template <class T>
  T* GetUI(const std::string& name) const {
    auto it = UIDic.find(name);
    return it == UIDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }

  void CloseUI(const std::string& name, bool jumpExitAni = false, std::function<void()> cb = nullptr,
               const UIParams& param = {});

  // Ticks with the frame's time.
  void Update();
  void Update(float SecTime);

  // The shade above every panel, fading in ("Enter") or out ("Exit").
  void ShadeEnter();
  void ShadeExit();

  // A copy of the bundle's UI object of that name under UIparent (the shelf's, if it has
  // one); nullptr when it is missing.
  platform::GameObject* LoadUIGameObj(const std::string& assetName);

  // The class a panel name is made as when it is opened as a plain UIBase, by code that
  // knows the name only (a game's manager opening its own screens); registered by the game.
  using PanelMaker = std::function<std::unique_ptr<UIBase>()>;
  static std::map<std::string, PanelMaker>& PanelMakers();
  template <class T>
  static void RegisterPanel(const std::string& name) {
    PanelMakers()[name] = [] { return std::make_unique<T>(); };
  }

 private:
  void PlayShade(const char* state);
};

template <class T>
T* UIManager::OpenUI(const std::string& name, bool jumpEnterAni, std::function<void()> cb, const UIParams& param) {
  T* panel = nullptr;
  if (auto it = UIDic.find(name); it != UIDic.end()) {
    panel = dynamic_cast<T*>(it->second.get());
    if (!panel) {
      platform::Log::Error("panel " + name + " is open as another class");
      return nullptr;
    }
  } else {
    auto bundle = nameToAssetBundleNameDic.find(name);
    if (bundle == nameToAssetBundleNameDic.end()) {
      platform::Log::Error("no panel named " + name);
      return nullptr;
    }
    platform::GameObject* object = LoadUIGameObj(bundle->second);
    if (!object) return nullptr;
    std::unique_ptr<UIBase> made;
    if constexpr (std::is_same_v<T, UIBase>) {
      auto maker = PanelMakers().find(name);
      made = maker != PanelMakers().end() ? maker->second() : std::make_unique<UIBase>();
    } else {
      made = std::make_unique<T>();
    }
    panel = static_cast<T*>(made.get());
    panel->mName = name;
    panel->UIObj = platform::Ref<platform::GameObject>(object);
    panel->Init();
    panel->EnterFinishCb = std::move(cb);
    panel->IsJumpEnterAni = jumpEnterAni;
    UIDic.emplace(name, std::move(made));
    UINameList.push_back(name);
  }
  panel->OnShow(param);
  return panel;
}

}  // namespace Quorbit
