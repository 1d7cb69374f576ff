// The game logic of one Quorbit frame while a planet cracks: the crack routine adding
// segments and tips, both planets' debris flying and fading, the bar, the camera rig and the
// manager's fixed step, with the physics of the player and the planets. Nothing is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/Detritus.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/PlanetController.h"
#include "quorbit/Player.h"
#include "quorbit/TearData.h"

using namespace platform;

namespace {

// Sets both the planet row's m_Size and the number of Tear objects in the single pattern, so the
// two stay equal when it changes.
constexpr int kSegments = 12;       // the largest planets crack in twelve
// Two planets carry this many each, which gives the 48 pieces named in the benchmark's label; that
// label is fixed text and has to follow a change here.
constexpr int kDebrisPerPlanet = 24;

// A Quorbit world wired by hand instead of loaded from scene files. The constructor builds the
// objects and links them to the manager, Strike brings the game to the start of a crack, and Frame
// advances it until CrackOver reports the end, after which Strike can be called again on the same
// objects.
class CrackScene {
 public:
  CrackScene() {
    // The benchmark puts no pictures in this folder, so surface pictures are not found and log_
    // takes the reports. Both paths are set before the engine and the components are made.
    Files::SetAssetsPath(std::filesystem::temp_directory_path() / "vexo-bench-quorbit-empty");
    Files::SetPersistentDataPath(std::filesystem::temp_directory_path() / "vexo-bench-quorbit-data");
    engine_ = std::make_unique<Engine>();
    World& world = engine_->world();
    GameObject* loop = world.CreateObject("GameLoop");
    loop->AddComponent<Quorbit::CoroutineManeged>();
    loop->AddComponent<Quorbit::AudioController>();
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    world.CreateObject("UI", &canvas->transform());
    GameObject* scene = world.CreateObject("Scene");
    // Parent of the tear and cusp objects that TearData refers to, kept apart from the Scene
    // object that becomes m_SenceRoot.
    templates_ = world.CreateObject("Templates");

    GameObject* playerObject = world.CreateObject("Player", &scene->transform());
    playerObject->transform().position({0, 0.5f, 0});
    playerObject->AddComponent<BoxCollider2D>()->size({0.4f, 0.2f});
    auto* body = playerObject->AddComponent<Rigidbody2D>();
    // Without gravity and with its position frozen, the player stays at y 0.5 while its body still
    // takes part in the physics step.
    body->gravityScale(0);
    body->freezePosition(true);
    auto* player = playerObject->AddComponent<Quorbit::Player>();

    one_ = MakePlanet("PlanetOne", scene);
    two_ = MakePlanet("PlanetTwo", scene);
    GameObject* rig = world.CreateObject("CameraRig");
    rig->transform().position({0, 0, -6});
    auto* camera = rig->AddComponent<Quorbit::CamearController>();

    GameObject* managerObject = world.CreateObject("GameMgr");
    mgr_ = managerObject->AddComponent<Quorbit::GameMgr>();
    managerObject->AddComponent<Quorbit::LevelController>();
    auto* tears = managerObject->AddComponent<Quorbit::TearData>();
    managerObject->AddComponent<Quorbit::AnimatorController>();
    // These links are filled in before the first engine frame runs, since no scene file supplies
    // them here.
    mgr_->m_Player = player;
    mgr_->m_PlanetOne = one_;
    mgr_->m_PlanetTwo = two_;
    mgr_->m_Camear = camera;
    mgr_->m_SenceRoot = scene;
    Quorbit::Planet row;
    row.m_Size = kSegments;
    row.m_Forces = 0.6f;
    // Thirty identical rows give the same twelve-segment planet at each of those levels, so
    // repeated cracks carry the same load. The required 0.6 lies below the 0.95 that Strike
    // applies.
    mgr_->m_PlantArray.assign(30, row);

    Quorbit::TearGroup pattern;
    // Makes tear0 to tear11, each with its R, L and E sprite children in place before the Tear
    // component is added.
    for (int i = 0; i < kSegments; ++i) {
      GameObject* segment = world.CreateObject("tear" + std::to_string(i), &templates_->transform());
      for (const char* part : {"R", "L", "E"}) Sprite(part, segment);
      pattern.m_Tear.push_back(segment->AddComponent<Quorbit::Tear>());
    }
    tears->m_TearTwelve = {pattern};
    GameObject* cusp = world.CreateObject("cusp", &templates_->transform());
    Sprite("onHolder", cusp);
    Sprite("onPlanet", cusp);
    tears->m_Cusp = {Ref<GameObject>(cusp)};
  }

