/*
 * Builds the field a chunk at a time above the snake. Start lays the first barrier row, which
 * fixes Zero and Blance, and Update adds the next chunk once the snake is far enough along.
 * SpawnBarrier() moves Zero.y up, and the blocks and bars that follow are placed against it, so it
 * has to run first. canSimple allows one shield block at a time; AutoDestroy sets it again when
 * that block goes.
 */
#include "snake/BlocksManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/time/Random.h"
#include "snake/AutoDestroy.h"
#include "snake/BarManager.h"
#include "snake/FoodManager.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
constexpr int kColumns = 5;
constexpr int kBlockTop = 50;  // the largest value a block shows
// A barrier row for a short snake: one column it can pass, the others out of reach.
constexpr int kWallLow = 10, kWallHigh = 49;
}  // namespace

int Between(int lo, int hi) { return platform::Random::Global().Range(lo, hi + 1); }

void ShuffleGrid(std::vector<GridPos>& grid) {
  const int n = static_cast<int>(grid.size());
  for (int i = 0; i < 2 * n; ++i) {
    const int a = platform::Random::Global().Range(0, n);
    const int b = platform::Random::Global().Range(0, n);
    std::swap(grid[a], grid[b]);
  }
}

// With a half width of 2.5 a column's half is 0.5, and the five columns centre on -2, -1, 0, 1 and
// 2.
float BlocksManager::Column() { return HalfWidth() / kColumns; }

int BlocksManager::BallCount() const {
  const SnakeMovement* sm = SM.Get();
  return sm ? static_cast<int>(sm->balls.size()) : 0;
}

float BlocksManager::LabelY() const {
  const SnakeMovement* sm = SM.Get();
  const platform::TextMesh* label = sm ? sm->PartAmountTextMesh.Get() : nullptr;
  return label ? label->transform()->position().y : 0;
}

void BlocksManager::Start() {
  AllPos.clear();
  // A distance of 10 gives rows 0 to 7, 40 cells in all. SpawnBlock() adds 2 to the row, so blocks
  // stand in rows 2 to 9 and leave the rows next to both barriers free.
  for (int y = 0; y <= distance - 3; ++y)
    for (int x = -2; x <= 2; ++x) AllPos.push_back({x, y});
  InitializeBarrier();
  SpawnBlock();
  if (BarManager* bars = BM.Get()) bars->SpawnBar(1);
  DistanceSnakeBarrier = Blance * static_cast<float>(distance);
}

void BlocksManager::Update() {
  if (GameController::gameState != GameController::GameState::A && !SnakeMovement::invincible) return;
  // A snake without balls is dying: nothing ahead of it is needed.
  if (BallCount() == 0) return;
  // With Blance 1 and distance 10, the next chunk comes when the label is 5 above the last
  // barrier. Zero.y then jumps by 11, so the test holds back again until the snake catches up.
  if (LabelY() - Zero.y < DistanceSnakeBarrier / 2) return;
  SpawnBarrier();
  SpawnBlock();
  if (FoodManager* food = FM.Get()) food->SpawnFood();
  if (BarManager* bars = BM.Get()) bars->SpawnBar(0);
}

AutoDestroy* BlocksManager::Place(const platform::GameObject& prefab, platform::Vec3 at, int life) {
  platform::GameObject* block = platform::Engine::Current().world().Instantiate(prefab, transform());
  block->SetActive(true);
  block->transform().localEulerAngles = {};
  block->transform().position(at);
  AutoDestroy* box = block->GetComponent<AutoDestroy>();
  // The block's Start() reads life for its label and picture, so it is written as soon as the copy
  // exists.
  if (box) box->life = life;
  return box;
}

void BlocksManager::InitializeBarrier() {
  const platform::Camera* camera = platform::Camera::main();
  const float a = Column();
  // Half the view's height plus one block, above the label's whole units: a half height of 5, a of
  // 0.5 and a label at 1.7 give 5 + 1 + 1 = 7.
  const float y0 = (camera ? camera->orthographicSize : 5) + 2 * a + std::trunc(LabelY());
  if (const platform::GameObject* prefab = BoxPrefab.Get())
    for (int c = -2; c <= 2; ++c) Place(*prefab, {2 * a * c, y0, 0}, Between(1, 2));
  if (Blance == 0) Blance = 2 * a;
  Zero.y = y0;
  Zero.x = -4 * a;
}

