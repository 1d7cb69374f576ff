#pragma once
// The revive screen after the first failure of a game when a rewarded video is ready: this
// game's score, a pulsing heart in a five-second ring, and two buttons that play the video
// to continue the same game. The decline button comes after two seconds of count-down.
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIBase.h"

namespace Quorbit {

class ReviveBtn;

class ReviveUI : public UIBase {
 public:
  ~ReviveUI() override;

  platform::Ref<platform::Text> Score;
  platform::Ref<ReviveBtn> m_ReviceBtn;
  platform::Ref<platform::GameObject> m_ContinueBtn, m_ThanksBtn, mLife;
  platform::Ref<platform::Image> mRotateImg;
  platform::Ref<platform::Tween> mLifeAction, mRotateAction;
  // The revive button has been offered (a video that turns ready later does not restart it).
  bool ReviceBtnShow = false;

  void Init() override;
  void OnShow(const UIParams& param) override;
  void OnHide(bool jumpExitAni, std::function<void()> cb, const UIParams& param) override;

  // A video became ready while this screen shows.
  void ShowReviveBtn();
  // The video was watched: the same game goes on.
  void ReviveVedioCallBack();
  // The video failed, or none was ready: the end screen.
  void ReviveVedioDefeatCallBack();
  void ShowHomeBtn();

  void ReviveBtn_OnClick(platform::GameObject& clicked);
  void ThanksBtn_OnClick(platform::GameObject& clicked);

  static constexpr float kRingSeconds = 5;
  static constexpr float kNoVideoDelay = 0.5f;
  static constexpr float kStartRoundDelay = 0.5f;

 private:
  void StopPulse();
  void StopCountDown();
  void GiveUp();
};

}  // namespace Quorbit
