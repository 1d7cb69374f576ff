#pragma once
// A small Quorbit scene built in code for the play parts: the game manager with its planet
// table, the two planet objects with their holders, debris and colliders, the player with a
// frozen body at their meeting point, the camera rig, the crack patterns, the animation and
// sound facades (no clips: their cues do nothing) and a playing screen made from an object
// tree of the panel's paths. Surface and mask pictures come from bundles of the test's own;
// the plug-in records every call.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/FolderSwap.h"
#include "../services/RecordingPlugin.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "PlayingScreenTree.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/BundleFormat.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/Detritus.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/PlanetController.h"
#include "quorbit/Player.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/RoundData.h"
#include "quorbit/SliderController.h"
#include "quorbit/TearData.h"
#include "services/BigAdController.h"
#include "services/Shop.h"
#include "ui/ItemManager.h"

namespace quorbit_play_test {

inline constexpr const char* kSquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
// Where the planets start and the player stands: a planet of half-size 1.5 rising 0.32 a
// step meets the player's feet after about a dozen steps.
inline const platform::Vec3 kPlanetStart{0, -4, 0};
inline const platform::Vec3 kPlayerAt{0, 0.5f, 0};

class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture() {
    static int made = 0;
    dir = std::filesystem::temp_directory_path() /
          ("vexo-quorbit-play-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(dir / "assets" / "Data");
    folders.Use(dir / "assets", dir / "data");
    platform::Log::SetEchoInfo(false);
    platform::RegisterUiComponents();
    platform::RegisterAnimationComponents();
    Quorbit::GameData::Inst().Reset();
    Quorbit::GameData::Inst().GameCount = 1;  // no first-run picture copying
    Quorbit::RoundData::Inst().Reset();
    BigAdController::Inst() = BigAdController();
    TolvaneGame::Tools::Shop::Shop::canShowAd = false;
    ForgetCachedBundles();
    PackPictures("ball", {"ball_0", "ball_1"});
    PackPictures("Shade", {"left_a", "right_a"});
    auto manual = std::make_unique<platform::ManualDeviceClock>(
        platform::DateTime(2026, 6, 1, 9, 0, 0, platform::DateTimeKind::Utc));
    clock = manual.get();
    previousClock = platform::DeviceClock::Install(std::move(manual));
    engine = std::make_unique<platform::Engine>();
    engine->System<platform::BridgeSystem>();
    BuildScene();
  }
  ~PlayFixture() override {
    engine.reset();
    ForgetCachedBundles();
    platform::DeviceClock::Install(std::move(previousClock));
    folders.Restore();
    std::filesystem::remove_all(dir);
  }

  static void ForgetCachedBundles() {
    auto& manager = Quorbit::AssetBundleManager::GetInstance();
    manager.UIObjDic.AssetDic.clear();
    manager.QuorbitObjDic.clear();
    manager.QuorbitSpriteDic.clear();
  }

  void PackPictures(const std::string& bundle, std::initializer_list<const char*> names) {
    const auto src = dir / "src" / bundle;
    std::filesystem::create_directories(src);
    for (const char* name : names) std::ofstream(src / (std::string(name) + ".svg")) << kSquareSvg;
    std::string why;
    auto packed = platform::PackBundle(src, &why);
    ASSERT_TRUE(packed) << why;
    std::ofstream(dir / "assets" / "Data" / bundle) << packed->dump();
  }

