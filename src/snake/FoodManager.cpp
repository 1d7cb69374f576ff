/*
 * Lays food on a grid of five columns, measured from the BlocksManager's Zero and Blance. Start
 * lists the cells, puts down the first row and fills the first chunk. SpawnFood has SpawnPos
 * shuffle the cells and collect those CanAdd accepts in FoodPositions, then places them and
 * empties the list for the next call.
 */
#include "snake/FoodManager.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/TextMesh.h"
#include "platform/time/Random.h"
#include "snake/BlocksManager.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
// The first row sits this far above the label's start, below the first barrier row.
constexpr float kFirstRowAhead = 7;
constexpr int kFirstRowFoods = 3;
}  // namespace

void FoodManager::Start() {
  const BlocksManager* blocks = BM.Get();
  const int rows = blocks ? blocks->distance : 10;
  AllPos.clear();
  // Ten rows make 50 cells, which later calls only reorder.
  for (int y = 0; y <= rows - 1; ++y)
    for (int x = -2; x <= 2; ++x) AllPos.push_back({x, y});
  InsFood();
  SpawnFood();
}

platform::GameObject* FoodManager::Place(platform::Vec3 at) {
  const platform::GameObject* prefab = FoodPrefab.Get();
  if (!prefab) return nullptr;
  platform::GameObject* food = platform::Engine::Current().world().Instantiate(*prefab, transform());
  food->SetActive(true);
  food->transform().localEulerAngles = {};
  food->transform().position(at);
  return food;
}

void FoodManager::InsFood() {
  const SnakeMovement* sm = SM.Get();
  const platform::TextMesh* label = sm ? sm->PartAmountTextMesh.Get() : nullptr;
  // The label's height is cut to a whole number; without a snake or label the row is measured from
  // 0.
  const float labelY = sm && SnakeHasChildren(*sm) && label ? std::trunc(label->transform()->position().y) : 0;
  const float a = BlocksManager::Column();
  const float y = 2 * a + labelY + kFirstRowAhead;
  int placed = 0;
  for (int j = -2; j <= 2 && placed < kFirstRowFoods; ++j) {
    // The draw is made anew for each column tried, so the row can come out short: with no skips
    // food lands on −2, 0 and 2, but a single skip at −2 leaves only −1 and 1.
    if (Between(-2, 2) == j) continue;
    Place({2 * a * j, y, 0});
    ++placed;
    ++j;  // never two side by side
  }
}

void FoodManager::SpawnFood() {
  SpawnPos();
  const BlocksManager* blocks = BM.Get();
  if (!blocks) return;
  const float a = BlocksManager::Column();
  for (const GridPos& p : FoodPositions) {
    if (platform::GameObject* food = Place({2 * a * p.x, blocks->Zero.y + blocks->Blance * static_cast<float>(p.y + 1), 0}))
      food->transform().localScale = food->transform().localScale * AspectScale();
  }
  // Left filled, the list would count towards the next target and keep new food off neighbouring
  // cells.
  FoodPositions.clear();
}

void FoodManager::Shuffle() { ShuffleGrid(AllPos); }

void FoodManager::SpawnPos() {
  Shuffle();
  const int r = Between(1, 10);
  // A 1 asks for 7 foods, 2 to 5 for 6, the rest for 5. This is an upper limit: fewer come out
  // when CanAdd refuses too many cells.
  const int target = r == 1 ? 7 : (r <= 5 ? 6 : 5);
  for (const GridPos& p : AllPos) {
    if (static_cast<int>(FoodPositions.size()) == target) break;
    if (CanAdd(p.x, p.y, 0)) FoodPositions.push_back(p);
  }
}

bool FoodManager::CanAdd(int x, int y, int /*z*/) const {
  const BlocksManager* blocks = BM.Get();
  if (!blocks) return false;
  const float a = BlocksManager::Column();
  const float px = 2 * a * x, py = blocks->Zero.y + blocks->Blance * static_cast<float>(y);
  // With a Blance of 2, a block less than 3 units from the cell's centre rules it out.
  const float reach = 1.5f * blocks->Blance;
  for (const char* tag : {"Box", "SimpleBox"})
    for (const platform::GameObject* block : platform::GameObject::FindGameObjectsWithTag(tag)) {
      const platform::Vec3 at = block->transform().position();
      if (std::hypot(at.x - px, at.y - py) < reach) return false;
    }
  int onRow = 0;
  for (const GridPos& f : FoodPositions) {
    // Refuses the same cell and its eight neighbours: food at (0, 3) keeps out (1, 4) but not (2,
    // 3).
    if (std::abs(f.y - y) < 2 && std::abs(f.x - x) < 2) return false;
    if (f.y == y) ++onRow;
  }
  // A row takes two foods at most.
  return onRow < 2;
}

void FoodManager::Reflect(platform::ClassBuilder<FoodManager>& c) {
  c.Field("SM", &FoodManager::SM).Field("BM", &FoodManager::BM).Field("FoodPrefab", &FoodManager::FoodPrefab);
}

}  // namespace Snake
