#pragma once
// The Quorbit scene's runner: the play-state machine every mover consults each fixed step,
// the numbers of a strike (bar speed, norm force, captured force), the counters of one game,
// the settling of the score and the end sequence that opens the revive or end screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "quorbit/Planet.h"
#include "ui/UIManager.h"

namespace platform {
class CanvasScaler;
class TextMesh;
}  // namespace platform

namespace Quorbit {

class Player;
class PlanetController;
class CamearController;
class PlayingUI;

enum class PlayingState : int32_t { STRIKE = 0, WAVE = 1, FLY = 2, WAIT = 3 };

class GameMgr : public platform::Component {
 public:
  // Set when the component is created; nullptr outside the Quorbit scene.
  static GameMgr* Inst();

  // Editor references.
  platform::Ref<Player> m_Player;
  platform::Ref<PlanetController> m_PlanetOne;
  platform::Ref<PlanetController> m_PlanetTwo;
  platform::Ref<CamearController> m_Camear;
  std::vector<Planet> m_PlantArray;
  platform::Ref<platform::Sprite> StartAlpha;  // the uncracked alpha mask
  platform::Ref<platform::TextMesh> m_CaptureScore;
  platform::Ref<platform::GameObject> m_SenceRoot;
  platform::Ref<platform::CanvasScaler> m_CanvasScaler;

  // State.
  float mForceWaveSpeed = 0;
  float mNormForce = 0.6f;
  float mPlayerForce = 0;
  platform::Vec3 mNormForceSginPos;
  platform::Vec3 m_camGoalPos;
  float mLastPlanetHeight = 0;
  float PlanetHeight = 0;
  float PlanetExitSpeed = 0;
  int32_t mPlanetNum = 0;
  int32_t mLastPlanet = 0;
  int32_t mDestroyCount = 0;
  int32_t LevelNum = 0;
  int32_t ReviveNum = 0;
  bool GameStart = false;
  bool End = false;
  bool NewRecord = false;
  bool mPause = false;
  bool mEscape = false;
  bool ExitDown = false;
  bool BackGroundChange = false;
  Quorbit::PlayingState PlayingState = Quorbit::PlayingState::WAIT;
  platform::Coroutine mCoroutine;  // the running crack routine

  // The scene's panel manager, made on first use under "Canvas/UI".
  UIManager& QuorbitUIMg();
  // True while the game runs: movers multiply their per-step motion by it.
  bool Pause() const { return !mPause; }

  // Properties over the fields above.
  float LastPlanetHeight() const { return mLastPlanetHeight; }
  void LastPlanetHeight(float v) { mLastPlanetHeight = v; }
  int32_t DestroyCount() const { return mDestroyCount; }
  void DestroyCount(int32_t v) { mDestroyCount = v; }
  float NormForce() const { return mNormForce; }
  void NormForce(float v) { mNormForce = v; }
  float PlayerForce() const { return mPlayerForce; }
  void PlayerForce(float v) { mPlayerForce = v; }
  int32_t PlanetNum() const { return mPlanetNum; }
  float ForceWaveSpeed() const { return mForceWaveSpeed; }

  // The planet the player stands on, and the one prepared below it.
  PlanetController* CurrentPlanet() const;
  PlanetController* NextPlanet() const;
  // The bar speed factor after `levelNum` successes (× 4 × the planet's m_AcceleratedSpeed).
  static float ForceWaveFactor(int32_t levelNum);
  // The table row of a planet type; a type outside the table is a scene fault (throws).
  const Planet& PlanetOf(int32_t planetType) const;

  void QuorbitGameStart();
  void LevelReset();
  void StartGame();
  void StartRound();
  void PassJudge();
  void NextRound();
  void SettleAccounts();
  void RoundEnd();
  void GameRevive();
  void PlanetTear();
  void SetPlantIndex();
  void PlanetReset();
  std::shared_ptr<platform::Sprite> SwitchTexture();
  std::shared_ptr<platform::Sprite> SwitchTexture(int32_t pn);
  void mStopCoroutine();
  void ShowImageAds();
  // Whether ShowImageAds would ask for the advert: not after the back key, not with no-ads
  // bought, and only with the player's consent.
  bool ImageAdsAllowed() const;
  int32_t ScoreCompute(int32_t extar);
  void ApplicationPause(bool pPaused);
  void TakeScreenShot();
  void EscapeBtn_OnClick();
  void ShowAd();
  void CloseAd();
  void ShowPushad();
  void ClosePushad();
  void GameExit();
  void AppWallClose();

  // The end sequence after every judged strike.
  void OnRoundEnd_1();
  void OnRoundEnd_2();
  void OnRoundEnd_3();

  // The playing screen, when it is open.
  PlayingUI* PlayingScreen();

  void Awake() override;
  // The bundle files Awake opens, for reading them ahead of the scene's load.
  static std::vector<std::string> BundlesOpenedAtLoad();
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<GameMgr>& c);

 private:
  static void FirstDayCheck();
  void FirstEndReport();
  void EscapeCheck();
  void ApplyNormForce(float force);
  // A window's screens made ahead get their pictures one a frame after the first.
  platform::Routine PrepareScreensMadeAhead();
  std::unique_ptr<UIManager> mQuorbitUIMg;
  PanelShelf mPanelShelf;  // the game's screens, made while the scene loads
};

}  // namespace Quorbit
