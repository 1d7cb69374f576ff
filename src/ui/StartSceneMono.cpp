#include "ui/StartSceneMono.h"

#include "frame/AssetBundleManager.h"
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
