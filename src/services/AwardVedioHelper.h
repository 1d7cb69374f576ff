#pragma once
// Takes the outcome of a main-game revive video from the shop to the main game's revive
// screen, saves, and reports it.
class AwardVedioHelper {
 public:
  static AwardVedioHelper& Inst();

  // Watched to the end: sound back on, the player revives, the record is saved, the shop
  // starts waiting for the next video, and the four revive events go out.
  void OnVideoFinishCallBack();
  // Not finished: music back, the round ends on the revive screen's side.
  void OnVideoDefeatCallBack();

  // Day numbers in event names keep five digits: day 1 is "10001".
  static constexpr int kDayOffset = 10000;
};
