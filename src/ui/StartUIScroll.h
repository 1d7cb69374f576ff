#pragma once
// Paging for a horizontal game chooser: three pages at 0, 0.5 and 1 of the scroll view's
// horizontal position, arrows to step between them, a glide to the chosen page, and a lock
// over the pages the player's scores have not opened yet.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace Quorbit {

class StartUIScroll : public platform::Component {
 public:
  platform::Ref<platform::GameObject> mLock;
  // [0] locked, [1] unlocked.
  std::vector<platform::Ref<platform::Sprite>> m_BackgroundImageArray;
  // [0] inactive, [1] active.
  std::vector<platform::Ref<platform::Sprite>> m_ArrowsImageArray;
  platform::Ref<platform::Image> m_Left, m_Right;
  platform::Ref<platform::ScrollRect> mRect;
  platform::Ref<platform::Image> mBackgroundImage;
  float mTargetPos = 0;
  bool mMove = false;
  bool mChange = false;

  void Start() override;
  void FixedUpdate() override;

  // The arrows.
  void Left();
  void Right();
  // A drag stops the glide; its end picks the page the content was left nearer to.
  void OnBeginDrag();
  void OnEndDrag();

  static void Reflect(platform::ClassBuilder<StartUIScroll>& c);

 private:
  void Decorate(float page);
  void ShowArrows(bool left, bool right);
  float Position() const;
  void Position(float value);
};

}  // namespace Quorbit
