/*
 * Gives each test a private folder of assets and data, freshly reset singletons and an engine to
 * run frames on. The constructor swaps the folder in before the engine exists, then BuildScene
 * wires the objects together by hand and ends with BuildPlayingScreen, which needs the manager and
 * the UI parent made before it. Tests then set state directly, as Captured does, and move time on
 * with Frames or FramesUntil. The raw pointers kept here lead into the engine's world, so they are
 * good until the destructor resets the engine.
 */
#pragma once
// A small Quorbit scene built in code for the view parts: the game manager (switched off
// before its first frame, so nothing of the play starts), the camera rig with its three
// cameras, the animation facade with a tiny player skeleton whose attack raises "hit", the
// sound controller with a silent clip on every source, the delayed calls, and a playing
// screen made from an object tree of the panel's paths. Strike effects come from one-object
// bundles of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/FolderSwap.h"
#include "../platform/support/Wav.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "PlayingScreenTree.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/BundleFormat.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/GameMgr.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/QuorbitComponents.h"
#include "quorbit/RoundData.h"
#include "quorbit/SliderController.h"
#include "ui/ItemManager.h"

namespace quorbit_view_test {

// The attack lasts 0.4 s with its impact at 0.2 s; the others are short.
inline constexpr const char* kPlayerSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"sprite": "", "width": 10, "height": 10}}},
            "skin-0": {}, "skin-1": {}, "skin-2": {}},
  "events": {"hit": {}},
  "animations": {
    "xiajiang": {"duration": 0.3},
    "daiji": {"duration": 1},
    "gongji": {"duration": 0.4, "events": [{"time": 0.2, "name": "hit"}]},
    "gongjiwancheng": {"duration": 0.3}}})";

