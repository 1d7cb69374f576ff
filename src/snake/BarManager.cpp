/*
 * Draws bar positions for one chunk and builds the bars. SpawnBar() has SpawnPos() fill
 * BarPositions, places the bars against the block manager's Zero and Blance, then empties the
 * list, so the manager must have moved Zero first.
 */
#include "snake/BarManager.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "snake/BlocksManager.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
constexpr int kRows = 10;
// Below this score a row gets half the bars.
constexpr int kFullBarsScore = 100;
}  // namespace

void BarManager::Start() {
  AllPos.clear();
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x <= 3; ++x) AllPos.push_back({x, y});
}

void BarManager::SpawnPos() {
  const BlocksManager* blocks = BM.Get();
  const int rows = blocks ? blocks->distance : kRows;
  std::vector<int> perRow;
  for (int i = 0; i < rows; ++i) {
    const int r = Between(1, 14);
    // Of the 14 draws, four give no bar, three give 1, five give 2, one gives 3 and one gives 4.
    // Halving rounds down: 3 becomes 1 and 1 becomes 0.
    int count = r >= 11 ? 0 : r >= 8 ? 1 : r >= 3 ? 2 : r == 2 ? 3 : 4;
    if (GameController::SCORE < kFullBarsScore) count /= 2;
    // From row 3 on, a row stays empty if either of the two rows before it has bars.
    if (i >= 3 && (perRow[i - 1] > 0 || perRow[i - 2] > 0)) count = 0;
    perRow.push_back(count);
    const bool edgeRow = i == 0 || i == rows - 1;
    for (int k = 0; k < count; ++k) BarPositions.push_back({edgeRow ? Between(1, 2) : Between(0, 3), i});
  }
}

void BarManager::SpawnBar(int ini) {
  SpawnPos();
  const BlocksManager* blocks = BM.Get();
  const platform::GameObject* prefab = BarPrefab.Get();
  const SnakeMovement* sm = SM.Get();
  const bool skipFirst = ini == 1 || !sm || sm->balls.empty();
  if (blocks && prefab) {
    const float a = BlocksManager::Column();
    for (size_t k = skipFirst ? 1 : 0; k < BarPositions.size(); ++k) {
      const GridPos p = BarPositions[k];
      platform::GameObject* bar = platform::Engine::Current().world().Instantiate(*prefab, transform());
      bar->SetActive(true);
      bar->transform().localEulerAngles = {};
      // With p.x from 0 to 3 this gives -3a, -a, a and 3a, the lines between blocks centred on
      // even multiples of a.
      bar->transform().position({a * static_cast<float>(2 * p.x - 3), blocks->Zero.y + blocks->Blance * static_cast<float>(p.y + 1), 0});
    }
  }
  BarPositions.clear();
}

void BarManager::Reflect(platform::ClassBuilder<BarManager>& c) {
  c.Field("SM", &BarManager::SM).Field("BM", &BarManager::BM).Field("BarPrefab", &BarManager::BarPrefab);
}

}  // namespace Snake
