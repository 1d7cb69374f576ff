/*
 * Gives every snake test a private folder, a bundle of numbered block pictures and a fresh engine,
 * and drives that engine by hand in fixed steps. The constructor swaps the folders and clears
 * shared data before the engine is made; a test then calls BuildScene, runs Frames and reads the
 * result through Head, Blocks and Texts. The run's state lives in statics and loaded bundles in a
 * singleton, so both are cleared before and after a test. Restart renews the engine and the
 * statics but keeps GameData, so a second run can follow on the same record.
 */
#pragma once
// A small snake scene built in code: the camera, the snake's root with its length label and
// burst, the ball, block, shield-block, food and bar templates, the controller and the three
// generators, on a 1080 × 1920 screen. Block pictures come from a bundle of the test's own
// (value n is n + 100 pixels wide, so the picture shown tells its value); the plug-in records
// every call and the pointer is driven by the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/FolderSwap.h"
#include "../services/RecordingPlugin.h"
#include "app/Components.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "platform/assets/BundleFormat.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/time/Random.h"
#include "snake/AutoDestroy.h"
#include "snake/AutoDestroyBar.h"
#include "snake/Ball.h"
#include "snake/BarManager.h"
#include "snake/BlocksManager.h"
#include "snake/CameraMovement.h"
#include "snake/FoodBehavior.h"
#include "snake/FoodManager.h"
#include "snake/GameController.h"
#include "snake/HitBoxBehavior.h"
#include "snake/ShieldMessage.h"
#include "snake/SnakeMovement.h"

namespace snake_test {

// The pointer as the test sets it, in screen pixels (origin bottom-left).
class TestPointer : public platform::InputSource {
 public:
  // Down and up are the changes of held since the last poll, so each lasts one poll: after held
  // becomes true the first poll reports down and the second only held. A press set and released
  // between two polls is never seen. A back press is used up by the poll that reports it.
  void Poll(platform::InputState& state) override {
    state.pointerDown = held && !wasHeld;
    state.pointerUp = !held && wasHeld;
    state.pointerHeld = held;
    state.pointerScreen = at;
    state.backDown = back;
    back = false;
    wasHeld = held;
  }
  bool held = false, wasHeld = false, back = false;
  // The middle of the 1080 × 1920 screen.
  platform::Vec2 at{540, 960};
};

// An empty picture: only its size matters to the tests.
inline std::string Square(int px) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(px) + "\" height=\"" +
         std::to_string(px) + "\"/>";
}

inline constexpr float kOrtho = 8;
// Half the visible width in world units: the orthographic size is half the height, so 8 × 1080 /
// 1920 = 4.5 to each side of the middle.
inline constexpr float kMaxX = kOrtho * 1080.0f / 1920.0f;
// 1920 pixels cover 16 units of height, which makes 120 pixels a unit.
inline constexpr float kPixelsPerUnit = 1920 / (2 * kOrtho);

class SnakeFixture : public ::testing::Test {
 protected:

