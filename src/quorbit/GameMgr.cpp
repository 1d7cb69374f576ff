/*
 * Drives a game from scene load to the end screens. Awake builds and reads ahead what play needs,
 * Start opens the playing screen, and LevelReset puts the state back before StartGame begins the
 * flight half a second later. PassJudge compares the captured force with the norm and either sets
 * up another planet through NextRound or settles the score; both ways enter the OnRoundEnd chain,
 * which goes on to a screen only after a failure. The two planet objects swap roles by the parity
 * of LevelNum plus ReviveNum, so those counters must change before code that picks a planet.
 */
#include "quorbit/GameMgr.h"

#include <exception>
#include <set>
#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/FactoryManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/time/DateTime.h"
#include "platform/time/Random.h"
#include "platform/ui/CanvasScaler.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/Detritus.h"
#include "quorbit/LevelController.h"
#include "quorbit/PlanetController.h"
#include "quorbit/PlanetPictures.h"
#include "quorbit/ScreenPictures.h"
#include "quorbit/Player.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/RoundData.h"
#include "quorbit/SliderController.h"
#include "quorbit/TearData.h"
#include "services/AnalysisMgr.h"
#include "services/BigAdController.h"
#include "services/ProductSettings.h"
#include "services/ScreenShotUtil.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "ui/ItemManager.h"

