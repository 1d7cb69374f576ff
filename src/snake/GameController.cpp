/*
 * Moves the run between its states: A while playing, B after a death, C once settled, and D while
 * the app is out of focus or a revive video plays. GamePause takes a death either to the revive
 * offer or to the end panel, and GameContinue leads from a watched video back to A. GameOver
 * settles and saves the scores, and GoHome calls it first if the run is still open. State and
 * scores are static, so the panels and the balls read them without holding a controller.
 */
#include "snake/GameController.h"

#include <memory>
#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/GameLoop.h"
#include "frame/SceneStateController.h"
#include "frame/SceneStates.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/TextMesh.h"
#include "services/AnalysisMgr.h"
#include "services/ProductSettings.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/Ball.h"
#include "snake/BlocksManager.h"
#include "snake/EndUIController.h"
#include "snake/FoodManager.h"
#include "snake/ReviveUIController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
GameController* gInst = nullptr;
using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
// Seconds of counting between two full-screen adverts, and between two advert-due reports.
constexpr float kAdSpacing = 60;
}  // namespace

GameController* GameController::Inst() { return gInst; }

void GameController::Awake() {
  gInst = this;
  // Started on its own (no home screen has chosen a game yet), the snake is the chosen game,
  // as the home entry would have made it: the revive offer stays, and videos come back here.
  auto& routes = TolvaneGame::Tools::Shop::ScreenRoutes::Inst();
  if (!routes.SelectedGameName) routes.SelectedGameName = [] { return std::string("snake"); };
}

void GameController::OnDestroy() {
  // A newer controller may already have registered itself in Awake; an older one being destroyed
  // must not clear it.
  if (gInst == this) gInst = nullptr;
}

void GameController::Start() {
  // E means no interrupted run is waiting to resume; A() relies on that.
  LastState = GameState::E;
  Quorbit::GameData& data = Quorbit::GameData::Inst();
  PlayTimes = data.BrickPlayTimes;
  // Tested before the counter moves on, so only a player with no earlier run is reported as new.
  if (PlayTimes == 0) {
    AnalysisMgr::OnUIEventNew("Process:GamePlayer:Brick");
    AnalysisMgr::OnUIFBEvent("BrickFirstStart");
  }
  Quorbit::IncrementCounter(PlayTimes);
  data.BrickPlayTimes = PlayTimes;
  Quorbit::ConfigHelper::SeveConfig();
  getBestScore();
  getLastScore();
  GameBegin();
}

void GameController::GameBegin() {
  // The score is static and would otherwise carry over from the previous scene.
  SCORE = 0;
  gameState = GameState::A;
}

int GameController::getBestScore() { return BESTSCORE = Quorbit::GameData::Inst().BESTSCORE; }
int GameController::getLastScore() { return LASTSCORE = Quorbit::GameData::Inst().LASTSCORE; }

void GameController::Update() {
  if (platform::TextMesh* text = ScoreText.Get()) {
    text->text = std::to_string(SCORE);
    // The revive offer and the end panel show the score themselves.
    const bool runOver = gameState == GameState::B || gameState == GameState::C;
    if (text->gameObject()->activeSelf() == runOver) text->gameObject()->SetActive(!runOver);
  }
  const float dt = static_cast<float>(platform::Time::deltaTime());
  // Both timers run in every state, pauses included. Here the flags are only raised, never
  // lowered.
  AdDownTime += dt;
  if (AdDownTime >= kAdSpacing && !ShowBigAd) ShowBigAd = true;
  ShouldAdDownTime += dt;
  if (ShouldAdDownTime >= kAdSpacing && !ShouldShowBigAd) ShouldShowBigAd = true;
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) GoHome();
}

void GameController::GamePause() {
  // Only a running game can die, so a second hit reported after the first changes nothing.
  if (gameState != GameState::A) return;
  gameState = GameState::B;
  if (!revived) {
    AnalysisMgr::OnUIEventNew("Ads:Ads:Video_Re_Should_Brick");
    AnalysisMgr::OnUIFBEvent("Video_Re_Should_Brick");
  }
  // One revive per run: a death after a revive goes straight to the end panel, and the flag is
  // cleared there for the next run. The offer also needs a video ready to play.
  if (revived || !CheckContinue()) {
    revived = false;
    OpenEndPanel();
  } else {
    AnalysisMgr::OnUIEventNew("Ads:Ads:Video_Re_Show_Brick");
    AnalysisMgr::OnUIFBEvent("Video_Re_Show_Brick");
    if (ReviveUIController* offer = ReviveUI.Get()) offer->Enter();
  }
  if (SnakeMovement* sm = SM.Get())
    if (platform::TextMesh* label = sm->PartAmountTextMesh.Get()) label->text.clear();
}

bool GameController::CheckContinue() const {
  // Asked at the moment of death, since a video offered but not available would leave the player
  // with nothing to watch.
  return TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement(TolvaneGame::Tools::Shop::Shop::kRewardedPlacement) == 1 &&
         TolvaneGame::Tools::Shop::Shop::canShowAd;
}

