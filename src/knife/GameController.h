#pragma once
// The knife game's run: the disk and its turn, the knives, stage start and clear, the
// failed throw with its revive rules, replay, the effects and the advert counters. A plain
// object made by the knife scene state and stepped by it every fixed step.
#include <functional>
#include <memory>
#include <vector>

#include "knife/KnifeItem.h"
#include "knife/LevelData.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace Knife {

class UIController;

class GameController {
 public:
  explicit GameController(UIController& uIController);
  ~GameController();
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  UIController& uiController() const { return mUIController; }

  void Reset();
  void Update();
  void ShootKnife();
  void BeforeNextLevel();
  void NextLevel();
  void GameOver();
  void Replay();
  bool CheckContinue();
  void ShowContinueUI();
  void Continue();
  void Analy10GameCoun();

  void InitTargetKnife(const LevelData& levelData);
  void CreateTargetKnife(int posIndex);
  void CreateShootKnife();
  void RestSpeedParam(const LevelData& levelData);
  void UpdateRotate(float deltaTime);
  bool CheckDiskKnifeImpact() const;
  void ShowEffectThroughLevel();
  void ShowEffectMuxie();
  void ShowActionImpactDisk();
  void ShowEffectImpactDisk();

  // Runs `action` after `seconds` of game time, unless this controller is gone by then
  // (the player went home in between).
  void After(float seconds, std::function<void()> action);
  std::weak_ptr<int> AliveToken() const { return mAlive; }
  platform::GameObject* gameRoot() const { return mGameRoot.Get(); }
  platform::GameObject* disk() const { return mDiskTransform.Get(); }
  const std::vector<std::unique_ptr<KnifeItem>>& knives() const { return mKnifeList; }
  const std::vector<platform::Ref<platform::ParticleSystem>>& muxies() const { return mRemoveMuxieList; }
  // The shortest way round between two angles, in degrees (0-180).
  static float AngleApart(float a, float b);
  static constexpr float kTooClose = 8.5f;  // degrees: knives nearer than this touch

  bool mIsGameOver = false;
  bool mCanShoot = true;
  bool mCanShowVedio = true;
  int mCanSecondShowVedio = -1;
  bool mIsRotate = false;
  float mMinRotateSpeed = 0, mMaxRotateSpeed = 0, mNowRotateSpeed = 0;
  std::vector<float> mAddSpeed, mRotateAngles;
  int mNowRotateIndex = 0;
  float mMovedAngle = 0;
  float mTimer = 1;

 private:
  void PlayRandom(int first, int last);

  UIController& mUIController;
  std::shared_ptr<int> mAlive = std::make_shared<int>(0);  // delayed calls hold it weakly
  std::shared_ptr<platform::Prefab> mPrefabKnife, mPrefabEffectMuxie;
  platform::Ref<platform::GameObject> mGameRoot, mDiskTransform, mDiskBg, mEffectTeshu, mEffectPengzhuang,
      mRemoveMuxieParent;
  std::vector<platform::Ref<platform::GameObject>> mEffectDiskRemove;
  platform::Ref<platform::Tween> mDiskBgSequence, mDiskBgGaoguangSequence;
  std::vector<std::unique_ptr<KnifeItem>> mKnifeList;
  std::vector<platform::Ref<platform::ParticleSystem>> mRemoveMuxieList;
  const platform::Vec3 mKnifeTargetPos{0, 1.3f, 0};
};

}  // namespace Knife
