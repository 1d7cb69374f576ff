/*
 * Checks skeletal animation from the data file up to the drawn vertices. The fixture loads one
 * small arm, makes a skeleton from it and an animation state that poses that skeleton; each update
 * advances the tracks, reports events and completions through subscriptions, and leaves bones and
 * slots ready to be read. Timelines work relative to the setup pose, so expected values combine
 * the two. Later tests reach the same machinery through components in the frame loop, through
 * reading ahead and through drawing.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/files/AssetReadAhead.h"
#include "platform/files/Files.h"

using namespace platform;
using testing_support::AnimationTest;

namespace {

// A two-bone arm: "wave" (1 s) turns the arm 0 → 90 → 0 and steps, "pose" (0.5 s) raises
// it and swaps the hand picture.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 10},
            {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "hand", "bone": "hand", "attachment": "open", "color": "#ffffff"}],
  "skins": {"default": {"arm": {"arm": {"sprite": "Art/box.svg", "width": 100, "height": 20}},
                        "hand": {"open": {"sprite": "Art/box.svg", "width": 20, "height": 20},
                                 "fist": {"sprite": "Art/box.svg", "width": 16, "height": 16}}},
            "gold": {"hand": {"open": {"sprite": "Art/box.svg", "width": 30, "height": 30}}}},
  "events": {"step": {"int": 7, "string": "any"}},
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [[0, 0], [0.5, 90], [1, 0]]}},
             "events": [{"time": 0, "name": "step", "string": "left"},
                        {"time": 0.5, "name": "step", "string": "right", "int": 2, "float": 0.5}]},
    "pose": {"bones": {"arm": {"translate": [[0, 0, 0], [0.5, 0, 50]], "scale": [[0, 1, 1], [0.5, 2, 1]]}},
             "slots": {"hand": {"attachment": [[0.25, "fist"], [0.4, null]],
                                "color": [[0, [1, 1, 1, 1]], [0.5, [1, 0, 0, 0]]]}}}}})";

class SkeletonTest : public AnimationTest {
 protected:
  // The asset is written and the cache cleared before the load, so the data comes from this file.
  // The state works on the skeleton and the skeleton on the data, which fixes the order of
  // creation; the members are declared in that order too, so the state is destroyed before the
  // skeleton.
  SkeletonTest() {
    Asset("Art", "box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#fff"/></svg>)");
    Asset("Skeletons", "Arm.skel.json", kArm);
    SkeletonData::ClearCache();
    data = SkeletonData::Load("Arm");
    skeleton = std::make_unique<Skeleton>(data);
    state = std::make_unique<AnimationState>(*skeleton);
    // An event's own fields replace the defaults of its definition: the first "step" of wave gives
    // "wave:step:left:7", with 7 from the definition, and the second "wave:step:right:2".
    state->Event.Subscribe([this](TrackEntry& e, const SkeletonEvent& ev) {
      heard.push_back(e.animationName() + ":" + ev.name() + ":" + ev.stringValue + ":" + std::to_string(ev.intValue));
    });
    state->Complete.Subscribe([this](TrackEntry& e) { heard.push_back(e.animationName() + ":complete"); });
  }
  float ArmRotation() { return skeleton->FindBone("arm")->rotation; }
  // Updates in steps of `step` seconds, marking each step's start in `heard`.
  void Run(double seconds, double step = 0.25) {
    // The small margin keeps rounding from adding a step. The last step may pass the end: 2 s in
    // steps of 0.75 makes three updates and reaches 2.25.
    for (double t = 0; t < seconds - 1e-9; t += step) {
      heard.push_back("|");
      state->Update(step);
    }
  }

  std::shared_ptr<const SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<AnimationState> state;
  std::vector<std::string> heard;
};

}  // namespace

TEST_F(SkeletonTest, BonesFollowTheirTimelinesFromTheSetupPose) {
  ASSERT_TRUE(data);
  state->SetAnimation(0, "wave", true);
  state->Update(0);  // poses at once
  EXPECT_FLOAT_EQ(ArmRotation(), 10);
  // Halfway to the 90 degree key the timeline gives 45, added to the setup rotation of 10.
  state->Update(0.25);
  EXPECT_FLOAT_EQ(ArmRotation(), 55);
  // The hand hangs at the end of the turned arm.
  const Affine2D& hand = skeleton->FindBone("hand")->world;
  EXPECT_NEAR(hand.x, 10 + 100 * std::cos(55 * kDeg2Rad), 1e-3);
  EXPECT_NEAR(hand.y, 100 * std::sin(55 * kDeg2Rad), 1e-3);
  // The track time runs on over the loops, while the animation time wraps to 0.25, giving the same
  // pose as before.
  state->Update(1.0);  // loops: 1.25
  EXPECT_FLOAT_EQ(ArmRotation(), 55);
  EXPECT_DOUBLE_EQ(state->GetCurrent(0)->trackTime(), 1.25);
  EXPECT_DOUBLE_EQ(state->GetCurrent(0)->animationTime(), 0.25);
}

TEST_F(SkeletonTest, EventsAndCompletionsComeInTheStepTheyFallIn) {
  state->SetAnimation(0, "wave", true);
  // Six steps. The fourth ends exactly at 1, where the completion is reported before the time-0
  // event of the next round; the sixth ends at 1.5 and hears the second event again.
  Run(1.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"|", "wave:step:left:7", "|", "wave:step:right:2", "|", "|",
                                             "wave:complete", "wave:step:left:7", "|", "|",
                                             "wave:step:right:2"}));
}

TEST_F(SkeletonTest, AnEntryThatDoesNotLoopCompletesOnceAndHoldsItsLastPose) {
  state->SetAnimation(0, "wave", false);
  // The second of the three steps passes the end at 1. The third neither completes again nor moves
  // the pose, which stays on the last key: 0 added to the setup rotation of 10.
  Run(2, 0.75);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "wave:complete"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "wave:step:left:7"), 1);
  EXPECT_FLOAT_EQ(ArmRotation(), 10);
  EXPECT_DOUBLE_EQ(state->GetCurrent(0)->animationTime(), 1);
}

TEST_F(SkeletonTest, QueuedAnimationsStartWhenThePlayBeforeThemEnds) {
  state->SetAnimation(0, "wave", true);
  state->Update(0.25);
  // With no delay given, the entry waits for the end of the round now playing, not for the loop to
  // stop by itself.
  TrackEntry* next = state->AddAnimation(0, "pose", false);
  EXPECT_DOUBLE_EQ(next->delay(), 1);  // the end of wave's current play
  heard.clear();
  state->Update(1.0);  // 1.25: wave ends at 1, pose plays the last 0.25 s
  EXPECT_EQ(state->GetCurrent(0), next);
  EXPECT_DOUBLE_EQ(next->trackTime(), 0.25);
  // The queued entry takes over at 1, so wave's next round never begins and its time-0 event is
  // not heard a second time.
  EXPECT_EQ(heard, (std::vector<std::string>{"wave:step:right:2", "wave:complete"}));
  // Pose is halfway through its 0.5 s: 25 of 50 on y, and an x scale between 1 and 2.
  EXPECT_FLOAT_EQ(ArmRotation(), 10);                      // pose leaves rotation at setup
  EXPECT_FLOAT_EQ(skeleton->FindBone("arm")->y, 25);       // translate adds
  EXPECT_FLOAT_EQ(skeleton->FindBone("arm")->scaleX, 1.5f);  // scale multiplies

  // With a delay, the next starts that long after the last one starts.
  TrackEntry* after = state->AddAnimation(0, "wave", true, 0.1);
  EXPECT_DOUBLE_EQ(after->delay(), 0.1);
  // Pose has already played 0.25 s, longer than the 0.1 s delay, so even an update of zero
  // switches over. The new entry is credited with the time it is late: 0.25 - 0.1 = 0.15.
  state->Update(0);
  EXPECT_EQ(state->GetCurrent(0), after);
  EXPECT_DOUBLE_EQ(after->trackTime(), 0.15);
}

TEST_F(SkeletonTest, TimeScalesOfTheStateAndTheEntryMultiply) {
  state->timeScale = 2;
  state->SetAnimation(0, "wave", true)->timeScale = 0.5f;
  // 0.25 s times 2 for the state and 0.5 for the entry is 0.25 again; a state scale of 0 then
  // stops the track altogether.
  state->Update(0.25);
  EXPECT_DOUBLE_EQ(state->GetCurrent(0)->trackTime(), 0.25);
  state->timeScale = 0;
  state->Update(1);
  EXPECT_DOUBLE_EQ(state->GetCurrent(0)->trackTime(), 0.25);
}

TEST_F(SkeletonTest, SlotTimelinesSwapAttachmentsAndColours) {
  state->SetAnimation(0, "pose", false);
  // A quarter of the way through pose, green has faded from 1 to 0.75. Colours blend between keys,
  // while attachments switch at theirs.
  state->Update(0.125);
  Slot& hand = *skeleton->FindSlot("hand");
  EXPECT_EQ(hand.attachment, "open");  // before the first key: the setup attachment
  EXPECT_FLOAT_EQ(hand.color.g, 0.75f);
  // Lands exactly on the 0.25 s key, which already counts.
  state->Update(0.125);
  EXPECT_EQ(hand.attachment, "fist");
  // Past the null key at 0.4, which leaves the slot with nothing to draw.
  state->Update(0.25);
  EXPECT_EQ(hand.attachment, "");
  EXPECT_EQ(skeleton->GetAttachment(skeleton->data().FindSlot("hand")), nullptr);
}

TEST_F(SkeletonTest, SkinsChangeTheAttachmentsTheyHaveAndFallBackToTheDefault) {
  const int hand = data->FindSlot("hand"), arm = data->FindSlot("arm");
  EXPECT_FLOAT_EQ(skeleton->GetAttachment(hand)->width, 20);
  ASSERT_TRUE(skeleton->SetSkin("gold"));
  EXPECT_FLOAT_EQ(skeleton->GetAttachment(hand)->width, 30);
  EXPECT_FLOAT_EQ(skeleton->GetAttachment(arm)->width, 100);  // gold has no arm
  // A skin that does not exist is logged and refused, and the current one stays in place.
  EXPECT_FALSE(skeleton->SetSkin("plastic"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "plastic"));
  EXPECT_EQ(skeleton->skin()->name, "gold");
}

TEST_F(SkeletonTest, ClearedTracksFallSilentAndBonesReturnToSetup) {
  state->SetAnimation(0, "wave", true);
  state->SetAnimation(1, "pose", true);
  state->Update(0.25);
  state->ClearTrack(1);
  // Wave reaches its 90 degree key on track 0, giving 100 with the setup rotation. Nothing drives
  // the arm's y any more, so it goes back to 0 instead of keeping pose's last value.
  state->Update(0.25);
  EXPECT_FLOAT_EQ(skeleton->FindBone("arm")->y, 0);
  EXPECT_FLOAT_EQ(ArmRotation(), 100);
  state->ClearTracks();
  heard.clear();
  state->Update(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(ArmRotation(), 10);
  // An unknown animation gives no entry, so a caller must check the result before using it.
  EXPECT_EQ(state->SetAnimation(0, "dance", true), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "dance"));
}

TEST_F(SkeletonTest, ComponentPlaysItsStartingAnimationInTheFrameLoop) {
  auto* anim = world().CreateObject("arm")->AddComponent<SkeletonAnimation>();
  anim->skeletonDataAsset = "Arm";
  anim->AnimationName = "wave";
  anim->loop = true;
  anim->timeScale = 2;
  anim->initialSkinName = "gold";
  std::vector<float> payloads;
  // Asking for the state sets the player up from the fields above, so they are assigned first. The
  // subscription comes after that and misses the time-0 event.
  anim->animationState()->Event.Subscribe([&](TrackEntry&, const SkeletonEvent& e) { payloads.push_back(e.floatValue); });
  EXPECT_EQ(anim->skeleton()->skin()->name, "gold");
  // Two frames of 0.125 s at twice the speed reach 0.5, where the second event carries the float
  // 0.5.
  Play(0.25);
  EXPECT_DOUBLE_EQ(anim->animationState()->GetCurrent(0)->trackTime(), 0.5);
  EXPECT_EQ(payloads, (std::vector<float>{0.5f}));  // the time-0 event fired when it was set up
  anim->enabled(false);
  Play(0.25);
  EXPECT_DOUBLE_EQ(anim->animationState()->GetCurrent(0)->trackTime(), 0.5);
}

// Read ahead, a sleeping player's skeleton is there at its first use, its file gone since.
TEST_F(SkeletonTest, SkeletonsReadAheadNeedNoFileAtFirstUse) {
  // A copy under another name, because the fixture has already loaded "Arm" and a cached skeleton
  // would prove nothing about reading ahead.
  Asset("Skeletons", "Leg.skel.json", kArm);
  GameObject* holder = world().CreateObject("holder");
  // The holder sleeps before the child is made, so the graphic is not woken; reading ahead from
  // the holder has to reach down to it.
  holder->SetActive(false);
  auto* graphic = world().CreateObject("leg", &holder->transform())->AddComponent<SkeletonGraphic>();
  graphic->skeletonDataAsset = "Leg";
  SkeletonPlayer::ReadAhead(*holder);
  std::filesystem::remove(Files::AssetsPath() / "Skeletons" / "Leg.skel.json");
  holder->SetActive(true);
  ASSERT_NE(graphic->skeleton(), nullptr);
  EXPECT_NE(graphic->skeleton()->FindBone("arm"), nullptr);
}

// A scene's skeletons are read and parsed with it on a worker: the load takes that file, gone
// from the disk since.
TEST_F(SkeletonTest, ASkeletonAScenesDataNamesIsTakenFromItsReadingAhead) {
  Asset("Skeletons", "Foot.skel.json", kArm);
  const Json scene = Json::parse(R"({"objects": [{"name": "foot", "components": [
    {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Foot"}}, {"type": "X", "fields": {"skeletonDataAsset": ""}}]}]})");
  // The result is a path within the assets folder, with the folder and ending added to the plain
  // name in the scene.
  const std::vector<std::string> files = SkeletonData::FilesNamedIn(scene);
  EXPECT_EQ(files, (std::vector<std::string>{"Skeletons/Foot.skel.json"}));
  AssetReadAhead::Read(files, AssetReadAhead::Generation());
  std::filesystem::remove(Files::AssetsPath() / "Skeletons" / "Foot.skel.json");
  const auto leg = SkeletonData::Load("Foot");
  // Must come after the load, which takes its file from what was read ahead.
  AssetReadAhead::Forget();
  ASSERT_NE(leg, nullptr);
  EXPECT_GE(leg->FindBone("arm"), 0);
}

TEST_F(SkeletonTest, WorldSkeletonDrawsEachAttachmentOnItsBone) {
  GameObject* go = world().CreateObject("arm");
  go->transform().localPosition = {3, 4, 0};
  auto* anim = go->AddComponent<SkeletonAnimation>();
  anim->skeletonDataAsset = "Arm";
  // Ten skeleton pixels make one unit: the arm bone at x = 10 lies 1 unit from the object, and the
  // hand 100 pixels further along the arm lies 10 units on, turned by the setup's 10 degrees.
  anim->pixelsPerUnit = 10;
  anim->skeleton()->FindSlot("hand")->color = {1, 0, 0, 0.5f};
  DrawList out;
  anim->Draw(RenderView{nullptr, 1000, 1000}, out);  // the overlay view: world units as pixels
  ASSERT_EQ(out.items().size(), 2u);
  // Averages the corners through the indices. In a quad of two triangles the shared diagonal
  // counts twice, but its midpoint is the quad's centre, so the mean is still right.
  auto centre = [&](const DrawItem& item) {
    Vec2 sum;
    for (uint32_t i = 0; i < item.indexCount; ++i) {
      const SDL_FPoint p = out.vertices()[out.indices()[item.firstIndex + i]].position;
      sum = sum + Vec2{p.x, p.y} * (1.0f / item.indexCount);
    }
    return sum;
  };
  // Bones in skeleton pixels, a tenth of a unit each, from the object's position.
  EXPECT_NEAR(centre(out.items()[0]).x, 3 + 1, 1e-3);
  EXPECT_NEAR(centre(out.items()[0]).y, 4, 1e-3);
  EXPECT_NEAR(centre(out.items()[1]).x, 3 + 1 + 10 * std::cos(10 * kDeg2Rad), 1e-3);
  EXPECT_NEAR(centre(out.items()[1]).y, 4 + 10 * std::sin(10 * kDeg2Rad), 1e-3);
  // The slot's alpha of 0.5 reaches the vertices as 127.5 of 255. Items follow the order of the
  // slots, so the hand is the second.
  EXPECT_NEAR(out.vertices()[out.indices()[out.items()[1].firstIndex]].color.a, 128, 1);
}