void GameController::GameContinue() {
  SnakeMovement* sm = SM.Get();
  if (!sm) return;
  // The old body is dropped before new balls are made, so that SetMainBall chooses among the
  // revived ones.
  sm->points.clear();
  sm->balls.clear();
  sm->ContinueCreateBalls(SnakeMovement::kReviveBalls);
  sm->SetMainBall();
  if (sm->mainBall) {
    const platform::Vec3 head = sm->mainBall->transform()->position();
    // The path restarts as two equal points at the head, a trail of no length, so nothing of the
    // route before the death remains.
    sm->points = {head, head};
  }
  // Forgets the touch positions from before the death, so the old drag doesn't carry into the
  // revived run.
  sm->mousePreviousPos = {};
  sm->mouseCurrentPos = {};
  gameState = GameState::A;
  sm->Simple();
  // Read by the next GamePause, which then makes no second offer.
  revived = true;
}

void GameController::GameOver() {
  if (PlayTimes == 1) AnalysisMgr::OnUIFBEvent("BrickFirstEnd");
  AnalysisMgr::OnUIEventNew("Process:End:Brick:" + std::to_string(SCORE));
  AnalysisMgr::OnUIEventNew("Process:PlayEnd:Brick");
  AnalysisMgr::OnUIFBEvent("PlayEnd_Brick");
  gameState = GameState::C;
  platform::World& world = platform::Engine::Current().world();
  // Clears the field by tag, so pieces are found whichever manager made them.
  for (const char* tag : {"Box", "Bar", "SimpleBox", "Snake", "Food"})
    for (platform::GameObject* o : world.FindGameObjectsWithTag(tag)) world.Destroy(o);
  // The best is raised before it is submitted and saved. With a best of 90 and a score of 120,
  // both stored values become 120.
  if (BESTSCORE < SCORE) BESTSCORE = SCORE;
  SnakeMovement* sm = SM.Get();
  if (sm) {
    if (platform::TextMesh* label = sm->PartAmountTextMesh.Get()) label->text.clear();
    sm->balls.clear();  // their objects are going
  }
  LASTSCORE = SCORE;
  TolvaneIAPSDK::submitScoreToCatagory(BESTSCORE, TolvaneGame::Tools::ProductSettings::Leaderboard_Snake);
  Quorbit::GameData& data = Quorbit::GameData::Inst();
  data.LASTSCORE = SCORE;
  data.BESTSCORE = BESTSCORE;
  Quorbit::ConfigHelper::SeveConfig();
  if (BlocksManager* bm = BM.Get()) bm->SimpleBoxPositions.clear();
  if (FoodManager* fm = FM.Get()) fm->FoodPositions.clear();
  // Zeroed last, because the report, the best and the saved last score above all read it;
  // afterwards LASTSCORE holds the result.
  SCORE = 0;
}

bool GameController::GoHome() {
  // Once the home scene is accepted, further presses of Escape report success without asking for
  // it again.
  if (mLeaving) return true;
  Quorbit::SceneStateController* controller = Quorbit::GameLoop::mSceneController();
  if (!controller) {
    platform::Log::Error("no scene controller to go home with");
    return false;
  }
  // Leaving in mid-run still counts the score. The run is then in C, so if the scene is refused, a
  // second try doesn't settle it twice.
  if (gameState != GameState::C) GameOver();
  AnalysisMgr::OnUIFBEvent("BackHome_Brick");
  mLeaving = controller->SetState(std::make_unique<Quorbit::HomeState>(*controller), true);
  return mLeaving;
}

void GameController::OpenEndPanel() {
  if (EndUIController* end = EndUI.Get()) end->Enter();
}

void GameController::OnApplicationFocus(bool isFocus) {
  // Only a running game is frozen; a death, the revive offer or the end panel keeps its state when
  // focus goes.
  if (!isFocus && gameState == GameState::A) {
    LastState = GameState::A;
    gameState = GameState::D;
  } else if (isFocus && gameState == GameState::D) {
    // The game stays frozen for one more second after focus returns, giving the player time to get
    // ready.
    Invoke("A", 1);
  }
}

void GameController::A() {
  // The revive panel also sets D while its video plays. LastState is E then, so focus coming back
  // doesn't restart a run the video hasn't yet earned.
  if (LastState != GameState::A) return;
  gameState = GameState::A;
  LastState = GameState::E;
}

// The method name "A" is the string OnApplicationFocus hands to Invoke, so the two must change
// together.
void GameController::Reflect(platform::ClassBuilder<GameController>& c) {
  c.Field("SM", &GameController::SM)
      .Field("BM", &GameController::BM)
      .Field("FM", &GameController::FM)
      .Field("ScoreText", &GameController::ScoreText)
      .Field("ReviveUI", &GameController::ReviveUI)
      .Field("EndUI", &GameController::EndUI)
      .Field("LastState", &GameController::LastState)
      .Field("PlayTimes", &GameController::PlayTimes)
      .Method("A", &GameController::A);
}

}  // namespace Snake
