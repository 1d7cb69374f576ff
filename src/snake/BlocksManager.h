#pragma once
// The endless field: one chunk at a time ahead of the snake, a barrier row of five blocks
// across the width with a way through that the snake can afford, then a scatter of single
// blocks (one of them, now and then, the shield block), food and bars.
#include <vector>

#include "platform/core/GameObject.h"
#include "snake/Field.h"

namespace Snake {

class SnakeMovement;
class FoodManager;
class BarManager;
class AutoDestroy;

class BlocksManager : public platform::Component {
 public:
  platform::Ref<SnakeMovement> SM;
  platform::Ref<FoodManager> FM;
  platform::Ref<BarManager> BM;
  int MaxNumber = 8;
  int MinNumber = 5;
  float DistanceSnakeBarrier = 0;
  int distance = 10;
  platform::Ref<platform::GameObject> BoxPrefab;
  platform::Ref<platform::GameObject> SimpleBoxPrefab;
  std::vector<GridPos> SimpleBoxPositions;
  float Blance = 0;
  platform::Vec3 Zero;
  std::vector<GridPos> AllPos;
  int simpleTime = 0;
  bool canSimple = true;

  void Start() override;
  void Update() override;
  void InitializeBarrier();
  void SpawnBlock();
  void SpawnBarrier();
  void SpawnPos();
  void Shuffle();
  bool CanAdd(int x, int y, int z) const;

  // The width of one column's half (a block is two of them wide).
  static float Column();
  // The value of the next shield block.
  int ShieldValue() const { return simpleTime * 5 + 25; }

  static void Reflect(platform::ClassBuilder<BlocksManager>& c);

 private:
  AutoDestroy* Place(const platform::GameObject& prefab, platform::Vec3 at, int life);
  int BallCount() const;
  float LabelY() const;
};

// Uniform over lo … hi, both included.
int Between(int lo, int hi);
// Shuffles as the generators do: 2·n swaps of two entries drawn uniformly.
void ShuffleGrid(std::vector<GridPos>& grid);

}  // namespace Snake
