/*
 * Drives a run of the knife game from stage to stage. Reset fills the disk from the current
 * LevelData, sets its rotation and puts up a knife to throw; Update then turns the disk and steps
 * the knives. A cleared stage passes through BeforeNextLevel and NextLevel back to Reset, while
 * CheckContinue and ShowContinueUI settle whether a revive is offered and GameOver closes the run.
 * mIsGameOver halts throws, new knives and rotation throughout. Stage, score and level data are
 * shared through ParamManager.
 */
#include "knife/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/Extension.h"
#include "frame/FactoryManager.h"
#include "knife/AudioManager.h"
#include "knife/ParamManager.h"
#include "knife/UIController.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "services/AnalysisMgr.h"
#include "services/TolvaneIAPSDK.h"

namespace Knife {

using platform::GameObject;
using Quorbit::GameData;
using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

ParamManager& Params() { return ParamManager::GetInstance(); }
GameObject* Child(GameObject* root, std::string_view path) { return Quorbit::Extension::ExtFindChild(root, path); }

// Returns null after logging when the prefab is missing, so callers have to test the result.
std::shared_ptr<platform::Prefab> Template(const std::string& name) {
  auto prefab = Quorbit::FactoryManager::assetFactory().LoadKnifePrefab(name);
  if (!prefab) platform::Log::Error("the knife bundle has no " + name);
  return prefab;
}

GameObject* Make(const std::string& name, GameObject& parent, bool active) {
  auto prefab = Template(name);
  if (!prefab) return nullptr;
  GameObject* made = prefab->Instantiate(&parent.transform());
  made->SetActive(active);
  return made;
}

void SetActive(const platform::Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// Bosses whose disks are no fruit: they break with the wooden crack and thud.
bool IsWoodenBoss(const std::string& name) { return name == "CANDY" || name == "PLANET" || name == "WINE BARREL"; }

bool IsBossStage() { return ParamManager::IsBossStage(Params().KnifeStage); }

}  // namespace

GameController::GameController(UIController& uIController) : mUIController(uIController) {
  Params().KnifeStage = 0;
  Params().KnifeScore = 0;
  auto disk = Template("KnifeDisk");
  mPrefabKnife = Template("knifeItem");
  mPrefabEffectMuxie = Template("KnifeEffectMuxie");
  mGameRoot = GameObject::Find("GameRoot");
  // Leaving before Reset keeps the game idle: there are no knives, and with no rotation angles
  // UpdateRotate returns at once.
  if (!mGameRoot || !disk || !mPrefabKnife) {
    platform::Log::Error("the knife game cannot start: no GameRoot, disk or knife");
    return;
  }
  mRemoveMuxieParent = Child(mGameRoot.Get(), "RemoveMuxies");
  mDiskTransform = disk->Instantiate(&mGameRoot->transform());
  mDiskTransform->transform().localPosition = mKnifeTargetPos;
  mDiskBg = Child(mDiskTransform.Get(), "bg");
  mEffectTeshu = Make("KnifeEffectTeshu", *mGameRoot, false);
  mEffectPengzhuang = Make("KnifeEffectPengzhuang", *mGameRoot, false);
  for (const char* name : {"DiskRemove", "DiskRemove1", "DiskRemove2"})
    mEffectDiskRemove.emplace_back(Make(name, *mGameRoot, false));
  Reset();
  After(5, [this] { Analy10GameCoun(); });
}

GameController::~GameController() {
  // Knives hand their contacts to this controller; the scene may outlive it by a few frames.
  mKnifeList.clear();
}

// The controller is the sole owner of mAlive, so the weak copy expires when it is destroyed and
// the action, which usually captures `this`, is skipped. With no CoroutineManeged instance the
// action is dropped.
void GameController::After(float seconds, std::function<void()> action) {
  std::weak_ptr<int> alive = mAlive;
  auto guarded = [alive, action = std::move(action)] {
    if (!alive.expired()) action();
  };
  if (Quorbit::CoroutineManeged* calls = Quorbit::CoroutineManeged::Inst()) calls->AddDelayCoroutine(seconds, guarded);
}

// Both ends are included: Range leaves out its upper bound, hence last + 1. PlayRandom(7, 9) plays
// 7, 8 or 9.
void GameController::PlayRandom(int first, int last) {
  AudioManager::PlaySoundIfAny(platform::Random::Global().Range(first, last + 1));
}

// For 350 and 10 the difference is 340, and min(340, 20) gives 20. The fmod takes care of angles
// that have run past a full turn.
float GameController::AngleApart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

// mIsGameOver must already be false, or CreateShootKnife adds nothing. The order matters too:
// mCanShoot is raised before InitTargetKnife, which may lower it again, and that call also frees
// old knives for CreateShootKnife to reuse.
void GameController::Reset() {
  mCanShoot = true;
  LevelData& level = Params().NowLevelData();
  InitTargetKnife(level);
  RestSpeedParam(level);
  CreateShootKnife();
}

void GameController::Update() {
  UpdateRotate(platform::kFixedDeltaTime);
  // Looped by index, so a knife appended to mKnifeList during an Update does not invalidate the
  // loop.
  for (size_t i = 0; i < mKnifeList.size(); ++i) mKnifeList[i]->Update();
  // Switching off finished chip effects is what returns them to ShowEffectMuxie for reuse.
  for (const auto& muxie : mRemoveMuxieList)
    if (platform::ParticleSystem* p = muxie.Get(); p && p->gameObject()->activeSelf() && !p->isPlaying())
      p->gameObject()->SetActive(false);
  // Both advert counters rise by one about once per second of fixed steps.
  if (mTimer > 0) {
    mTimer -= static_cast<float>(platform::kFixedDeltaTime);
  } else {
    mTimer = 1;
    Params().ShowBigAdNumber += 1;
    Params().ShowBigAdNumberLilun += 1;
  }
}

// Throws the first knife still in the Create state. mCanShoot is down while a disk is growing in,
// so taps are ignored then.
void GameController::ShootKnife() {
  if (mIsGameOver || !mCanShoot) return;
  for (auto& knife : mKnifeList)
    if (knife->knifeState() == KnifeItemState::Create) {
      knife->ShootStart();
      break;
    }
  GameData& data = GameData::Inst();
  if (!data.FirstHitKnife) {
    data.FirstHitKnife = true;
    Quorbit::ConfigHelper::SeveConfig();
    AnalysisMgr::OnUIFBEvent("KnifeFirstSuccess");
  }
}

// Raising mIsGameOver stops throws and rotation and also makes a repeated call return; NextLevel
// lowers it again. A plain stage moves on after 1 s. A boss stage shows the KillBoss layer at 1 s
// and moves on at 2 s.
void GameController::BeforeNextLevel() {
  if (mIsGameOver) return;
  mIsGameOver = true;
  SetActive(mDiskBg, false);
  ShowEffectThroughLevel();
  const float delay = IsBossStage() ? 1.0f : 0.0f;
  After(1, [this, delay] {
    if (delay > 0) mUIController.ShowLayer(UIType::KillBoss);
    After(delay, [this] {
      SetActive(mEffectTeshu, false);
      SetActive(mEffectPengzhuang, false);
      for (const auto& burst : mEffectDiskRemove) SetActive(burst, false);
      NextLevel();
    });
  });
}

void GameController::NextLevel() {
  ParamManager& params = Params();
  if (params.HasLevelData()) {
    // The id has to be read before the level data is dropped below. These two counters advance
    // only when their level is cleared, not when it is lost.
    const int id = params.NowLevelData().Id();
    if (id == 102) params.BossRemoveIndexs102(params.BossRemoveIndexs102() + 1);
    if (id == 103) params.BossRemoveIndexs103(params.BossRemoveIndexs103() + 1);
  }
  params.NowLevelData(nullptr);
  params.KnifeStage += 1;
  if (params.BestLevel() < params.KnifeStage) params.BestLevel(params.KnifeStage);
  mUIController.NextLevel();
  // Must come before Reset, because CreateShootKnife refuses to work while the flag is set.
  mIsGameOver = false;
  Reset();
}

void GameController::GameOver() {
  const int stage = Params().KnifeStage;
  // Stage is counted from 0, so the first stage is reported as stage1001 here and as Stage1 in the
  // next event.
  AnalysisMgr::OnUIEventNew("Process:End:Knife:stage" + std::to_string(stage + 1001));
  AnalysisMgr::OnUIFBEvent("EndKnife_Stage" + std::to_string(stage + 1));
  AnalysisMgr::OnUIEventNew("Process:PlayEnd:Knife");
  AnalysisMgr::OnUIFBEvent("PlayEnd_Knife");
  for (const auto& effect : {mEffectPengzhuang, mEffectTeshu})
    if (GameObject* o = effect.Get())
      for (auto* p : o->GetComponentsInChildren<platform::ParticleSystem>(true)) p->Stop();
  mIsRotate = false;
  mIsGameOver = true;
  // Restores the revive allowances for the next run: the first is available again and the second
  // is back to undecided.
  mCanShowVedio = true;
  mCanSecondShowVedio = -1;
  mUIController.ShowLayer(UIType::Over);
  GameData& data = GameData::Inst();
  if (!data.FirstEnd) {
    data.FirstEnd = true;
    Quorbit::ConfigHelper::SeveConfig();
    AnalysisMgr::OnUIFBEvent("FirstEnd");
  }
}

// Leaves the revive allowances alone, since GameOver restores them. The stage is zeroed and
// mIsGameOver lowered before Reset, which depends on both.
void GameController::Replay() {
  ParamManager& params = Params();
  params.NowLevelData(nullptr);
  params.KnifeStage = 0;
  params.KnifeScore = 0;
  mIsGameOver = false;
  Reset();
  mUIController.Replay();
  After(5, [this] { Analy10GameCoun(); });
}

// Halts the run whatever the answer; true means a revive may be offered. Stage indexes 0 to 2 get
// no offer, and neither does a run without a fetched video.
bool GameController::CheckContinue() {
  mIsGameOver = true;
  if (Params().KnifeStage <= 2) return false;
  AnalysisMgr::OnUIFBEvent("Video_Re_Should_Knife");
  AnalysisMgr::OnUIEventNew("Ads:Ads:Video_Re_Should_Knife");
  if (TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement("revive") != 1) return false;
  if (mCanShowVedio) return true;
  // mCanSecondShowVedio is -1 while undecided, 1 once earned and 0 once spent. It is earned by
  // failing on a boss stage with at most two knives left, after the first revive offer has been
  // used.
  if (IsBossStage() && mUIController.NowRemainKnife() <= 2 && mCanSecondShowVedio == -1) mCanSecondShowVedio = 1;
  return mCanSecondShowVedio > 0;
}

// An allowance is spent when the offer is shown, whether or not the video is watched. The count
// tells the layer which revive this is, and stays 0 if neither allowance is open.
void GameController::ShowContinueUI() {
  int count = 0;
  if (mCanShowVedio) {
    mCanShowVedio = false;
    count = 1;
  } else if (mCanSecondShowVedio == 1) {
    mCanShowVedio = false;
    mCanSecondShowVedio = 0;
    count = 2;
  }
  AnalysisMgr::OnUIFBEvent("Video_Re_Show_Knife");
  AnalysisMgr::OnUIEventNew("Ads:Ads:Video_Re_Show_Knife");
  mUIController.ShowContinueLayer(count);
}

void GameController::Continue() {
  mIsGameOver = false;
  CreateShootKnife();
}

// Fires on day 1 once GameCount is 9 or more. The flag is set before the event goes out, so later
// calls return early.
void GameController::Analy10GameCoun() {
  GameData& data = GameData::Inst();
  if (data.Firstday_10Up || data.Day != 1 || data.GameCount < 9) return;
  data.Firstday_10Up = true;
  TolvaneIAPSDK::tenjinEvent("Firstday_10");
  platform::Log::Info("Tenjin_Firstday_10");
  Quorbit::ConfigHelper::SeveConfig();
}

void GameController::InitTargetKnife(const LevelData& levelData) {
  if (GameObject* bg = mDiskBg.Get()) {
    if (auto* picture = bg->GetComponent<platform::SpriteRenderer>())
      picture->sprite = Quorbit::FactoryManager::assetFactory().LoadKnifeSprite(levelData.BossName());
    bg->SetActive(true);
  }
  // Knives still playing their effect are left to finish; the others become free for
  // CreateTargetKnife to reuse.
  for (auto& knife : mKnifeList)
    if (knife->knifeState() != KnifeItemState::RunEffect) knife->SetKnifeToRemove();

  // Marks taken disk positions. A listed position outside 0-35 still gets its knife but is not
  // marked, which keeps the index in range.
  std::vector<bool> used(36, false);
  auto note = [&](int position) {
    if (position >= 0 && position < static_cast<int>(used.size())) used[position] = true;
  };
  for (int position : levelData.InitKnife()) {
    CreateTargetKnife(position);
    note(position);
  }
  const std::vector<int>& random = levelData.RandomKnifeCount();
  // A malformed range gives no random knives. The upper bound is included: {1, 3} draws 1, 2 or 3.
  if (random.size() == 2 && random[0] >= 0 && random[1] >= 1 && random[0] <= random[1]) {
    platform::Random& draw = platform::Random::Global();
    int n = draw.Range(random[0], random[1] + 1);
    // Random knives go to free positions 0-17 only: never more than there are.
    const int free = static_cast<int>(std::count(used.begin(), used.begin() + 18, false));
    n = std::min(n, free);
    for (int i = 0; i < n; ++i) {
      int position;
      // Redraws until a free position turns up. This ends because n was capped at the free count:
      // with 0 and 5 taken, 16 remain, so each pass still has one to find.
      do position = draw.Range(0, 18);
      while (used[position]);
      CreateTargetKnife(position);
      note(position);
    }
  }

  const int stage = Params().KnifeStage;
  const bool boss = ParamManager::IsBossStage(stage);
  if (boss) mUIController.ShowLayer(UIType::ShowBoss);
  // Boss stages and indexes 5, 10, 15 and so on grow in from nothing. Throwing stays locked until
  // the disk picture reaches full size, 0.7 + 0.25 = 0.95 s later, or 1.2 + 0.25 = 1.45 s for a
  // boss.
  if (boss || (stage > 0 && stage % 5 == 0)) {
    std::vector<platform::Ref<GameObject>> grown;
    for (auto& knife : mKnifeList)
      if (knife->knifeState() == KnifeItemState::InDisk) {
        knife->transform()->transform().localScale = {0, 0, 1};
        grown.emplace_back(knife->transform());
      }
    mCanShoot = false;
    if (GameObject* bg = mDiskBg.Get()) bg->transform().localScale = {0, 0, 1};
    After(boss ? 1.2f : 0.7f, [this, grown] {
      for (const auto& knife : grown)
        if (GameObject* k = knife.Get()) platform::DOScale(k->transform(), 1, 0.25);
      if (GameObject* bg = mDiskBg.Get()) {
        // The tween does not run through After, so its callback needs its own check that the
        // controller still exists.
        std::weak_ptr<int> alive = mAlive;
        platform::DOScale(bg->transform(), 0.55f, 0.25).OnComplete([this, alive] {
          if (!alive.expired()) mCanShoot = true;
        });
      } else {
        // Without a disk picture there is no tween to unlock throwing, so it is unlocked here.
        mCanShoot = true;
      }
    });
  }
}

// Reuses a knife in the Remove state before making a new one, so the list grows only when none is
// free.
void GameController::CreateTargetKnife(int posIndex) {
  for (auto& knife : mKnifeList)
    if (knife->knifeState() == KnifeItemState::Remove) {
      knife->SetKnifeToDisk(posIndex, false);
      return;
    }
  mKnifeList.push_back(std::make_unique<KnifeItem>(*this, *mPrefabKnife, *mGameRoot, posIndex));
}

// Same reuse as CreateTargetKnife, but the knife is set up for throwing instead of being placed in
// the disk.
void GameController::CreateShootKnife() {
  if (mIsGameOver || !mPrefabKnife) return;
  for (auto& knife : mKnifeList)
    if (knife->knifeState() == KnifeItemState::Remove) {
      knife->SetKnifeToCreate();
      return;
    }
  mKnifeList.push_back(std::make_unique<KnifeItem>(*this, *mPrefabKnife, *mGameRoot));
}

// If RotateSpeed does not hold exactly two values, the previous stage's limits stay in force.
// Setting mIsRotate also starts the disk again after GameOver stopped it.
void GameController::RestSpeedParam(const LevelData& levelData) {
  if (levelData.RotateSpeed().size() == 2) {
    mMinRotateSpeed = levelData.RotateSpeed()[0];
    mMaxRotateSpeed = levelData.RotateSpeed()[1];
  }
  mNowRotateSpeed = levelData.FirstSpeed();
  mRotateAngles.assign(levelData.RotateAngle().begin(), levelData.RotateAngle().end());
  mAddSpeed = levelData.AddSpeed();
  if (GameObject* disk = mDiskTransform.Get()) disk->transform().eulerAngles({0, 0, 0});
  mNowRotateIndex = 0;
  mMovedAngle = 0;
  mIsRotate = true;
}

// Plays mRotateAngles as a repeating list of legs, where the sign gives the direction and the size
// gives the degrees to turn. Each call turns speed / 5 degrees whatever the time passed, so the
// pace depends on the call rate. At a steady speed of 10, a leg of 90 takes 45 calls of 2 degrees,
// and the 46th only switches to the next leg.
void GameController::UpdateRotate(float /*deltaTime*/) {
  if (mIsGameOver || !mIsRotate || mRotateAngles.empty()) return;
  const int legs = static_cast<int>(mRotateAngles.size());
  if (mNowRotateIndex >= legs) mNowRotateIndex %= legs;
  const float a = mRotateAngles[mNowRotateIndex];
  if ((a >= 0 && mMovedAngle >= a) || (a < 0 && mMovedAngle <= a)) {
    mNowRotateIndex += 1;
    mMovedAngle = 0;
    return;
  }
  // A leg without its acceleration keeps its speed.
  const float add = mNowRotateIndex < static_cast<int>(mAddSpeed.size()) ? mAddSpeed[mNowRotateIndex] : 0.0f;
  // Sixty calls add the whole value: an entry of 6 raises the speed by 0.1 per call, until the
  // limits below hold it.
  if (add != 0) mNowRotateSpeed += add / 60;
  mNowRotateSpeed = std::min(std::max(mNowRotateSpeed, mMinRotateSpeed), mMaxRotateSpeed);
  const float step = a < 0 ? -mNowRotateSpeed / 5 : mNowRotateSpeed / 5;
  mMovedAngle += step;
  if (GameObject* disk = mDiskTransform.Get()) disk->transform().localEulerAngles.z += step;
}

// Compares every pair of knives in the disk. Angles 3 and 355 are 8 degrees apart and touch;
// exactly 8.5 does not count.
bool GameController::CheckDiskKnifeImpact() const {
  std::vector<float> angles;
  for (const auto& knife : mKnifeList)
    if (knife->knifeState() == KnifeItemState::InDisk) angles.push_back(knife->DiskAngle());
  for (size_t i = 0; i < angles.size(); ++i)
    for (size_t j = i + 1; j < angles.size(); ++j)
      if (AngleApart(angles[i], angles[j]) < kTooClose) return true;
  return false;
}

void GameController::ShowEffectMuxie() {
  // Takes an effect that Update has switched off and makes a new one only when all are in use. The
  // colour is set before the effect is switched on.
  platform::ParticleSystem* chips = nullptr;
  for (const auto& muxie : mRemoveMuxieList)
    if (platform::ParticleSystem* p = muxie.Get(); p && !p->gameObject()->activeSelf()) {
      chips = p;
      break;
    }
  if (!chips && mPrefabEffectMuxie && mRemoveMuxieParent) {
    GameObject* made = mPrefabEffectMuxie->Instantiate(&mRemoveMuxieParent->transform());
    made->SetActive(false);
    chips = made->GetComponentInChildren<platform::ParticleSystem>(true);
    if (chips) mRemoveMuxieList.emplace_back(chips);
  }
  if (chips) {
    chips->startColor = Params().MuxieColor();
    chips->gameObject()->SetActive(true);
  }
  const std::string& name = Params().NowLevelData().BossName();
  if (IsBossStage() && !IsWoodenBoss(name)) PlayRandom(10, 12);
  else PlayRandom(7, 9);
}

void GameController::ShowActionImpactDisk() {
  if (GameObject* disk = mDiskTransform.Get()) {
    // Stopping the old bounce and returning the disk to its rest height keeps quick hits from
    // adding up to a lasting offset.
    if (platform::Tween* running = mDiskBgSequence.Get()) running->Kill();
    disk->transform().localPosition = mKnifeTargetPos;
    platform::Sequence& bounce = platform::Sequence::Create();
    bounce.Append(platform::DOLocalMoveY(disk->transform(), mKnifeTargetPos.y + 0.08f, 0.07).SetEase(platform::Ease::InCubic))
        .Append(platform::DOLocalMoveY(disk->transform(), mKnifeTargetPos.y, 0.07).SetEase(platform::Ease::OutCubic))
        .SetLink(*disk);
    mDiskBgSequence = &bounce;
  }
  if (GameObject* flash = Child(mDiskBg.Get(), "gaoguang")) {
    if (platform::Tween* running = mDiskBgGaoguangSequence.Get()) running->Kill();
    if (auto* picture = flash->GetComponent<platform::SpriteRenderer>()) {
      // Starts from fully clear, since a glow cut short could have left some alpha behind.
      picture->color.a = 0;
      platform::Sequence& glow = platform::Sequence::Create();
      glow.Append(platform::DOFade(*picture, 0.4f, 0.07)).Append(platform::DOFade(*picture, 0, 0.07)).SetLink(*flash);
      mDiskBgGaoguangSequence = &glow;
    }
  }
}

void GameController::ShowEffectImpactDisk() {
  mIsGameOver = true;
  AudioManager::PlaySoundIfAny(3);
  if (GameObject* hit = mEffectPengzhuang.Get()) {
    // Off and then on, so an effect that is already active starts afresh.
    hit->SetActive(false);
    hit->SetActive(true);
  }
  if (platform::Image* bling = mUIController.BlingImg()) {
    bling->color.a = 0;
    platform::Sequence& flash = platform::Sequence::Create();
    flash.Append(platform::DOFade(*bling, 0.5f, 0.08)).Append(platform::DOFade(*bling, 0, 0.08)).SetLink(*bling->gameObject());
  }
}

// Has to run while the cleared stage's level data is still set, because the boss's name and colour
// are read here. BeforeNextLevel calls it well ahead of NextLevel.
void GameController::ShowEffectThroughLevel() {
  Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
  if (audio && audio->IsShakeOn()) TolvaneIAPSDK::vibrate(30, 1);
  for (auto& knife : mKnifeList)
    if (knife->knifeState() == KnifeItemState::InDisk) knife->ShowEffectKnifeFallDown();
  if (!IsBossStage()) {
    AudioManager::PlaySoundIfAny(2);
    // All bursts go off first, so the one picked at random starts afresh even if it was the last
    // one shown.
    for (const auto& burst : mEffectDiskRemove) SetActive(burst, false);
    if (!mEffectDiskRemove.empty())
      SetActive(mEffectDiskRemove[platform::Random::Global().Range(0, static_cast<int>(mEffectDiskRemove.size()))], true);
    return;
  }
  if (GameObject* burst = mEffectTeshu.Get()) {
    for (auto* p : burst->GetComponentsInChildren<platform::ParticleSystem>(true)) p->startColor = Params().BossBaozhaColor();
    burst->SetActive(false);
    burst->SetActive(true);
  }
  if (IsWoodenBoss(Params().NowLevelData().BossName())) AudioManager::PlaySoundIfAny(2);
  else PlayRandom(13, 14);
}

}  // namespace Knife
