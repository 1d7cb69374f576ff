/*
 * Looks up a game's scene and title and puts short messages on the screen. InApp asks the scene
 * manager for the game's scene, so a caller can choose between entering it and showing the
 * ComingSoon text through ShowHint.
 */
#include "ui/GameScenes.h"

#include "frame/FactoryManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "ui/LockHint.h"

namespace Quorbit::GameScenes {

namespace {

// By Game.
constexpr const char* kSceneNames[] = {"VexoQuorbit", "Knife", "Snake"};
// Both tables are indexed by the enum's value without a range check, so a new Game needs an entry
// in each, in the enum's order.
constexpr const char* kTitles[] = {"VEXO QUORBIT", "KNIFE QUORBIT", "BRICK QUORBIT"};

}  // namespace

const char* SceneName(Game game) { return kSceneNames[int(game)]; }

bool InApp(Game game) { return platform::SceneManager::Current().Exists(SceneName(game)); }

std::string ComingSoon(Game game) { return std::string(kTitles[int(game)]) + " is coming soon."; }

std::shared_ptr<platform::Prefab> HintTemplate() {
  return FactoryManager::assetFactory().LoadQuorbitGameObject("single", "hint");
}

platform::GameObject* ShowHint(const platform::Prefab* hint, platform::GameObject* parent, const std::string& text) {
  if (!hint || !parent) {
    platform::Log::Error("no hint template for: " + text);
    return nullptr;
  }
  platform::GameObject* shown = hint->Instantiate(&parent->transform());
  // A template without a label still appears, with its own text unchanged.
  if (LockHint* label = shown->GetComponent<LockHint>(); label && label->m_Des) label->m_Des->text = text;
  return shown;
}

}  // namespace Quorbit::GameScenes
