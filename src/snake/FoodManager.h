#pragma once
// Places food: a first row just ahead of the snake, then a handful in every chunk, never
// on or beside a block and never crowded.
#include <vector>

#include "platform/core/GameObject.h"
#include "snake/Field.h"

namespace Snake {

class SnakeMovement;
class BlocksManager;

class FoodManager : public platform::Component {
 public:
  platform::Ref<SnakeMovement> SM;
  platform::Ref<BlocksManager> BM;
  platform::Ref<platform::GameObject> FoodPrefab;
  std::vector<GridPos> FoodPositions;
  std::vector<GridPos> AllPos;
  float appearanceFrequency = 0;
  int MaxNumber = 5, MinNumber = 3, MaxValue = 5, MinValue = 1;

  void Start() override;
  void InsFood();
  void SpawnFood();
  void SpawnPos();
  void Shuffle();
  bool CanAdd(int x, int y, int z) const;

  static void Reflect(platform::ClassBuilder<FoodManager>& c);

 private:
  platform::GameObject* Place(platform::Vec3 at);
};

}  // namespace Snake
