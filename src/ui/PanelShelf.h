#pragma once
// Panels made ahead, while their scene loads, so no frame of play builds one: each waits
// asleep (nothing awake or started) under a hidden holder until a UIManager first opens it,
// and wakes then as a freshly made one would. Their animator controllers are read then too.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace Quorbit {

class PanelShelf {
 public:
  // Makes the UI objects of these bundle names now, once each.
  void Fill(const std::vector<std::string>& assetNames);
  // The object made for `assetName`, moved under `parent` and awake; nullptr when none waits.
  platform::GameObject* Take(const std::string& assetName, platform::Transform* parent);
  // Lends the object waiting for `assetName` to `look` under `parent` (switched off, so it
  // stays asleep), then puts it back; false when none waits.
  bool Lend(const std::string& assetName, platform::Transform* parent,
            const std::function<void(platform::GameObject&)>& look);

 private:
  platform::Ref<platform::GameObject> holder_;
  std::map<std::string, platform::Ref<platform::GameObject>> made_;
};

}  // namespace Quorbit