namespace Quorbit {

namespace {
GameMgr* gInst = nullptr;

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::Shop;

constexpr float kReferenceAspect = 0.5625f;  // the 1080 × 1920 layout
// Stands only briefly: LevelReset soon replaces it with the first planet's m_Forces.
constexpr float kFirstNormForce = 0.6f;
// In the unit of PlanetHeight, which is half a planet's m_Size, so 1.5 fits a planet of size 3.
constexpr float kStartPlanetHeight = 1.5f;
// The screens made at load, asleep, so opening one builds nothing.
const std::vector<std::string> kScreens{"playingui", "reviveui", "endui", "pauseui", "shadeui"};
constexpr const char* kSurfaceGroup = "ball";
constexpr const char* kShadeGroup = "Shade";
// The planet table's detail numbers run from 0 to this less one.
constexpr int32_t kDetailKinds = 6;
const platform::Vec3 kCamHome{0, 2, -6};
// The norm marker's x beside the bar; its y maps the norm 0..1 onto −500..500.
constexpr float kNormSignX = -102;
// Passed to the updates in FixedUpdate as the elapsed time, so it has to agree with the engine's
// fixed step.
constexpr float kFixedStep = 0.02f;

// A scene without an audio controller counts as sound off.
bool SoundOn() {
  const AudioController* audio = AudioController::Inst();
  return audio && audio->IsAudioOn();
}

// Needs the app's persistent coroutine object; Start refuses to begin a game without it, so it
// isn't tested again here. Calls queued here can fire after the scene has closed.
void After(float seconds, std::function<void()> cb) { CoroutineManeged::Inst()->AddDelayCoroutine(seconds, std::move(cb)); }

// A delayed call on the manager that is skipped if the scene has gone in between.
std::function<void()> OnManager(GameMgr* self, void (GameMgr::*step)()) {
  // The Ref gives null once the manager is destroyed, where a plain captured pointer would dangle.
  return [alive = platform::Ref<GameMgr>(self), step] {
    if (GameMgr* game = alive.Get()) (game->*step)();
  };
}
// Reads what play first asks for by name, while the scene loads: the planets' surfaces (one
// group), the masks that split them, the playing screen's pictures and prefabs, and the
// planet details. Each prefab is built once, asleep, and dropped, so the pictures,
// skeletons and animations it names are read now, not at its first use.
void ReadAssetsAhead(GameMgr& game) {
  IAssetFactory& assets = FactoryManager::assetFactory();
  if (!game.m_PlantArray.empty()) {
    // The returned picture is dropped; the call is made for the reading it causes.
    game.SwitchTexture(0);
    if (const TearData* tears = game.GetComponent<TearData>())
      if (const auto& patterns = tears->PatternsFor(game.PlanetOf(0).m_Size); !patterns.empty())
        assets.LoadQuorbitTexture2D(kShadeGroup, patterns.front().m_ShadeLeft);
  }

  std::vector<std::shared_ptr<platform::Prefab>> prefabs = PlayingUI::ReadAssetsAhead();
  // Several planet types may share a detail number; the set keeps each prefab from being loaded
  // and built twice.
  std::set<int32_t> details;
  for (const Planet& type : game.m_PlantArray)
    if (type.m_HasDetail) details.insert(type.m_DetailNum);
  for (int32_t number : details)
    if (auto prefab = assets.LoadQuorbitGameObject("Pre/Actor", "detail_" + std::to_string(number)))
      prefabs.push_back(std::move(prefab));

  platform::World& world = game.gameObject()->world();
  platform::GameObject* holder = world.CreateObject("read ahead");
  // Must come before the copies are made: under a sleeping parent they are built without starting
  // to act in the scene.
  holder->SetActive(false);
  for (const auto& prefab : prefabs) prefab->Instantiate(&holder->transform());
  platform::SkeletonPlayer::ReadAhead(*holder);
  platform::Animator::ReadAhead(*holder);
  world.DestroyImmediate(holder);  // gone with the load's frame, not walked by the first of play
}
}  // namespace

GameMgr* GameMgr::Inst() { return gInst; }

UIManager& GameMgr::QuorbitUIMg() {
  if (!mQuorbitUIMg) mQuorbitUIMg = std::make_unique<UIManager>(&mPanelShelf);
  return *mQuorbitUIMg;
}

PlayingUI* GameMgr::PlayingScreen() { return QuorbitUIMg().GetUI<PlayingUI>("PlayingUI"); }

// LevelNum and mDestroyCount rise together, and GameRevive sets ReviveNum to mDestroyCount % 2.
// After one success the sum is 1 and m_PlanetTwo is current; a revive after three successes gives
// 3 + 1 = 4, so play resumes on m_PlanetOne.
PlanetController* GameMgr::CurrentPlanet() const {
  return (LevelNum + ReviveNum) % 2 != 0 ? m_PlanetTwo.Get() : m_PlanetOne.Get();
}

PlanetController* GameMgr::NextPlanet() const {
  return (LevelNum + ReviveNum) % 2 != 0 ? m_PlanetOne.Get() : m_PlanetTwo.Get();
}

const Planet& GameMgr::PlanetOf(int32_t planetType) const {
  if (planetType >= 0 && size_t(planetType) < m_PlantArray.size()) return m_PlantArray[size_t(planetType)];
  throw std::out_of_range("the planet table has no type " + std::to_string(planetType) + " (" +
                          std::to_string(m_PlantArray.size()) + " rows)");
}

// The integer division adds a jump of 0.2 at every tenth step. For levelNum 8 the result is 0.18 +
// 2.5 = 2.68; for 9 it is 0.2 + 2.5 + 0.2 = 2.9.
float GameMgr::ForceWaveFactor(int32_t levelNum) {
  const int32_t next = levelNum + 1;
  return float(next) * 0.02f + 2.5f + float(next / 10) * 0.2f;
}

void GameMgr::ApplyNormForce(float force) {
  mNormForceSginPos.x = kNormSignX;
  mNormForceSginPos.y = force * 1000 - 500;
  mNormForce = force;
}

void GameMgr::Awake() {
  gInst = this;
  ItemManager::m_Instance().Init();
  // Runs only while no finished game has been counted yet.
  if (GameData::Inst().GameCount == 0) ScreenShotUtil::CopyPictureIfMissing();
  if (AudioController* audio = AudioController::Inst()) audio->PrefetchSounds();
  if (CoroutineManeged::Inst()) {  // a game will run
    mPanelShelf.Fill(kScreens);
    for (const auto& root : gameObject()->world().Roots()) {
      platform::SkeletonPlayer::ReadAhead(*root);
      platform::Animator::ReadAhead(*root);
    }
    ReadAssetsAhead(*this);
    // The planets' crack animations key only the halves and the halo the scene holds, so they
    // are found now rather than by the first frame of play.
    for (PlanetController* planet : {m_PlanetOne.Get(), m_PlanetTwo.Get()})
      if (planet) platform::Animator::BindAhead(*planet->gameObject());
    // Tall screens keep the width, wide ones the height, so nothing is cut off. Set at load:
    // finding the camera walks the whole scene, which the first frame of play can do without.
    if (const platform::Camera* camera = platform::Camera::main(); camera && m_CanvasScaler) {
      const platform::Rect pixels =
          camera->PixelRect({float(platform::Screen::width()), float(platform::Screen::height())});
      // A 1080 × 2400 screen gives 0.45 and matches the width; 1536 × 2048 gives 0.75 and matches
      // the height. At exactly 0.5625 the scaler keeps the value set in the scene.
      const float aspect = pixels.width / pixels.height;
      if (aspect < kReferenceAspect) m_CanvasScaler->matchWidthOrHeight = 0;
      if (aspect > kReferenceAspect) m_CanvasScaler->matchWidthOrHeight = 1;
    }
  }
  platform::Application::targetFrameRate(60);
}

// Has to stay in step with what Awake reads. Being static, it can run before any scene or planet
// table exists, so it lists the detail bundles by number, detail_0 to detail_5, instead of
// collecting them from m_PlantArray as ReadAssetsAhead does. A table row with detail number 6
// would need kDetailKinds raised.
std::vector<std::string> GameMgr::BundlesOpenedAtLoad() {
  std::vector<std::string> files = kScreens;
  files.insert(files.end(), {kSurfaceGroup, kShadeGroup});
  for (std::string& file : PlayingUI::BundlesReadAhead()) files.push_back(std::move(file));
  for (int32_t number = 0; number < kDetailKinds; ++number) files.push_back("detail_" + std::to_string(number));
  return files;
}

void GameMgr::Start() {
  // The game's delayed calls live on the app's persistent object from the "Start" scene; a
  // scene opened on its own (--scene) has none, so no game starts in it.
  if (!CoroutineManeged::Inst()) {
    platform::Log::Error("the Quorbit game needs the app's Start scene: run vexo without --scene to play it");
    enabled(false);
    return;
  }
  ExitDown = false;
  ItemManager::m_Instance().GameSkinCut();
  ConfigHelper::SeveConfig();
  mNormForce = kFirstNormForce;
  // PlanetOf throws on an empty planet table, so a scene set up without one fails here, before any
  // screen is opened.
  mForceWaveSpeed = 12 * PlanetOf(mPlanetNum).m_AcceleratedSpeed;
  mNormForceSginPos = {kNormSignX, 100, 0};
  LevelNum = 0;
  PlanetHeight = kStartPlanetHeight;
  PlayingState = Quorbit::PlayingState::WAIT;
  mLastPlanetHeight = kStartPlanetHeight;
  m_camGoalPos = kCamHome;
  QuorbitUIMg().OpenUI<PlayingUI>("PlayingUI", false, nullptr, {});
  QuorbitUIMg().ShadeExit();
  QuorbitGameStart();
  // A window has the planets' and screens' pictures made now, so play makes and uploads none. Headless
  // draws only the frames it saves, each waiting for its pictures, which stay as they were.
  if (!platform::Sprite::waitsForSharp()) {
    if (const TearData* tears = GetComponent<TearData>()) PreparePlanetPictures(*this, *tears);
    PrepareShownScreenPictures(QuorbitUIMg());
    // Their labels are milliseconds each to rasterise, and play opens none of them for seconds.
    StartCoroutine(PrepareScreensMadeAhead());
  }
}

platform::Routine GameMgr::PrepareScreensMadeAhead() {
  for (const char* screen : kScreensMadeAhead) {
    // Waiting comes before the work, so the first screen too is left for a later frame than the
    // one Start runs in.
    co_await platform::NextFrame{};
    PrepareScreenMadeAhead(QuorbitUIMg(), screen);
  }
}

void GameMgr::QuorbitGameStart() {
  PlayingState = Quorbit::PlayingState::WAIT;
  LevelReset();
  // Looked up by name, so the "StartGame" entry in Reflect must keep the same spelling.
  Invoke("StartGame", 0.5);
}

// Puts everything back to planet type 0, for the first game and for a restart from the pause
// screen. It leaves the state at WAIT, which StartRound requires. With LevelNum and ReviveNum both
// 0, m_PlanetOne is the current planet again.
void GameMgr::LevelReset() {
  mDestroyCount = 0;
  QuorbitUIMg().OpenUI<PlayingUI>("PlayingUI", true, nullptr, {});
  LevelController::Inst()->ReviveCount = 0;
  ReviveNum = 0;
  LevelNum = 0;
  End = false;
  mPlanetNum = 0;
  mLastPlanetHeight = kStartPlanetHeight;
  PlayingState = Quorbit::PlayingState::WAIT;
  m_camGoalPos = kCamHome;
  mPause = false;
  AnimatorController::Inst()->Continue();
  // Reads the table row of mPlanetNum, so it has to follow the line that sets that to 0.
  mForceWaveSpeed = 12 * PlanetOf(mPlanetNum).m_AcceleratedSpeed;
  mNormForce = kFirstNormForce;
  m_Player->Reset();
  m_PlanetOne->Reset(mPlanetNum);
  m_PlanetTwo->Reset(mPlanetNum);
  m_Camear->Reset();
  // Hands over the best score as it stands before this game; SettleAccounts measures a new record
  // against that, even after a revive.
  RoundData::Inst().Begin(GameData::Inst().BestScore_new);
  PlayingUI* screen = PlayingScreen();
  if (screen) screen->Reset();
  AnimatorController::Inst()->PlantOneReset();
  AnimatorController::Inst()->PlantTwoReset();
  // Replaces the provisional norm set above and moves the marker. As in NextRound and GameRevive,
  // the norm is applied before the slider is reset.
  ApplyNormForce(PlanetOf(0).m_Forces);
  if (screen) screen->m_SliderCon->ResetSlider();
  platform::Resources::UnloadUnusedAssets();
}

void GameMgr::StartGame() {
  if (AudioController* audio = AudioController::Inst()) audio->PlayBackgroundAudio();
  StartRound();
  GameStart = true;
  // FirstDayCheck is static and works on saved data alone, so this delayed call needs no OnManager
  // guard.
  After(5, [] { FirstDayCheck(); });
  GameData& data = GameData::Inst();
  // The counter goes up only below, so these events go out at the first start alone. A restart
  // from the pause screen calls StartRound directly and isn't counted here.
  if (data.QuorbitPlayingCount < 1) {
    AnalysisMgr::OnUIFBEvent("PlanetFirstStart");
    TolvaneIAPSDK::gameAnalyticsEvent("Process:GamePlayer:Planet");
    platform::Log::Info("Process:GamePlayer:Planet");
  }
  IncrementCounter(data.QuorbitPlayingCount);
}

void GameMgr::FirstDayCheck() {
  GameData& data = GameData::Inst();
  // The event goes out once, on day 1, and no sooner than with a GameCount of 9. The flag is saved
  // right after sending, so a later launch doesn't repeat it.
  if (data.Firstday_10Up || data.Day != 1 || data.GameCount <= 8) return;
  data.Firstday_10Up = true;
  TolvaneIAPSDK::tenjinEvent("Firstday_10");
  platform::Log::Info("Tenjin_Firstday_10");
  ConfigHelper::SeveConfig();
}

void GameMgr::StartRound() {
  AnalysisMgr::OnUIEvent("PlayGame:EndLessPlay");
  GameData::Inst().ThisGameCount += 1;
  // Only a waiting game takes off, so a repeated call can't restart a flight under way.
  // ThisGameCount has gone up by then in either case.
  if (PlayingState != Quorbit::PlayingState::WAIT) return;
  PlayingState = Quorbit::PlayingState::FLY;
  m_Camear->camState = CamState::FlyOne;
  AnimatorController::Inst()->PlayerAniPlay(0);
}

// Judges a strike. On success the next planet is set up at once; on failure the score is settled
// and End is raised.
void GameMgr::PassJudge() {
  // Reaching the norm exactly is enough: a captured force of 0.6 passes a norm of 0.6.
  if (mNormForce <= mPlayerForce) {
    PlayingUI* screen = PlayingScreen();
    // The extra object appears only at a force of exactly 1, a strike ScoreCompute values at 2.
    if (mPlayerForce == 1 && screen && screen->Add2Obj)
      screen->Add2Obj->Instantiate(&screen->UIObj->transform());
    if (screen) {
      // These come before NextRound, while mNormForce and mPlanetNum still belong to the strike
      // just judged.
      screen->UpdateScoreText();
      screen->UpdatePlayerForceText();
      screen->EvaluateText();
    }
    AnimatorController::Inst()->ScoreAniPlay();
    // mDestroyCount is raised further down, so 0 here means the first success of this game, the
    // moment the guidance moves on to its second part.
    if (mDestroyCount == 0) {
      AnimatorController::Inst()->GuidanceAniOneReset();
      AnimatorController::Inst()->GuidanceAniTwoPlay();
      if (screen) screen->PerfectTxtAniEnd();
    }
    NextRound();
    // Follows the LevelNum step inside NextRound; the two must stay equal for the parity worked
    // out in GameRevive.
    mDestroyCount += 1;
    GameData& data = GameData::Inst();
    IncrementCounter(data.PlanetQuorbitCount);
    if (data.PlanetQuorbitCount == 1) {
      AnalysisMgr::OnUIFBEvent("PlanetFirstSuccess");
      ConfigHelper::SeveConfig();
    }
  } else {
    SettleAccounts();
    End = true;
    // End raised together with GameStart lowered is what lets OnRoundEnd_2 go on.
    GameStart = false;
  }
  // Started after a success as well; there End is false and OnRoundEnd_2 drops the sequence.
  OnRoundEnd_1();
}

// The order matters: LevelNum swaps the planets' roles, SetPlantIndex draws the type, and the
// speed, the layout and the norm are then read from that type's row.
void GameMgr::NextRound() {
  LevelNum += 1;
  SetPlantIndex();
  // After the first success the multiplier is 2.54 × 4 = 10.16, compared with the 12 used for the
  // opening planet.
  mForceWaveSpeed = PlanetOf(mPlanetNum).m_AcceleratedSpeed * ForceWaveFactor(LevelNum) * 4;
  PlanetReset();
  ApplyNormForce(PlanetOf(mPlanetNum).m_Forces);
  if (PlayingUI* screen = PlayingScreen()) screen->m_SliderCon->ResetSlider();
}

void GameMgr::SettleAccounts() {
  GameData& data = GameData::Inst();
  RoundData& round = RoundData::Inst();
  const int32_t total = round.TotalScore;
  // A revived game settles at each failure: it counts once, and its new best is measured
  // against the best it began with.
  if (round.CountOnce()) IncrementCounter(data.GameCount);
  data.OldBestScore = round.StartBestScore;
  // Matching the old best is no record. With a starting best of 10, a failure at 12 stores and
  // submits 12; if the revived game then ends at 15, NewRecord is still judged against 10, and 15
  // is submitted.
  NewRecord = round.StartBestScore < total;
  data.LastScore = total;
  if (data.BestScore_new < total) {
    data.BestScore_new = total;
    TolvaneIAPSDK::submitScoreToCatagory(data.BestScore_new, TolvaneGame::Tools::ProductSettings::Leaderboard_Quorbit);
  }
  // Saved now, not at the end screen: players quit on the revive screen.
  ConfigHelper::SeveConfig();
}

void GameMgr::RoundEnd() { OnRoundEnd_1(); }

void GameMgr::OnRoundEnd_1() {
  AnimatorController::Inst()->Continue();
  // The second's wait runs on the persistent object, hence the guard against a closed scene.
  After(1, OnManager(this, &GameMgr::OnRoundEnd_2));
}

void GameMgr::OnRoundEnd_2() {
  // Stops the sequence after a success, and also when a game has been started again during the
  // wait.
  if (!End || GameStart) return;
  AnimatorController::Inst()->PlayingAniReset();
  QuorbitUIMg().CloseUI("PauseUI", false, nullptr, {});
  platform::Resources::UnloadUnusedAssets();
  After(0.3f, OnManager(this, &GameMgr::OnRoundEnd_3));
}

void GameMgr::FirstEndReport() {
  GameData& data = GameData::Inst();
  // FirstEnd is saved as soon as it is set, so the report isn't sent again after a relaunch.
  if (data.FirstEnd) return;
  AnalysisMgr::OnUIFBEvent("FirstEnd");
  data.FirstEnd = true;
  ConfigHelper::SeveConfig();
}

void GameMgr::OnRoundEnd_3() {
  const auto openEnd = [this] {
    FirstEndReport();
    QuorbitUIMg().OpenUI<UIBase>("EndUI", false, nullptr, {int32_t(1)});
  };
  // The revive is offered only if none has been used in this game and the video request returns 1.
  // Otherwise the end screen opens straight away.
  if (LevelController::Inst()->ReviveCount <= 0) {
    AnalysisMgr::OnUIFBEvent("Video_Re_Should_Planet");
    if (TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement("revive") == 1) {
      AnalysisMgr::OnUIFBEvent("Video_Re_Show_Planet");
      QuorbitUIMg().OpenUI<UIBase>("ReviveUI", false, nullptr, {});
    } else {
      openEnd();
    }
  } else {
    openEnd();
  }
  // Closed only after its successor has been opened, whichever of the two that was.
  QuorbitUIMg().CloseUI("PlayingUI", true, nullptr, {});
}

// Goes on with the same game: the score, LevelNum and planet type stay, while the player, planets
// and camera return to their start. The state is left at WAIT, ready for StartRound. ReviveCount,
// which OnRoundEnd_3 reads, isn't changed here.
void GameMgr::GameRevive() {
  GameStart = true;
  End = false;
  // Makes LevelNum + ReviveNum even, so m_PlanetOne is the current planet after the reset. It must
  // be set before anything asks for the current planet.
  ReviveNum = mDestroyCount % 2;
  PlayingState = Quorbit::PlayingState::WAIT;
  m_camGoalPos = kCamHome;
  mPause = false;
  // Takes PlayerLevel in place of the success count: level 0 gives a multiplier of 10, level 5
  // gives 10.4.
  mForceWaveSpeed =
      PlanetOf(mPlanetNum).m_AcceleratedSpeed * (float(LevelController::Inst()->PlayerLevel) * 0.08f + 10);
  m_Player->Reset();
  m_PlanetOne->Reset(mPlanetNum);
  m_PlanetTwo->Reset(mPlanetNum);
  m_Camear->Reset();
  AnimatorController::Inst()->PlantOneReset();
  AnimatorController::Inst()->PlantTwoReset();
  ApplyNormForce(PlanetOf(mPlanetNum).m_Forces);
  if (PlayingUI* screen = PlayingScreen()) screen->m_SliderCon->ResetSlider();
}

// Draws the next planet type with odds that shift as the score grows, never the same type twice
// running. Results lie between 0 and 29, so the planet table needs at least 30 rows; types ending
// in 7 or 8 don't come up.
void GameMgr::SetPlantIndex() {
  const platform::DateTime now = platform::DateTime::Now();
  // The last digit of the clock's seconds, 0 to 9, chooses the group: below a the types ending in
  // 0 to 3, below c those ending in 4 to 6, otherwise those ending in 9. At a score of 27, a is 1
  // and c is 8, so the digits split 1, 7 and 2.
  const int r = now.Second() % 10;
  platform::Random& random = platform::Random::Global();
  // Reseeds the shared generator, so later draws from Random::Global(), such as the tear pattern
  // in PlanetTear, follow from this millisecond too.
  random.Seed(uint32_t(now.Millisecond()));
  const int32_t T = RoundData::Inst().TotalScore;
  int a, c;
  if (T <= 5) a = 4, c = 10;
  else if (T <= 10) a = 3, c = 10;
  else if (T <= 15) a = 2, c = 10;
  else if (T <= 20) a = 1, c = 10;
  else if (T <= 25) a = 1, c = 9;
  else if (T <= 30) a = 1, c = 8;
  else a = 0, c = 6;
  // The group stays fixed while redrawing. Each group holds at least three types, so one that
  // differs from the last can always be found.
  do {
    if (r < a) {
      const int k = random.Range(0, 4);
      const int s = random.Range(0, 3);
      mPlanetNum = k + 10 * s;
    } else if (r < c) {
      const int k = random.Range(4, 7);
      const int s = random.Range(0, 3);
      mPlanetNum = k + 10 * s;
    } else {
      mPlanetNum = 10 * random.Range(0, 3) + 9;
    }
  } while (mPlanetNum == mLastPlanet);
  mLastPlanet = mPlanetNum;
}

// Cracks the planet just beaten and lays out the other object below it as the new current one.
// NextRound has already raised LevelNum, so an odd sum here means m_PlanetOne is the one to crack.
void GameMgr::PlanetReset() {
  PlanetHeight = float(PlanetOf(mPlanetNum).m_Size) * 0.5f;
  const platform::Vec3 P = m_PlanetOne->m_StartPos;
  // Height of the beaten planet, kept here because mLastPlanetHeight is overwritten at the end.
  const float H = mLastPlanetHeight;
  // The debris belongs to the old planet, so its size comes from the old full size, 2 * H, not
  // from the new type.
  const float D = Detritus::SizeFor(2 * H);
  AnimatorController& animations = *AnimatorController::Inst();
  PlanetController* cracked;
  PlanetController* next;
  if ((LevelNum + ReviveNum) % 2 != 0) {
    animations.PlanetOnePlay();
    cracked = m_PlanetOne.Get();
    next = m_PlanetTwo.Get();
  } else {
    animations.PlanetTwoPlay();
    cracked = m_PlanetTwo.Get();
    next = m_PlanetOne.Get();
  }
  cracked->mCrack = true;
  platform::Transform& pieces = cracked->m_DetritusChild->transform();
  for (int i = 0; i < pieces.childCount(); ++i)
    if (auto* detritus = pieces.GetChild(i)->gameObject()->GetComponent<Detritus>()) {
      detritus->MiddleActiv(D);
      detritus->DownActiv(D);
    }
  // The reused object still carries the pose of its own earlier crack, so its animation is reset
  // before it is prepared.
  if (next == m_PlanetTwo.Get()) animations.PlantTwoReset();
  else animations.PlantOneReset();
  next->mCrack = false;
  // Both objects are placed from m_PlanetOne's start position. With an old height of 1.5 and a new
  // planet of size 4, PlanetHeight is 2 and y becomes P.y − 1 − 1.5 = P.y − 2.5.
  next->PlanetPrepare(PlanetHeight, {P.x, P.y - 0.5f * PlanetHeight - H, P.z});
  mLastPlanetHeight = PlanetHeight;
}

void GameMgr::PlanetTear() {
  // The floor of 1 holds up to a height of 4, a planet of size 8: a height of 1.5 would give just
  // 0.375.
  PlanetExitSpeed = std::max(mLastPlanetHeight * 0.25f, 1.0f);
  const int32_t tearCount = PlanetOf(mPlanetNum).m_Size;
  // Patterns are filed by planet size; at() throws for a size without an entry, and the one below
  // throws if its list is empty.
  const auto& patterns = TearData::Tear().at(TearData::PatternName(tearCount));
  const TearGroup& pattern = patterns.at(size_t(platform::Random::Global().Range(0, int(patterns.size()))));
  CurrentPlanet()->DoCreateTear(tearCount, pattern);
}

std::shared_ptr<platform::Sprite> GameMgr::SwitchTexture() { return SwitchTexture(mPlanetNum); }

std::shared_ptr<platform::Sprite> GameMgr::SwitchTexture(int32_t pn) {
  return FactoryManager::assetFactory().LoadQuorbitTexture2D(kSurfaceGroup,
                                                             "ball_" + std::to_string(PlanetOf(pn).m_TextureNum));
}

// Does nothing if no crack routine has been stored.
void GameMgr::mStopCoroutine() {
  if (mCoroutine) CoroutineManeged::Inst()->StopCoroutine(mCoroutine);
}

bool GameMgr::ImageAdsAllowed() const {
  const Shop* shop = Shop::Inst();
  return !mEscape && shop && !shop->IsNoAds() && Shop::canShowAd;
}

void GameMgr::ShowImageAds() {
  // An exception from the advert service is logged and goes no further, so it can't break off the
  // game.
  try {
    Shop* shop = Shop::Inst();
    platform::Log::Info("ShowImageAds: escape " + std::to_string(mEscape) + ", no ads " +
                        std::to_string(shop && shop->IsNoAds()) + ", can show " + std::to_string(Shop::canShowAd));
    if (ImageAdsAllowed()) {
      TolvaneIAPSDK::showBigAdWithPlacementInterval("startGame", 10);
      // CloseAd is the counterpart that lets the sound run again.
      if (SoundOn()) platform::AudioListener::pause(true);
    }
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("fetch video failed:") + e.what());
  }
}

