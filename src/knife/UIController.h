#pragma once
// The knife game's panels: made once when the knife scene starts (the head-up panel under
// "Canvas", the others under "TopUICanvas"), kept by key, shown and hidden, stepped once a
// fixed step in key order.
#include <map>
#include <memory>
#include <vector>

#include "knife/IUI.h"
#include "knife/UIType.h"
#include "platform/ui/Image.h"

namespace Knife {

class ContinueUI;
class GameUI;

class UIController {
 public:
  explicit UIController(Quorbit::KnifeState* knifeState);
  ~UIController();
  UIController(const UIController&) = delete;
  UIController& operator=(const UIController&) = delete;

  void gameController(GameController* controller);
  void ShowLayer(UIType layerType);
  void HideLayer(UIType layerType);
  void ShowContinueLayer(int count);
  void Update();

  int NowRemainKnife() const;
  void Replay();
  void KnifeCountSubstract();
  void AddScore();
  void NextLevel();
  void Over();

  platform::Image* BlingImg() const { return mBlingImg.Get(); }
  IUI* Layer(UIType type) const;
  GameUI* gameUI() const { return mGameUI; }
  ContinueUI* continueUI() const { return mContinueUI; }

 private:
  void Add(UIType type, std::unique_ptr<IUI> panel);

  std::vector<std::pair<UIType, std::unique_ptr<IUI>>> mLayerList;  // in the order they were made
  GameUI* mGameUI = nullptr;
  ContinueUI* mContinueUI = nullptr;
  platform::Ref<platform::Image> mBlingImg;
  platform::Ref<platform::GameObject> mKnifeUI, mTopUI;
};

}  // namespace Knife