  platform::World& world() { return engine->world(); }
  platform::GameObject* Make(const std::string& name, platform::GameObject* parent = nullptr) {
    return world().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(1.0 / 60);
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  // Runs frames until `done` holds, at most `limit`; false when it never did.
  template <class F>
  bool FramesUntil(F done, int limit = 600) {
    for (int n = 0; n < limit && !done(); ++n) Frames(1);
    return done();
  }
  static double Now() { return platform::Time::time(); }

  // Every row size 3, norm 0.6, bar base 1 + type / 100 (so a test can tell which row was read).
  void FillPlanetTable() {
    mgr->m_PlantArray.assign(30, Quorbit::Planet{});
    for (int type = 0; type < 30; ++type) {
      Quorbit::Planet& row = mgr->m_PlantArray[size_t(type)];
      row.m_Size = 3;
      row.m_Forces = 0.6f;
      row.m_AcceleratedSpeed = 1 + float(type) / 100;
      row.m_TextureNum = type % 2;
    }
  }

  Quorbit::PlanetController* MakePlanet(const std::string& name) {
    auto* object = Make(name, sceneRoot);
    auto* planet = object->AddComponent<Quorbit::PlanetController>();
    auto* left = Make("Left", object);
    auto* right = Make("Right", object);
    planet->m_LeftChild = left;
    planet->m_RightChild = right;
    planet->m_RendererLeft = left->AddComponent<platform::SpriteRenderer>();
    planet->m_RendererRight = right->AddComponent<platform::SpriteRenderer>();
    planet->m_CuspChild = Make("Cusp", object);
    planet->m_HaloChild = Make("Halo", object);
    auto* debris = Make("Detritus", object);
    planet->m_DetritusChild = debris;
    for (int i = 0; i < 6; ++i) {
      auto* piece = Make("piece" + std::to_string(i), debris);
      piece->AddComponent<platform::SpriteRenderer>();
      piece->AddComponent<Quorbit::Detritus>();
    }
    auto* body = object->AddComponent<platform::Rigidbody2D>();
    body->bodyType(platform::RigidbodyType2D::Kinematic);
    planet->m_PlanetCollider = object->AddComponent<platform::BoxCollider2D>();
    planet->StartAlpha = platform::Ref<platform::Sprite>(alpha);
    planet->m_StartPos = kPlanetStart;
    object->transform().position(kPlanetStart);
    return planet;
  }

  // A segment template: right piece, left piece, crack line.
  platform::GameObject* MakeSegment(const std::string& name) {
    auto* object = Make(name, templates);
    auto* tear = object->AddComponent<Quorbit::Tear>();
    tear->m_Right = Make("R", object);
    tear->m_Left = Make("L", object);
    tear->m_Elec = Make("E", object);
    return object;
  }
  std::vector<Quorbit::TearGroup> MakePattern(int segments) {
    Quorbit::TearGroup group;
    for (int i = 0; i < segments; ++i)
      group.m_Tear.push_back(MakeSegment("tear" + std::to_string(segments) + "_" + std::to_string(i))
                                 ->GetComponent<Quorbit::Tear>());
    group.m_ShadeLeft = "left_a";
    group.m_ShadeRight = "right_a";
    return {group};
  }

  void BuildScene() {
    alpha = platform::Sprite::FromBytes("alpha", kSquareSvg, true);
    auto* gameLoop = Make("GameLoop");
    gameLoop->AddComponent<Quorbit::CoroutineManeged>();
    gameLoop->AddComponent<Quorbit::AudioController>();

    canvas = Make("Canvas");
    canvas->AddComponent<platform::Canvas>();
    uiParent = Make("UI", canvas);

    sceneRoot = Make("Scene");
    templates = Make("Templates");
    templates->transform().position({50, 50, 0});

    auto* playerObject = Make("Player", sceneRoot);
    playerObject->transform().position(kPlayerAt);
    auto* feet = playerObject->AddComponent<platform::BoxCollider2D>();
    feet->size({0.4f, 0.2f});
    playerBody = playerObject->AddComponent<platform::Rigidbody2D>();
    playerBody->gravityScale(0);
    playerBody->freezeRotation(true);
    playerBody->freezePosition(true);
    player = playerObject->AddComponent<Quorbit::Player>();

    planetOne = MakePlanet("PlanetOne");
    planetTwo = MakePlanet("PlanetTwo");

    auto* rig = Make("CameraRig");
    rig->transform().position({0, 0, -6});
    camera = rig->AddComponent<Quorbit::CamearController>();

    auto* managerObject = Make("GameMgr");
    mgr = managerObject->AddComponent<Quorbit::GameMgr>();
    managerObject->AddComponent<Quorbit::LevelController>();
    tears = managerObject->AddComponent<Quorbit::TearData>();
    animations = managerObject->AddComponent<Quorbit::AnimatorController>();
    mgr->m_Player = player;
    mgr->m_PlanetOne = planetOne;
    mgr->m_PlanetTwo = planetTwo;
    mgr->m_Camear = camera;
    mgr->m_SenceRoot = sceneRoot;
    mgr->StartAlpha = platform::Ref<platform::Sprite>(alpha);
    FillPlanetTable();

    for (int n = 2; n <= 6; ++n) {
      auto pattern = MakePattern(n);
      if (n == 2) tears->m_TearTwo = pattern;
      if (n == 3) tears->m_TearThree = pattern;
      if (n == 4) tears->m_TearFour = pattern;
      if (n == 5) tears->m_TearFive = pattern;
      if (n == 6) tears->m_TearSix = pattern;
    }
    auto* cusp = Make("cusp", templates);
    Make("onHolder", cusp);
    Make("onPlanet", cusp);
    tears->m_Cusp = {platform::Ref<platform::GameObject>(cusp)};

    BuildPlayingScreen();
  }

  // The panel's object tree as its bundle has it, put in the manager as if opened.
  void BuildPlayingScreen() {
    const auto tree = quorbit_fixture::MakePlayingScreenTree([this](const std::string& name, platform::GameObject* parent) { return Make(name, parent); }, uiParent);
    slider = tree.slider;
    bar = tree.bar;
    bar->m_NormForceSgin->transform().localPosition = {-102, 100, 0};
    screen = quorbit_fixture::AddPlayingScreen(mgr->QuorbitUIMg(), tree.root);
  }

  // A plain panel under a name the end sequence opens, to see whether it was shown.
  Quorbit::UIBase* AddPanel(const std::string& name) {
    auto panel = std::make_unique<Quorbit::UIBase>();
    Quorbit::UIBase* made = panel.get();
    made->mName = name;
    made->UIObj = Make(name, uiParent);
    made->Init();
    mgr->QuorbitUIMg().UIDic.emplace(name, std::move(panel));
    mgr->QuorbitUIMg().UINameList.push_back(name);
    return made;
  }

  // The first frame (the manager resets the game), then the 0.5 s to the game's start.
  void StartPlay() {
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return mgr->GameStart; }, 60)) << "the game never started";
  }
  // Runs until the rising planet has reached the player.
  void UntilLanded() {
    ASSERT_TRUE(FramesUntil([&] { return mgr->PlayingState == Quorbit::PlayingState::WAVE; }, 300))
        << "the planet never reached the player";
  }
  // The tap and the hit event of a strike at `force`: the crack routine starts.
  void Strike(float force) {
    mgr->PlayingState = Quorbit::PlayingState::STRIKE;
    mgr->mPlayerForce = force;
    mgr->PlanetTear();
  }
  int PiecesOnRight(const Quorbit::PlanetController* planet) const {
    return planet->m_RightChild->transform().childCount();
  }

  std::filesystem::path dir;
  test_support::FolderSwap folders;
  platform::LogCapture log;
  services_test::PluginScope scope;
  services_test::RecordingPlugin& plugin = *scope.plugin;
  std::unique_ptr<platform::DeviceClock> previousClock;
  platform::ManualDeviceClock* clock = nullptr;
  std::unique_ptr<platform::Engine> engine;
  std::shared_ptr<platform::Sprite> alpha;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* uiParent = nullptr;
  platform::GameObject* sceneRoot = nullptr;
  platform::GameObject* templates = nullptr;
  Quorbit::GameMgr* mgr = nullptr;
  Quorbit::Player* player = nullptr;
  platform::Rigidbody2D* playerBody = nullptr;
  Quorbit::PlanetController* planetOne = nullptr;
  Quorbit::PlanetController* planetTwo = nullptr;
  Quorbit::CamearController* camera = nullptr;
  Quorbit::TearData* tears = nullptr;
  Quorbit::AnimatorController* animations = nullptr;
  platform::Slider* slider = nullptr;
  Quorbit::SliderController* bar = nullptr;
  Quorbit::PlayingUI* screen = nullptr;
};

}  // namespace quorbit_play_test
