#include "ui/StartSceneMono.h"

#include "frame/AssetBundleManager.h"
#include "frame/FactoryManager.h"
#include "platform/animation/UiPictures.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "ui/StartUI.h"
#include "ui/UnlockController.h"

namespace Quorbit {

namespace {
StartSceneMono* gInst = nullptr;
// The reference layout is 1080 × 1920.
constexpr float kReferenceAspect = 0.5625f;
}  // namespace

StartSceneMono* StartSceneMono::Inst() { return gInst; }

void StartSceneMono::LoadPicturesAhead() {
  for (const char* bundle : {"startui", "shadeui"}) AssetBundleManager::GetInstance().LoadUIPicturesAhead(bundle);
  // The home screen's labels are rasterised now, while the window is still to open, on a copy
  // laid out under this scene's canvas (the home canvas's twin): the home frame finds them made.
  platform::GameObject* canvas = platform::GameObject::Find("Canvas");
  const auto prefab = canvas ? FactoryManager::assetFactory().LoadUI("startui") : nullptr;
  if (!prefab) return;
  platform::World& world = canvas->world();
  platform::GameObject* holder = world.CreateObject("home labels", &canvas->transform());
  holder->SetActive(false);  // what is made under it sleeps and draws nothing
  if (platform::GameObject* copy = prefab->Instantiate(&holder->transform())) platform::PrepareUiLabels(*copy);
  world.Destroy(holder);
}

UIManager& StartSceneMono::HomeUIMg() {
  if (!mHomeUIMg) mHomeUIMg = std::make_unique<UIManager>(&mPanelShelf);
  return *mHomeUIMg;
}

void StartSceneMono::Awake() {
  gInst = this;
  // Building them takes one to two milliseconds: the scene's load pays it, not its first frame.
  mPanelShelf.Fill({"startui", "shadeui"});
  UnlockController::ReadPicturesAhead();
  if (platform::GameObject* canvas = platform::GameObject::Find("Canvas"))
    m_CanvasScaler = platform::Ref<platform::CanvasScaler>(canvas->GetComponent<platform::CanvasScaler>());
}

void StartSceneMono::Start() {
  HomeUIMg().OpenUI<StartUI>("StartUI", false, nullptr, {this});
  HomeUIMg().ShadeExit();
  // Tall screens keep the width, wide ones the height, so nothing is cut off.
  const float aspect = float(platform::Screen::width()) / float(platform::Screen::height());
  if (m_CanvasScaler && aspect < kReferenceAspect) m_CanvasScaler->matchWidthOrHeight = 0;
  if (m_CanvasScaler && aspect > kReferenceAspect) m_CanvasScaler->matchWidthOrHeight = 1;
}

void StartSceneMono::Update() { HomeUIMg().Update(); }

void StartSceneMono::OnDestroy() {
  if (gInst == this) gInst = nullptr;
}

}  // namespace Quorbit