  // A fresh game, the planet landed, then the strike with the previous planet's debris in
  // the air.
  void Strike() {
    // The reset and start come first, then whole frames run until the planet has landed. The loop
    // has no frame limit, so it relies on the world above being complete enough for the game to
    // reach WAVE.
    mgr_->LevelReset();
    mgr_->StartGame();
    while (mgr_->PlayingState != Quorbit::PlayingState::WAVE) Frame();
    // Sets off all 48 pieces, those of the planet about to crack included, so the debris load is
    // at its full count from the first timed frame.
    for (auto* planet : {one_, two_})
      for (auto* piece : planet->m_DetritusChild->GetComponentsInChildren<Quorbit::Detritus>()) {
        piece->MiddleActiv(1);
        piece->DownActiv(1);
      }
    // There is no playing screen here to press, so the state and the force are set directly, and
    // both must be in place before PlanetTear starts the crack.
    mgr_->PlayingState = Quorbit::PlayingState::STRIKE;
    mgr_->mPlayerForce = 0.95f;
    mgr_->PlanetTear();
  }
  // Takes a level number above 0 as the sign that the crack has finished, which depends on Strike
  // having left it at 0.
  bool CrackOver() const { return mgr_->LevelNum > 0; }
  void Frame() { engine_->Frame(1.0 / 60); }

 private:
  // The renderer gets no picture; the object is returned so that callers can add further
  // components or keep it as a link.
  GameObject* Sprite(const std::string& name, GameObject* parent) {
    GameObject* go = engine_->world().CreateObject(name, &parent->transform());
    go->AddComponent<SpriteRenderer>();
    return go;
  }
  // Builds one planet with its two halves, cusp, halo and debris holder. The starting position and
  // m_StartPos below hold the same point and should change together.
  Quorbit::PlanetController* MakePlanet(const std::string& name, GameObject* scene) {
    GameObject* object = engine_->world().CreateObject(name, &scene->transform());
    object->transform().position({0, -4, 0});
    auto* planet = object->AddComponent<Quorbit::PlanetController>();
    GameObject* left = Sprite("Left", object);
    GameObject* right = Sprite("Right", object);
    planet->m_LeftChild = left;
    planet->m_RightChild = right;
    planet->m_RendererLeft = left->GetComponent<SpriteRenderer>();
    planet->m_RendererRight = right->GetComponent<SpriteRenderer>();
    planet->m_CuspChild = engine_->world().CreateObject("Cusp", &object->transform());
    planet->m_HaloChild = engine_->world().CreateObject("Halo", &object->transform());
    GameObject* debris = engine_->world().CreateObject("Detritus", &object->transform());
    planet->m_DetritusChild = debris;
    // The pieces hang under m_DetritusChild because Strike collects them from there by component
    // type.
    for (int i = 0; i < kDebrisPerPlanet; ++i) Sprite("piece", debris)->AddComponent<Quorbit::Detritus>();
    // A kinematic body is not moved by gravity or forces, so the planet's motion is left to the
    // game's code.
    object->AddComponent<Rigidbody2D>()->bodyType(RigidbodyType2D::Kinematic);
    planet->m_PlanetCollider = object->AddComponent<BoxCollider2D>();
    planet->m_StartPos = {0, -4, 0};
    return planet;
  }

  // Declared before engine_, so it is built first and destroyed last, and covers the engine's
  // whole lifetime.
  LogCapture log_;  // the missing surface pictures are reported at every reset
  std::unique_ptr<Engine> engine_;
  // This pointer and the three below refer to objects created in the engine's world; they are not
  // deleted here and must not be used after engine_ is gone.
  GameObject* templates_ = nullptr;
  Quorbit::GameMgr* mgr_ = nullptr;
  Quorbit::PlanetController* one_ = nullptr;
  Quorbit::PlanetController* two_ = nullptr;
};

void BM_QuorbitFrameDuringCrack(benchmark::State& state) {
  CrackScene scene;
  scene.Frame();
  scene.Strike();
  for (auto _ : state) {
    scene.Frame();
    if (scene.CrackOver()) {
      // Resetting the game and waiting for the landing take many frames of their own, so they are
      // kept out of the measured time.
      state.PauseTiming();
      scene.Strike();
      state.ResumeTiming();
    }
  }
  state.SetLabel("a 12-segment crack, 48 debris pieces flying; one 1/60 s frame");
}
BENCHMARK(BM_QuorbitFrameDuringCrack)->Unit(benchmark::kMicrosecond);

}  // namespace
