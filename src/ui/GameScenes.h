#pragma once
// The collection's games and whether this build holds each: a game is in the app once its
// scene file is, so a game added later is let through with no change here. Every way into a
// game (the home screen's entries, the unlock dialog, the Quorbit end screen) asks here.
#include <memory>
#include <string>

#include "platform/assets/AssetBundle.h"
#include "platform/core/GameObject.h"

namespace Quorbit {

enum class Game { Quorbit, Knife, Snake };

namespace GameScenes {

const char* SceneName(Game game);
bool InApp(Game game);
// What a way into a game not in the app says instead, e.g. "KNIFE QUORBIT is coming soon.".
std::string ComingSoon(Game game);
// The template of a short message that goes away by itself.
std::shared_ptr<platform::Prefab> HintTemplate();
// That message over `parent`; null (and logged) without a template.
platform::GameObject* ShowHint(const platform::Prefab* hint, platform::GameObject* parent, const std::string& text);

}  // namespace GameScenes

}  // namespace Quorbit
