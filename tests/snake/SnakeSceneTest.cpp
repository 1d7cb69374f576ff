// The shipped "Snake" scene against what the game code expects of it: its tagged objects
// and start-up order, and a picture for every block a very long snake meets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/FolderSwap.h"
#include "../services/RecordingPlugin.h"
#include "app/Components.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "snake/AutoDestroy.h"
#include "snake/Ball.h"
#include "snake/BlocksManager.h"
#include "snake/FoodManager.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace {

class SnakeSceneTest : public ::testing::Test {
 protected:
  // Folders, screen size and component types are in place before the engine is built. The game's
  // state, score and shield are static and outlive a scene, so they are reset by hand or an
  // earlier test's values would leak into this one.
  SnakeSceneTest() {
    dir = std::filesystem::temp_directory_path() / ("vexo-snake-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    folders.Use(VEXO_TEST_ASSET_DIR, dir);
    platform::Log::SetEchoInfo(false);
    platform::Screen::Set(1080, 1920);
    app::RegisterComponents();
    Quorbit::GameData::Inst().Reset();
    using GC = Snake::GameController;
    GC::gameState = GC::GameState::A;
    GC::SCORE = 0;
    Snake::SnakeMovement::invincible = false;
    Forget();
    engine = std::make_unique<platform::Engine>(std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes");
    engine->System<platform::BridgeSystem>();
  }
  // The order matters: the engine goes while its folders are still set, then the cached assets,
  // then the previous folders return, and only then is the directory that served as the data
  // folder deleted.
  ~SnakeSceneTest() override {
    engine.reset();
    Forget();
    folders.Restore();
    std::filesystem::remove_all(dir);
  }
  // These caches sit in a singleton that outlives the engine, so they are emptied before a new
  // engine is built and after the old one is gone. Otherwise a test could be handed objects loaded
  // under an earlier engine.
  static void Forget() {
    auto& manager = Quorbit::AssetBundleManager::GetInstance();
    manager.UIObjDic.AssetDic.clear();
    manager.QuorbitObjDic.clear();
    manager.QuorbitSpriteDic.clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  // Gives null both when no object has the tag and when the object lacks the component, so callers
  // assert before using it.
  template <class T>
  T* Tagged(const char* tag) {
    platform::GameObject* o = engine->world().FindWithTag(tag);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Every live block shows the picture of its value (the largest one above it).
  void ExpectPictures() {
    for (const char* tag : {"Box"})
      for (platform::GameObject* o : engine->world().FindGameObjectsWithTag(tag)) {
        const auto* block = o->GetComponent<Snake::AutoDestroy>();
        // A block with no life left is skipped, as there is no picture for zero or less.
        if (!block || block->life <= 0) continue;
        const platform::SpriteRenderer* renderer = block->sprite.Get();
        // A failed ASSERT leaves only this helper, not the test that called it, so the remaining
        // blocks go unchecked while the test runs on.
        ASSERT_TRUE(renderer && renderer->sprite.Get()) << "value " << block->life;
        // Pictures are named by value and stop at 50: a block of 37 shows "37", one of 120 shows
        // "50".
        EXPECT_EQ(renderer->sprite->name(), std::to_string(std::min(block->life, 50)));
      }
  }

  std::filesystem::path dir;
  test_support::FolderSwap folders;
  services_test::PluginScope scope;
  std::unique_ptr<platform::Engine> engine;
  // Members are built before the constructor's body runs, so the capture is already there when the
  // engine is created.
  platform::LogCapture log;
};

TEST_F(SnakeSceneTest, TheSceneStartsTheSnakeThenTheFieldAroundIt) {
  ASSERT_TRUE(engine->scenes().LoadScene("Snake"));
  Frames(10);
  auto* snake = Tagged<Snake::SnakeMovement>("SnakeManager");
  auto* blocks = Tagged<Snake::BlocksManager>("BlocksManager");
  ASSERT_TRUE(snake && blocks);
  EXPECT_EQ(snake->balls.size(), 5u);
  EXPECT_EQ(snake->PartAmountTextMesh->text, "5");
  EXPECT_GT(blocks->Blance, 0);
  EXPECT_EQ(blocks->DistanceSnakeBarrier, blocks->Blance * 10);
  EXPECT_GE(engine->world().FindGameObjectsWithTag("Box").size(), 8u) << "the barrier row and the first scatter";
  // Counts the food lying lower than the barrier row, each comparison adding 0 or 1. The snake
  // travels upwards, so a lower y is reached sooner.
  int beforeTheRow = 0;
  for (platform::GameObject* o : engine->world().FindGameObjectsWithTag("Food"))
    beforeTheRow += o->transform().position().y < blocks->Zero.y;
  EXPECT_GE(beforeTheRow, 1) << "the first food comes before the first barrier row";
  ExpectPictures();
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

TEST_F(SnakeSceneTest, ASnakeOf500BallsMeetsBlocksThatAllHaveTheirPicture) {
  ASSERT_TRUE(engine->scenes().LoadScene("Snake"));
  Frames(5);
  auto* snake = Tagged<Snake::SnakeMovement>("SnakeManager");
  auto* blocks = Tagged<Snake::BlocksManager>("BlocksManager");
  auto* food = engine->world().FindWithTag("BlocksManager") ? blocks->FM.Get() : nullptr;
  ASSERT_TRUE(snake && blocks && food);
  snake->ini = true;  // the new balls without colliders: the physics of 500 balls in one place is not what is tested
  // Together with the 5 balls the scene starts with, this makes 500.
  snake->CreateBalls(495);
  Snake::GameController::SCORE = 60;
  // Spawns six rounds by hand instead of letting the snake travel to them, and checks after each,
  // so a block without its picture is caught in the round that made it.
  for (int chunk = 0; chunk < 6; ++chunk) {
    blocks->SpawnBarrier();
    blocks->SpawnBlock();
    food->SpawnFood();
    Frames(1);
    ExpectPictures();
  }
  // Looks only for errors that mention a picture, unlike the start-up test, which accepts none at
  // all.
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "picture"));
}

}  // namespace
