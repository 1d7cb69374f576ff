#pragma once
// The end of a snake run: settles the run once, shows the score against the best it had to
// beat, may show a full-screen advert, and offers restart, home and settings. The first
// choice locks the panel until it opens again, so restart and home never both load a scene.
#include "platform/core/GameObject.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace Snake {

class GameController;
class SetUIController;

class EndUIController : public platform::Component {
 public:
  static constexpr double kExitDelay = 0.25;
  static constexpr double kHomeDelay = 0.3;

  platform::Ref<GameController> GM;
  platform::Ref<SetUIController> SetUI;
  platform::Ref<platform::GameObject> RestartBtn, SetBtn, RankBtn, NoAdsBtn, ShareBtn, GradeBtn, HomeBtn;
  platform::Ref<platform::Animator> Animator_;
  platform::Ref<platform::Text> NewBest, Score, BestScore;
  int num = 0;  // after the exit: 1 restart, 2 settings
  bool NoAdsBtnRemove = false;

  void Enter();
  void Exit();
  void Restart();
  void Set();
  void Home();
  void ShowBigAds();
  void BtnArrange(bool noads);
  void Rank();
  void NoAds();
  void Grade();
  void Share();

  void Start() override;
  void OnDestroy() override;

  static void Reflect(platform::ClassBuilder<EndUIController>& c);

 private:
  // Takes the panel's first choice; later ones are ignored until it opens again.
  bool Choose();
  void Play(const char* state);
  static void ClickSound();
  bool mChosen = false;
};

}  // namespace Snake
