#pragma once
// The playing screen's object tree as its bundle has it, built in code for the fixtures,
// and the panel put in a manager as if it had been opened.
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/SliderController.h"
#include "ui/UIManager.h"

namespace quorbit_fixture {

struct PlayingScreenTree {
  platform::GameObject* root = nullptr;
  platform::Slider* slider = nullptr;
  Quorbit::SliderController* bar = nullptr;
};

// `make(name, parent)` creates an object in the fixture's world.
template <class Make>
PlayingScreenTree MakePlayingScreenTree(Make&& make, platform::GameObject* parent) {
  PlayingScreenTree tree;
  tree.root = make("playingui(Clone)", parent);
  tree.root->template AddComponent<platform::Animator>();
  auto* sliderObject = make("Slider", tree.root);
  tree.slider = sliderObject->template AddComponent<platform::Slider>();
  tree.bar = sliderObject->template AddComponent<Quorbit::SliderController>();
  tree.bar->m_Slider = tree.slider;
  make("perfect", sliderObject)->template AddComponent<platform::SkeletonGraphic>();
  make("perfectTxt", sliderObject)->template AddComponent<platform::SkeletonGraphic>();
  tree.bar->m_NormForceSgin = make("NormSign", sliderObject);
  auto* score = make("Score", tree.root);
  score->template AddComponent<platform::Animator>();
  auto* percent = make("baiFengBi", score);
  percent->template AddComponent<platform::Text>();
  percent->template AddComponent<platform::Outline>();
  make("Image", make("pingjia", score))->template AddComponent<platform::Image>();
  make("Score", make("Score", make("ScoreBackground", tree.root)))->template AddComponent<platform::Text>();
  make("Guidance", tree.root)->template AddComponent<platform::Animator>();
  make("Guidance_2", tree.root)->template AddComponent<platform::Animator>();
  make("Quorbit", tree.root)->template AddComponent<platform::Image>();
  make("Pause", tree.root)->template AddComponent<platform::Image>();
  return tree;
}

// The panel over `root`, initialised and cached in `ui` under its name.
inline Quorbit::PlayingUI* AddPlayingScreen(Quorbit::UIManager& ui, platform::GameObject* root) {
  auto panel = std::make_unique<Quorbit::PlayingUI>();
  Quorbit::PlayingUI* screen = panel.get();
  screen->mName = "PlayingUI";
  screen->UIObj = root;
  screen->Init();
  ui.UIDic.emplace("PlayingUI", std::move(panel));
  ui.UINameList.push_back("PlayingUI");
  return screen;
}

}  // namespace quorbit_fixture
