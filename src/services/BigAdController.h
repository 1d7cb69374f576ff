#pragma once
// The main game's interstitial budget: credit from finished rounds and from play time
// decides whether the end screen may ask for an interstitial at all. Lives for the run,
// never saved, so each start begins with two minutes of credit.
class BigAdController {
 public:
  static BigAdController& Inst();

  float RoundScore = 0;
  float TimeScore = 120;

  // Every fixed step of the main game; play-time credit stops at four minutes.
  void Update(float deltaTime);
  // An interstitial just closed: both credits start again from nothing.
  void Reset();
  // Enough credit in all (45); a fresh decision also needs half a minute of play since the
  // last ad, a resumed one does not.
  bool IsPlayBigAd(bool IsResume) const;

  static constexpr float kTimeScoreCap = 240;
  static constexpr float kCreditNeeded = 45;
  static constexpr float kPlayTimeNeeded = 30;
};
