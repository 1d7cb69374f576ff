#pragma once
// Short vertical bars on the boundaries between columns, few while the score is low.
#include <vector>

#include "platform/core/GameObject.h"
#include "snake/Field.h"

namespace Snake {

class SnakeMovement;
class BlocksManager;

class BarManager : public platform::Component {
 public:
  platform::Ref<SnakeMovement> SM;
  platform::Ref<BlocksManager> BM;
  std::vector<GridPos> BarPositions;  // x: boundary 0 … 3, y: row
  platform::Ref<platform::GameObject> BarPrefab;
  std::vector<GridPos> AllPos;

  void Start() override;
  void SpawnBar(int ini);
  void SpawnPos();

  static void Reflect(platform::ClassBuilder<BarManager>& c);
};

}  // namespace Snake
