#pragma once
// One knife of the knife game, reused by state: waiting to be thrown, flying, stuck in the
// disk, falling off a burst disk, or put away for the next use.
#include <cstdint>
#include <functional>

#include "platform/assets/AssetBundle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Knife {

class GameController;

enum class KnifeItemState : int32_t { Done = 0, Remove = 1, InDisk = 2, Create = 3, Shooting = 4, RunEffect = 5 };

class KnifeItem {
 public:
  static constexpr float MinAngle = 10;  // degrees between two disk positions

  // A knife to throw, made under "Knifes".
  KnifeItem(GameController& gameController, const platform::Prefab& prefab, platform::GameObject& root);
  // A knife already in the disk at a position (10 degrees each).
  KnifeItem(GameController& gameController, const platform::Prefab& prefab, platform::GameObject& root,
            int inDiskPos);
  ~KnifeItem();

  void SetKnifeToCreate();
  void ShootStart();
  void Update();
  void ShootEnd(bool isGameOver);
  void SetKnifeToDisk(int inDiskPos, bool ifShootEnd);
  void ShowEffectKnifeFallDown();
  void SetKnifeToRemove();

  KnifeItemState knifeState() const { return mKnifeItemState; }
  platform::GameObject* transform() const { return mTransform.Get(); }
  // The knife's turn on the disk, 0-360 degrees.
  float DiskAngle() const;

 private:
  void Make(const platform::Prefab& prefab, platform::GameObject& root, bool inDisk);
  void RemoveCollider();
  void Touchable(bool touchable);
  // A tween callback that does nothing once the game controller (and this knife) is gone.
  std::function<void()> Guarded(std::function<void()> action) const;

  GameController& mGameController;
  platform::Ref<platform::GameObject> mRemoveParent, mCreateParent, mDiskParent, mTransform, mImg;
  platform::Ref<platform::SpriteRenderer> mSpriteRenderer;
  platform::Ref<platform::Tween> mCreateAction1, mCreateAction2;
  KnifeItemState mKnifeItemState = KnifeItemState::Done;

  const platform::Vec3 mCreatePos{0, -2.5f, 0.1f};
  const platform::Vec3 mInitPos{0, -2.0f, 0.1f};
  const platform::Vec3 mTargetPos{0, 1.4f, 0.1f};
};

}  // namespace Knife