class ViewFixture : public ::testing::Test {
 protected:
  ViewFixture() {
    static int made = 0;
    // The process id keeps test binaries that run side by side apart, the counter keeps the tests
    // within one binary apart.
    dir = std::filesystem::temp_directory_path() /
          ("vexo-quorbit-view-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(dir / "assets" / "Data");
    std::filesystem::create_directories(dir / "assets" / "Skeletons");
    // The stream is a temporary, closed at the end of the statement, so the skeleton is whole on
    // disk before BuildScene names it in `skeletonDataAsset`.
    std::ofstream(dir / "assets" / "Skeletons" / "Player.skel.json") << kPlayerSkeleton;
    folders.Use(dir / "assets", dir / "data");
    platform::Log::SetEchoInfo(false);
    platform::RegisterUiComponents();
    platform::RegisterAnimationComponents();
    platform::RegisterComponent<platform::AudioSource>("AudioSource");
    Quorbit::RegisterQuorbitPlayComponents();
    Quorbit::RegisterQuorbitViewComponents();
    Quorbit::GameData::Inst().Reset();
    Quorbit::GameData::Inst().GameCount = 1;  // no first-run picture copying
    Quorbit::RoundData::Inst().Reset();
    Quorbit::ItemManager::m_Instance().UseItemIndex = 0;
    ForgetCachedBundles();
    engine = std::make_unique<platform::Engine>();
    BuildScene();
  }
  ~ViewFixture() override {
    // Order matters: the engine goes while its files still exist, then the cached bundles, and the
    // folders are switched back before the directory under them is deleted.
    screen = nullptr;
    engine.reset();
    ForgetCachedBundles();
    folders.Restore();
    std::filesystem::remove_all(dir);
  }

  // The bundle manager is one for the whole process, so an entry left by an earlier test could
  // stand in for a bundle this test packs under the same name.
  static void ForgetCachedBundles() {
    auto& manager = Quorbit::AssetBundleManager::GetInstance();
    manager.UIObjDic.AssetDic.clear();
    manager.QuorbitObjDic.clear();
    manager.QuorbitSpriteDic.clear();
  }

  platform::World& world() { return engine->world(); }
  platform::GameObject* Make(const std::string& name, platform::GameObject* parent = nullptr) {
    return world().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  void Frames(int count) {
    // At 1/60 s a frame, the attack's hit at 0.2 s comes after about 12 frames and its end at 0.4
    // s after about 24.
    for (int i = 0; i < count; ++i) engine->Frame(1.0 / 60);
  }
  // Runs frames until `done` holds, at most `limit`; the number run.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    int n = 0;
    // `done` is asked before each frame, so a condition that already holds returns 0 without
    // running one. A result equal to `limit` may mean either that time ran out or that the last
    // frame did it; a caller that cares must ask again. The default of 600 frames is 10 s.
    while (!done() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  // A bundle holding one empty object of the bundle's own name (the strike effects).
  void PackObjectBundle(const std::string& name) {
    const auto src = dir / "src" / name;
    std::filesystem::create_directories(src);
    // For the name `Crack` this writes {"name": "Crack", "components": []}. The name goes in
    // unescaped, so it must hold no quote or backslash.
    std::ofstream(src / (name + ".prefab.json")) << R"({"name": ")" << name << R"(", "components": []})";
    std::string why;
    auto packed = platform::PackBundle(src, &why);
    // A failed ASSERT leaves this helper but not the test that called it, which runs on without
    // the bundle.
    ASSERT_TRUE(packed) << why;
    std::ofstream(dir / "assets" / "Data" / name) << packed->dump();
  }

  // `gameLoop` and `clip` must be set before the first call; the sources all share that one clip.
  platform::AudioSource* Source(const std::string& name) {
    auto* source = Make(name, gameLoop)->AddComponent<platform::AudioSource>();
    source->clip = clip;
    return source;
  }

  void BuildScene() {
    testing_support::WriteSilentWav(dir / "blip.wav", 0.1);
    clip = platform::AudioClip::FromFile(dir / "blip.wav", "Audio/blip.wav");

    gameLoop = Make("GameLoop");
    gameLoop->AddComponent<Quorbit::CoroutineManeged>();
    audio = gameLoop->AddComponent<Quorbit::AudioController>();
    audio->m_BackgroundAudio = Source("Background");
    audio->m_ButtonAudio = Source("Button");
    audio->m_StrikeAudio_1 = Source("Strike1");
    audio->m_StrikeAudio_2 = Source("Strike2");
    audio->m_StrikeAudio_3 = Source("Strike3");
    audio->m_CrackAudio_1 = Source("Crack1");
    audio->m_Perfect_Audio = Source("Perfect");
    audio->m_Grade_Audio = Source("Grade");
    audio->m_Down_floor_Audio = Source("DownFloor");

    canvas = Make("Canvas");
    canvas->AddComponent<platform::Canvas>();
    uiParent = Make("UI", canvas);

    sceneRoot = Make("Scene");
    player = Make("Player", sceneRoot)->AddComponent<platform::SkeletonAnimation>();
    player->skeletonDataAsset = "Player";
    effect = Make("Effect", sceneRoot)->AddComponent<platform::SkeletonAnimation>();
    effect->gameObject()->SetActive(false);
    planetOne = Make("PlanetOne", sceneRoot)->AddComponent<platform::Animator>();
    planetTwo = Make("PlanetTwo", sceneRoot)->AddComponent<platform::Animator>();
    // This Animator sits on the parent of the player, the effect and the planets, while the camera
    // rig is a root of its own, outside what it animates.
    shake = sceneRoot->AddComponent<platform::Animator>();

    rig = Make("CameraRig");
    rig->transform().position({0, 0, -6});
    camera = rig->AddComponent<Quorbit::CamearController>();
    // Each pair joins an object's name to the member that receives its camera. The pairs must have
    // one type, or the braced list cannot be deduced.
    for (auto [name, field] : {std::pair{"RightCam", &Quorbit::CamearController::m_RightCam},
                               std::pair{"LeftCam", &Quorbit::CamearController::m_LeftCam},
                               std::pair{"DetailCam", &Quorbit::CamearController::m_DetailCam}}) {
      auto* cam = Make(name, rig)->AddComponent<platform::Camera>();
      cam->fieldOfView = 60;
      (*camera).*field = cam;
    }

    auto* managerObject = Make("GameMgr");
    mgr = managerObject->AddComponent<Quorbit::GameMgr>();
    mgr->enabled(false);  // its Awake made it the manager; the play itself stays off
    mgr->m_Camear = camera;
    mgr->m_SenceRoot = sceneRoot;
    // The goal differs from the rig's start at {0, 0, -6} in y alone, by 2 units.
    mgr->m_camGoalPos = {0, 2, -6};
    animations = managerObject->AddComponent<Quorbit::AnimatorController>();
    animations->m_PlayerAni = player;
    animations->m_EffectAni = effect;
    animations->m_PlanetOne = planetOne;
    animations->m_PlanetTwo = planetTwo;
    animations->m_ObjectAni = shake;

    BuildPlayingScreen();
  }

  void BuildPlayingScreen() {
    const auto tree = quorbit_fixture::MakePlayingScreenTree([this](const std::string& name, platform::GameObject* parent) { return Make(name, parent); }, uiParent);
    screenAnimator = tree.root->GetComponent<platform::Animator>();
    slider = tree.slider;
    bar = tree.bar;
    screen = quorbit_fixture::AddPlayingScreen(mgr->QuorbitUIMg(), tree.root);
    // Fills however many grade slots the screen has, before OnShow runs. The names `grade0`,
    // `grade1` and on let a test tell which one is showing.
    for (size_t i = 0; i < screen->m_EvaluateSprite.size(); ++i)
      screen->m_EvaluateSprite[i] = platform::Sprite::FromBytes(
          "grade" + std::to_string(i), R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)", true);
    screen->OnShow({});
  }

  // A strike captured at `force` in WAVE, as the tap leaves it.
  void Captured(float force, float norm) {
    // The button's handler is not run. Both parameters are floats, so swapping the player's force
    // and the norm would still compile.
    mgr->PlayingState = Quorbit::PlayingState::STRIKE;
    mgr->mNormForce = norm;
    mgr->mPlayerForce = force;
  }

  std::filesystem::path dir;
  test_support::FolderSwap folders;
  // Declared ahead of the engine, so it exists before the constructor's body runs and outlives the
  // engine's teardown.
  platform::LogCapture log;
  std::unique_ptr<platform::Engine> engine;
  std::shared_ptr<platform::AudioClip> clip;
  platform::GameObject* gameLoop = nullptr;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* uiParent = nullptr;
  platform::GameObject* sceneRoot = nullptr;
  platform::GameObject* rig = nullptr;
  Quorbit::AudioController* audio = nullptr;
  Quorbit::GameMgr* mgr = nullptr;
  Quorbit::CamearController* camera = nullptr;
  Quorbit::AnimatorController* animations = nullptr;
  platform::SkeletonAnimation* player = nullptr;
  platform::SkeletonAnimation* effect = nullptr;
  platform::Animator* planetOne = nullptr;
  platform::Animator* planetTwo = nullptr;
  platform::Animator* shake = nullptr;
  platform::Animator* screenAnimator = nullptr;
  platform::Slider* slider = nullptr;
  Quorbit::SliderController* bar = nullptr;
  Quorbit::PlayingUI* screen = nullptr;
};

}  // namespace quorbit_view_test