// The cast cuts off decimals, so 0.999 becomes 99 and scores 1; only a force of 1 or more scores
// 2.
int32_t GameMgr::ScoreCompute(int32_t /*extar*/) { return int32_t(mPlayerForce * 100) < 100 ? 1 : 2; }

void GameMgr::ApplicationPause(bool pPaused) { mPause = pPaused; }

void GameMgr::TakeScreenShot() {
  // Set before the shot, because the label is part of the picture. It shows the best score, not
  // the last one.
  m_CaptureScore->text = std::to_string(GameData::Inst().BestScore_new);
  ScreenShotUtil::Shot();
}

void GameMgr::EscapeBtn_OnClick() {
  // Hides the file's own kScreens within this function. List order is priority: the first panel
  // found shown is reported and the search ends.
  static const std::pair<const char*, const char*> kScreens[] = {{"PlayingUI", "UI:Playing_Escape"},
                                                                 {"EndUI", "UI:End_Escape"},
                                                                 {"StartUI", "UI:Home_Escape"},
                                                                 {"SetUI", "UI:Settings_Escape"},
                                                                 {"PauseUI", "UI:Pause_Escape"}};
  for (const auto& [panel, event] : kScreens) {
    const UIBase* shown = QuorbitUIMg().GetUI<UIBase>(panel);
    if (shown && shown->IsShow) {
      AnalysisMgr::OnUIEvent(event);
      return;
    }
  }
}

