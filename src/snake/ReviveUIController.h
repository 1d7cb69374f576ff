#pragma once
// The revive offer after the snake's death: a video brings the snake back, declining or letting
// the ring run out opens the end panel. The first choice locks the panel, so a second tap or a
// time-out just after a tap runs nothing twice.
#include <string>

#include "platform/core/GameObject.h"

namespace platform {
class Animator;
class Image;
class Text;
class Tween;
}  // namespace platform

namespace Snake {

class GameController;

class ReviveUIController : public platform::Component {
 public:
  static constexpr double kExitDelay = 0.333;
  static constexpr float kRingSeconds = 5;
  static constexpr double kNoThanksDelay = 2;

  platform::Ref<GameController> GM;
  platform::Ref<platform::Text> ScoreText;
  platform::Ref<platform::GameObject> NoThanksBtn, ContinueBtn, ReviveBtn_;
  platform::Ref<platform::Image> TimeDown;
  platform::Ref<platform::GameObject> Life;
  platform::Ref<platform::Animator> Animator_;
  int num = 0;  // 1 revive, 2 decline
  bool visible = true;

  void Enter();
  void Enterd();
  void Timer();
  void Exit();
  void Continue();
  void NoThanks();
  void ShowNoThanks();
  void OnVideoFinishCallBack(std::string videoTag);
  void OnVideoDefeatCallBack(std::string videoTag);

  void Start() override;
  void Update() override;

  static void Reflect(platform::ClassBuilder<ReviveUIController>& c);

 private:
  // Takes the panel's first choice and plays it out; later ones are ignored until it opens again.
  void Choose(int choice);
  void OpenEndPanel();
  void Play(const char* state);
  platform::Ref<platform::Tween> mRotateAction, mLifeAction;
  bool mChosen = false;
};

}  // namespace Snake
