#pragma once
// The snake entry's lock: 22 hours of network time from the first home visit that had
// network time. It counts down on the entry's label, unlocks the game when the time is up,
// announces an unlock found at start-up only once, and fills the unlock dialog. The device
// clock is never asked: a wrong phone clock cannot shorten the wait.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace Quorbit {

class UnlockController : public platform::Component {
 public:
  int UnlockTime = 79200;
  // Times are UTC seconds in 64 bits: 32 run out on 2038-01-19.
  static inline int64_t TimeRemaining = 79200;
  int SnakeUnlockedState = 0;
  int UnlockedUIShowedTime = 0;
  int64_t UnlockStartTime = 0;
  int64_t CurrentTime = 0;
  // [0] the unlocked entry picture.
  std::array<std::shared_ptr<platform::Sprite>, 2> Sprites;
  static inline platform::Ref<platform::Text> Text;
  platform::Ref<platform::GameObject> Loading1, Loading2, Loading3;
  std::string title, content, time;

  static constexpr const char* kCountdownPrefix = "Unlock in：";  // a full-width colon
  static constexpr const char* kNoNetworkLabel = "Unlock in:      h      m      s";

  // Opens the dialog and hands it the texts a tenth of a second later.
  void ShowUnlockedUI();

  void Start() override;
  // Polled once a second while there is no network time.
  void getCurrentTime();
  void TimeDownNow();
  // Every 0.1 s while counting.
  void LocalizationOfTime();
  void SendMessage();

  static void Reflect(platform::ClassBuilder<UnlockController>& c);
  // Reads the bundle of the picture its Start shows, before the home screen's first frame.
  static void ReadPicturesAhead();

 private:
  void StartCounting();
  void PollNetworkTime();
  void ShowWaiting(bool shown);
  // The game is unlocked for good: the record, the entry's picture.
  void MarkUnlocked();
  void Announce();
  void SetUnlockedTexts();
  static int64_t NetworkTime();
};

}  // namespace Quorbit