void GameMgr::ShowAd() {
  if (SoundOn()) platform::AudioListener::pause(true);
}
void GameMgr::CloseAd() {
  if (SoundOn()) platform::AudioListener::pause(false);
}
void GameMgr::ShowPushad() {}
void GameMgr::ClosePushad() {}
void GameMgr::GameExit() { platform::Application::Quit(); }
// Lets the back key open the exit wall again. mEscape stays set, so ImageAdsAllowed keeps
// answering false.
void GameMgr::AppWallClose() { ExitDown = false; }

void GameMgr::EscapeCheck() {
  // ExitDown blocks further presses until AppWallClose clears it, so the walls can't pile up.
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape) || ExitDown) return;
  mEscape = true;
  ExitDown = true;
  TolvaneIAPSDK::showExitAppWall();
}

void GameMgr::FixedUpdate() {
  BigAdController::Inst().Update(kFixedStep);
  EscapeCheck();
  QuorbitUIMg().Update(kFixedStep);
}

void GameMgr::OnApplicationPause(bool paused) {
  if (paused) return;
  GameData& data = GameData::Inst();
  const platform::DateTime now = platform::DateTime::UtcNow();
  // Compares UTC calendar days, so the daily flags reset on the first return after midnight UTC. A
  // clock set back changes nothing.
  if (now.Date() <= data.LastOpenAppTime.Date()) return;
  data.LastOpenAppTime = now;
  AnalysisMgr::OnUIEvent("AdsCoverage:FirstOpen");
  data.TodayFirstShowAds = false;
  data.TodayFirstShouldAds = false;
}

