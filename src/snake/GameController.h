#pragma once
// The snake run's state for the whole scene: the class-wide state and scores every snake
// component reads, the run start, the advert timers, death, revive, the run's end and the
// freeze while the app is out of focus.
#include <cstdint>

#include "platform/core/GameObject.h"

namespace platform {
class TextMesh;
}

namespace Snake {

class SnakeMovement;
class BlocksManager;
class FoodManager;
class ReviveUIController;
class EndUIController;

class GameController : public platform::Component {
 public:
  enum class GameState : int32_t { A = 0, B = 1, C = 2, D = 3, E = 4 };

  // Class-wide: they outlive a scene reload, as a restart expects.
  static inline GameState gameState = GameState::A;
  static inline int SCORE = 0;
  static inline int BESTSCORE = 0;
  static inline int LASTSCORE = 0;
  static inline bool revived = false;
  static inline float AdDownTime = 0;
  static inline bool ShowBigAd = true;
  static inline float ShouldAdDownTime = 0;
  static inline bool ShouldShowBigAd = true;

  // The live controller of the snake scene; nullptr elsewhere.
  static GameController* Inst();

  platform::Ref<SnakeMovement> SM;
  platform::Ref<BlocksManager> BM;
  platform::Ref<FoodManager> FM;
  platform::Ref<platform::TextMesh> ScoreText;
  platform::Ref<ReviveUIController> ReviveUI;
  platform::Ref<EndUIController> EndUI;
  GameState LastState = GameState::E;
  int PlayTimes = 0;

  void GameBegin();
  int getBestScore();
  int getLastScore();
  void GamePause();
  bool CheckContinue() const;
  void GameContinue();
  void GameOver();
  void A();
  // Settles a run not yet over and loads the home screen, once. False when the home scene is
  // refused: the player stays here.
  bool GoHome();
  // The run is over: the end panel takes it from here.
  void OpenEndPanel();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool isFocus) override;

  static void Reflect(platform::ClassBuilder<GameController>& c);

 private:
  bool mLeaving = false;
};

}  // namespace Snake