  SnakeFixture() {
    static int made = 0;
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the tests within one process.
    dir = std::filesystem::temp_directory_path() /
          ("vexo-snake-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // Must exist before the bundle is packed, because an output stream creates a file but not its
    // folder.
    std::filesystem::create_directories(dir / "assets" / "Data");
    folders.Use(dir / "assets", dir / "data");
    platform::Log::SetEchoInfo(false);
    platform::Screen::Set(1080, 1920);
    app::RegisterComponents();
    Quorbit::GameData::Inst().Reset();
    ResetStatics();
    // A bundle cached by an earlier test would be used in place of the pictures packed next.
    ForgetCachedBundles();
    PackBlockPictures();
    Restart();
    // A fixed seed gives a test the same random draws on each run. Restart does not seed again, so
    // a second run continues the sequence.
    platform::Random::Global().Seed(7);
  }
  // A fresh engine and statics, as a new visit of the scene would have.
  void Restart() {
    // The old engine goes first, so that nothing its objects write while they are torn down
    // outlasts the reset. Every scene pointer of the fixture dangles from here until BuildScene is
    // called again.
    engine.reset();
    ResetStatics();
    engine = std::make_unique<platform::Engine>();
    engine->System<platform::BridgeSystem>();
    auto input = std::make_unique<TestPointer>();
    // The engine takes ownership in the next line; this plain pointer is valid only as long as
    // that engine.
    pointer = input.get();
    engine->SetInputSource(std::move(input));
  }
  // The engine is torn down while its folders and the plug-in still exist, and the folders are
  // restored before the directory they pointed to is deleted.
  ~SnakeFixture() override {
    engine.reset();
    ResetStatics();
    ForgetCachedBundles();
    folders.Restore();
    std::filesystem::remove_all(dir);
  }

  // Statics outlive the engine, so a value left out here would leak from one run or test into the
  // next. A new static of the run has to be added.
  static void ResetStatics() {
    using GC = Snake::GameController;
    GC::gameState = GC::GameState::A;
    GC::SCORE = GC::BESTSCORE = GC::LASTSCORE = 0;
    GC::revived = false;
    GC::AdDownTime = GC::ShouldAdDownTime = 0;
    GC::ShowBigAd = GC::ShouldShowBigAd = true;
    Snake::SnakeMovement::invincible = false;
  }
  static void ForgetCachedBundles() {
    auto& manager = Quorbit::AssetBundleManager::GetInstance();
    manager.UIObjDic.AssetDic.clear();
    manager.QuorbitObjDic.clear();
    manager.QuorbitSpriteDic.clear();
  }
  // A function of its own because ASSERT_TRUE returns from the function it stands in, which a
  // constructor does not allow.
  void PackBlockPictures() {
    const auto src = dir / "src" / "snakeblocks";
    std::filesystem::create_directories(src);
    // The file's name becomes the picture's name and its width tells the value: 3.svg is 103
    // pixels wide.
    for (int n = 1; n <= Snake::AutoDestroy::kTopPicture; ++n)
      std::ofstream(src / (std::to_string(n) + ".svg")) << Square(100 + n);
    std::string why;
    auto packed = platform::PackBundle(src, &why);
    ASSERT_TRUE(packed) << why;
    std::ofstream(dir / "assets" / "Data" / "snakeblocks") << packed->dump();
  }

  platform::World& world() { return engine->world(); }
  platform::GameObject* Make(const std::string& name, platform::Transform* parent = nullptr) {
    return world().CreateObject(name, parent);
  }
  template <class T>
  static platform::Ref<T> RefTo(T* c) {
    return platform::Ref<T>(c);
  }

  // The scene, in the order its start-ups must run: the snake, the bars, the blocks, the food.
  void BuildScene(bool withField = true) {
    auto* cameraObject = Make("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0, 3, -10};
    cameraObject->AddComponent<platform::Camera>()->orthographicSize = kOrtho;
    cameraMover = cameraObject->AddComponent<Snake::CameraMovement>();

    templates = Make("Templates");
    // An inactive parent keeps all templates out of play: they do not move, collide or turn up in
    // a search by tag. Copies made from them are placed outside this parent.
    templates->SetActive(false);
    ballSprite = platform::Sprite::FromBytes("ball", Square(32), true);
    auto* ball = Make("Ball", &templates->transform());
    ball->tag = "Snake";
    ball->AddComponent<platform::SpriteRenderer>()->sprite = platform::Ref<platform::Sprite>(ballSprite);
    auto* body = ball->AddComponent<platform::Rigidbody2D>();
    // Without gravity the balls move only as the snake's code and the contacts make them.
    body->gravityScale(0);
    body->mass(1);
    // Strong enough to stop a sideways push quickly. A test that measures the bare force has to
    // set it to 0.
    body->drag(50);
    body->freezeRotation(true);
    // Also the half width that the lane test allows for the head.
    ball->AddComponent<platform::CircleCollider2D>()->radius(0.16f);
    ball->AddComponent<Snake::HitBoxBehavior>();

    box = MakeBlock("Box", "Box");
    shieldBox = MakeBlock("SimpleBox", "SimpleBox");
    food = Make("Food", &templates->transform());
    food->tag = "Food";
    auto* foodCollider = food->AddComponent<platform::CircleCollider2D>();
    foodCollider->radius(0.3f);
    // A trigger reports the touch without pushing the head back.
    foodCollider->isTrigger(true);
    food->AddComponent<Snake::FoodBehavior>();
    Make("Amount", &food->transform())->AddComponent<platform::TextMesh>();
    bar = Make("Bar", &templates->transform());
    bar->tag = "Bar";
    bar->transform().localScale = {0.1f, 1.8f, 1};
    bar->AddComponent<platform::BoxCollider2D>();
    bar->AddComponent<Snake::AutoDestroyBar>();

    auto* root = Make("Snake");
    root->tag = "SnakeManager";
    label = Make("PartAmount", &root->transform())->AddComponent<platform::TextMesh>();
    label->transform()->localPosition = {0, -4.1f, 0};
    burst = Make("Burst", &root->transform())->AddComponent<platform::ParticleSystem>();
    burst->playOnAwake = false;
    // Its fields are filled in after it is added, so they are ready for the start-up in the first
    // frame but not earlier. Tests therefore run a frame before they read the scene.
    sm = root->AddComponent<Snake::SnakeMovement>();
    sm->minSpeed = 4;
    sm->maxSpeed = 7;
    sm->BodyPrefab = platform::Ref<platform::GameObject>(ball);
    sm->PartAmountTextMesh = RefTo(label);
    sm->SnakeParticle = RefTo(burst);
    cameraMover->SnakeContainer = platform::Ref<platform::GameObject>(root);
    cameraMover->SM = RefTo(sm);

    gc = Make("GameController")->AddComponent<Snake::GameController>();
    gc->SM = RefTo(sm);
    sm->GC = RefTo(gc);
    // Without the field, bars, blocks and foods stay null and the controller has no generators, so
    // only blocks placed by hand are there.
    if (!withField) return;
    bars = Make("BarManager")->AddComponent<Snake::BarManager>();
    auto* blocksObject = Make("BlocksManager");
    blocksObject->tag = "BlocksManager";
    blocks = blocksObject->AddComponent<Snake::BlocksManager>();
    foods = Make("FoodManager")->AddComponent<Snake::FoodManager>();
    // The three generators refer to each other, so all of them have to exist before they are
    // linked.
    blocks->SM = bars->SM = foods->SM = RefTo(sm);
    blocks->FM = RefTo(foods);
    blocks->BM = RefTo(bars);
    bars->BM = foods->BM = RefTo(blocks);
    blocks->BoxPrefab = platform::Ref<platform::GameObject>(box);
    blocks->SimpleBoxPrefab = platform::Ref<platform::GameObject>(shieldBox);
    foods->FoodPrefab = platform::Ref<platform::GameObject>(food);
    bars->BarPrefab = platform::Ref<platform::GameObject>(bar);
    gc->BM = RefTo(blocks);
    gc->FM = RefTo(foods);
  }

  // Both kinds of block are built alike; the tag is what tells them apart in Blocks().
  platform::GameObject* MakeBlock(const std::string& name, const std::string& tag) {
    auto* block = Make(name, &templates->transform());
    block->tag = tag;
    block->AddComponent<platform::SpriteRenderer>();
    // Five of these side by side fill the lane: 5 × 1.8 = 9, twice the 4.5 of kMaxX.
    block->AddComponent<platform::BoxCollider2D>()->size({1.8f, 1.8f});
    block->AddComponent<Snake::AutoDestroy>();
    Make("Number", &block->transform())->AddComponent<platform::TextMesh>();
    Make("Burst", &block->transform())->AddComponent<platform::ParticleSystem>()->playOnAwake = false;
    return block;
  }

  // A block of the field placed by hand.
  Snake::AutoDestroy* PlaceBlock(platform::Vec3 at, int life, platform::GameObject* from = nullptr) {
    // The ordinary block is the template unless another is given.
    platform::GameObject* made = world().Instantiate(from ? *from : *box);
    made->SetActive(true);
    made->transform().position(at);
    auto* block = made->GetComponent<Snake::AutoDestroy>();
    // Set before any frame runs, so the block's first frame already works with this value.
    block->life = life;
    return block;
  }

  void Frames(int n = 1) {
    // Game time does not depend on the clock: 60 frames are one second however long they take to
    // compute.
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
  }
  // Needs at least one ball, since front() of an empty list is undefined.
  platform::Vec3 Head() const { return sm->balls.front()->transform()->position(); }
  // A block that was destroyed may still be listed until a frame has run; check destroying() where
  // that matters. Objects with the tag but no AutoDestroy are skipped.
  std::vector<Snake::AutoDestroy*> Blocks(const char* tag = "Box") {
    std::vector<Snake::AutoDestroy*> out;
    for (platform::GameObject* o : world().FindGameObjectsWithTag(tag))
      if (auto* b = o->GetComponent<Snake::AutoDestroy>()) out.push_back(b);
    return out;
  }
  // The text arguments the plug-in got, in order (analytics events among them).
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& call : plugin.calls)
      for (const auto& arg : call.args)
        if (auto* text = std::get_if<std::string>(&arg)) out.push_back(*text);
    return out;
  }

  std::filesystem::path dir;
  test_support::FolderSwap folders;
  platform::LogCapture log;
  services_test::PluginScope scope;
  // Bound to scope's plug-in, so scope has to stay declared before it: members are initialised in
  // the order of their declaration.
  services_test::RecordingPlugin& plugin = *scope.plugin;
  std::unique_ptr<platform::Engine> engine;
  TestPointer* pointer = nullptr;
  std::shared_ptr<platform::Sprite> ballSprite;
  // These objects belong to the engine's world; the fixture never deletes them.
  platform::GameObject *templates = nullptr, *box = nullptr, *shieldBox = nullptr, *food = nullptr, *bar = nullptr;
  platform::TextMesh* label = nullptr;
  platform::ParticleSystem* burst = nullptr;
  Snake::SnakeMovement* sm = nullptr;
  Snake::CameraMovement* cameraMover = nullptr;
  Snake::GameController* gc = nullptr;
  Snake::BarManager* bars = nullptr;
  Snake::BlocksManager* blocks = nullptr;
  Snake::FoodManager* foods = nullptr;
};

}  // namespace snake_test