void BlocksManager::SpawnBarrier() {
  const float a = Column();
  const float y = Zero.y + DistanceSnakeBarrier + Blance;
  Zero.y = y;
  Zero.x = -4 * a;
  const platform::GameObject* prefab = BoxPrefab.Get();
  if (!prefab) return;
  const int n = BallCount();
  int lives[kColumns];
  if (n <= 2) {
    const int gap = Between(-2, 2);
    for (int c = -2; c <= 2; ++c) lives[c + 2] = Between(kWallLow, kWallHigh);
    // Written after the random fill, so the way through holds a 1 for two balls; for one ball that
    // column is left empty.
    if (n == 2) lives[gap + 2] = 1;
    for (int c = -2; c <= 2; ++c)
      if (n == 2 || c != gap) Place(*prefab, {2 * a * c, y, 0}, lives[c + 2]);
    return;
  }
  const int r = Between(1, 10);
  // Seven draws in ten give one weak column, two give 2 and one gives 3; above 60 balls it is one
  // column whatever the draw.
  const int weakCount = (r >= 4 || n > 60) ? 1 : (r == 1 ? 3 : 2);
  std::vector<int> columns = {-2, -1, 0, 1, 2};
  std::vector<int> weak;
  while (static_cast<int>(weak.size()) < weakCount) {
    const int c = Between(-2, 2);
    if (std::find(weak.begin(), weak.end(), c) == weak.end()) weak.push_back(c);
  }
  // Two thirds of the balls bar one, rounded down, so a weak block costs less than the snake has:
  // 10 balls give 1 to 6, 31 give 1 to 20.
  const int q = (2 * n - 2) / 3;
  for (int c : columns) {
    int life;
    if (std::find(weak.begin(), weak.end(), c) != weak.end()) {
      if (n <= 31) life = Between(1, q);
      else if (n <= 61) life = Between(5, q);
      else life = Between(10, 29);
    } else {
      life = Between(n <= 31 ? n - 1 : 30, kBlockTop);
    }
    Place(*prefab, {2 * a * c, y, 0}, life);
  }
}

void BlocksManager::SpawnBlock() {
  SpawnPos();
  int shield = -1;
  if (!SnakeMovement::invincible && canSimple && GameController::SCORE > 0 && !SimpleBoxPositions.empty()) {
    canSimple = false;
    shield = platform::Random::Global().Range(0, static_cast<int>(SimpleBoxPositions.size()));
  }
  const float a = Column();
  const int n = BallCount();
  for (int i = 0; i < static_cast<int>(SimpleBoxPositions.size()); ++i) {
    const GridPos p = SimpleBoxPositions[i];
    const platform::Vec3 at{2 * a * p.x, Zero.y + Blance * static_cast<float>(p.y + 2), 0};
    if (i == shield) {
      if (const platform::GameObject* prefab = SimpleBoxPrefab.Get()) {
        AutoDestroy* box = Place(*prefab, at, ShieldValue());
        if (box) {
          box->gameObject()->name = "SimpleBox";
          // AutoDestroy tells a shield block by this tag, not by its name.
          box->gameObject()->tag = "SimpleBox";
        }
      }
      continue;
    }
    const platform::GameObject* prefab = BoxPrefab.Get();
    if (!prefab) continue;
    const int g = Between(1, 3);
    // The three upper bounds are equally likely; 80 balls give a lower bound of 10.
    const int upper = g == 1 ? 29 : (g == 2 ? 39 : 49);
    // A long snake's lower bound would pass the upper one: it stops there.
    Place(*prefab, at, Between(std::min(n / 8, upper), upper));
  }
  // SpawnPos() appends to this list and CanAdd() tests against it, so leftovers would block cells
  // in the next chunk.
  SimpleBoxPositions.clear();
}

void BlocksManager::Shuffle() { ShuffleGrid(AllPos); }

void BlocksManager::SpawnPos() {
  Shuffle();
  int target = Between(MinNumber, MaxNumber - 1);
  if (GameController::SCORE < 50) target = Between(3, 4);
  // One pass over the shuffled cells: if CanAdd() turns too many away, the chunk gets fewer than
  // target.
  for (const GridPos& p : AllPos) {
    if (static_cast<int>(SimpleBoxPositions.size()) >= target) break;
    if (CanAdd(p.x, p.y, 0)) SimpleBoxPositions.push_back(p);
  }
}

bool BlocksManager::CanAdd(int x, int y, int /*z*/) const {
  auto has = [&](int px, int py) {
    return std::find(SimpleBoxPositions.begin(), SimpleBoxPositions.end(), GridPos{px, py}) != SimpleBoxPositions.end();
  };
  if (has(x, y - 1) || has(x, y + 1) || has(x + 1, y + 1) || has(x + 1, y - 1) || has(x - 1, y + 1) ||
      has(x - 1, y - 1))
    return false;
  // Two blocks spaced two rows apart refuse a third in line: with (0, 2) and (0, 4) taken, (0, 6)
  // is turned down, and by the next test so is (0, 0).
  if (has(x, y - 2) && has(x, y - 4)) return false;
  if (has(x, y + 2) && has(x, y + 4)) return false;
  if (has(x, y + 2) && has(x, y - 4)) return false;
  if (has(x + 1, y) || has(x - 1, y)) return false;
  return true;
}

void BlocksManager::Reflect(platform::ClassBuilder<BlocksManager>& c) {
  c.Field("SM", &BlocksManager::SM)
      .Field("FM", &BlocksManager::FM)
      .Field("BM", &BlocksManager::BM)
      .Field("MaxNumber", &BlocksManager::MaxNumber)
      .Field("MinNumber", &BlocksManager::MinNumber)
      .Field("DistanceSnakeBarrier", &BlocksManager::DistanceSnakeBarrier)
      .Field("distance", &BlocksManager::distance)
      .Field("BoxPrefab", &BlocksManager::BoxPrefab)
      .Field("SimpleBoxPrefab", &BlocksManager::SimpleBoxPrefab)
      .Field("Blance", &BlocksManager::Blance)
      .Field("Zero", &BlocksManager::Zero)
      .Field("simpleTime", &BlocksManager::simpleTime)
      .Field("canSimple", &BlocksManager::canSimple);
}

}  // namespace Snake