void GameMgr::OnDestroy() {
  // Another manager may have registered itself in the meantime; its pointer must not be wiped.
  if (gInst == this) gInst = nullptr;
}

// The strings are lookup keys, and QuorbitGameStart invokes "StartGame" through one, so renaming a
// member must not silently change them.
void GameMgr::Reflect(platform::ClassBuilder<GameMgr>& c) {
  c.Field("m_Player", &GameMgr::m_Player)
      .Field("m_PlanetOne", &GameMgr::m_PlanetOne)
      .Field("m_PlanetTwo", &GameMgr::m_PlanetTwo)
      .Field("m_Camear", &GameMgr::m_Camear)
      .Field("m_PlantArray", &GameMgr::m_PlantArray)
      .Field("StartAlpha", &GameMgr::StartAlpha)
      .Field("m_CaptureScore", &GameMgr::m_CaptureScore)
      .Field("m_SenceRoot", &GameMgr::m_SenceRoot)
      .Field("m_CanvasScaler", &GameMgr::m_CanvasScaler)
      .Field("mNormForce", &GameMgr::mNormForce)
      .Field("mPlayerForce", &GameMgr::mPlayerForce)
      .Field("mPlanetNum", &GameMgr::mPlanetNum)
      .Field("mDestroyCount", &GameMgr::mDestroyCount)
      .Field("LevelNum", &GameMgr::LevelNum)
      .Field("GameStart", &GameMgr::GameStart)
      .Field("End", &GameMgr::End)
      .Field("mPause", &GameMgr::mPause)
      .Field("PlayingState", &GameMgr::PlayingState)
      .Method("StartGame", &GameMgr::StartGame)
      .Method("ShowAd", &GameMgr::ShowAd)
      .Method("CloseAd", &GameMgr::CloseAd)
      .Method("ShowPushad", &GameMgr::ShowPushad)
      .Method("ClosePushad", &GameMgr::ClosePushad)
      .Method("GameExit", &GameMgr::GameExit)
      .Method("AppWallClose", &GameMgr::AppWallClose);
}

}  // namespace Quorbit
