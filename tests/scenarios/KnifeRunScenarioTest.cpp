// The whole app, scripted: home, the knife entry, knives thrown until one fails on the fourth
// stage, the revive offer, and the back key home; read back from the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/AppRun.h"

namespace {

std::string Script() {
  std::ostringstream s;
  s << "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/knife\nwait 1.5\n";
  // Evenly spaced throws clear the first stages; two at once then collide.
  for (int i = 0; i < 32; ++i) s << "tap 540 1500\nwait 0.8\n";
  s << "dump offer\nwait 6\nkey back\nwait 2\n";
  return s.str();
}

TEST(KnifeRunScenarioTest, HomeToAFailedThrowAndTheReviveOfferThenBackHome) {
  scenario::AppRun run("knife-run", Script(), {"--seed", "1"}, 60);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  std::vector<std::string> scenes;
  for (const auto& r : run.Records("scene")) scenes.push_back(r["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Home", "Knife", "Home"}));

  const auto fb = run.Sent("firebaseEvent");
  auto at = [&](const std::string& e) { return std::find(fb.begin(), fb.end(), e) - fb.begin(); };
  ASSERT_LT(at("Video_Re_Show_Knife"), static_cast<long>(fb.size())) << "no revive offer";
  // In order: the game's first start, the first throw, the offer on the fourth stage or later.
  EXPECT_LT(at("KnifeFirstStart"), at("KnifeFirstSuccess"));
  EXPECT_LT(at("KnifeFirstSuccess"), at("Video_Re_Should_Knife"));
  EXPECT_LT(at("Video_Re_Should_Knife"), at("Video_Re_Show_Knife"));
  EXPECT_EQ(std::count(fb.begin(), fb.end(), "EndKnife_Stage1"), 0);
  const auto offer = run.Dumped("offer", "TopUICanvas/TopUI(Clone)/ContinueUI");
  ASSERT_FALSE(offer.is_null());
  EXPECT_TRUE(offer["active"].get<bool>());
  // The offer ran out: the run ended where it failed, and back took the player home.
  EXPECT_EQ(std::count_if(fb.begin(), fb.end(), [](const std::string& e) { return e.starts_with("EndKnife_Stage"); }), 1);
  EXPECT_EQ(run.Errors("Missing"), 0);
  int sounds = 0;
  for (const auto& r : run.Records("sound")) sounds += std::string(r["clip"]).starts_with("knife");
  EXPECT_GT(sounds, 10);
}

}  // namespace
