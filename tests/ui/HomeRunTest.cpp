/*
 * Runs scripted sessions of the app and checks what each one recorded. A script of waits, clicks,
 * dumps and screenshots goes into an AppRun, and the test then reads the plug-in calls, trace
 * records, object dumps or files it left. The exit status is asserted first, so a failed run shows
 * its error text instead of a string of misleading mismatches. Paths start at Canvas here, unlike
 * those of the in-process tests.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/AppRun.h"

namespace {

using scenario::Slurp;

// The entry's name, such as quorbit or snake, is appended.
constexpr const char* kEntries = "Canvas/UI/startui(Clone)/Scroll/Viewport/Content/";

using HomeRun = scenario::AppRun;

TEST(HomeRunTest, TheFirstChoiceIsReportedOnceAndADoubleTapEntersOnce) {
  // The second click comes 0.05 seconds after the first, while the first entry is still under way.
  HomeRun run("home-entries", std::string("wait 1.5\n") + "click " + kEntries + "quorbit\nwait 0.05\n" + "click " +
                                  kEntries + "quorbit\nwait 1\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.Errors("cannot enter"), 0);
  const auto sent = run.Sent("firebaseEvent");
  // Stops the test before begin() + 2 could run past the end. Only the first two events are
  // compared, so later ones may follow.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2),
            (std::vector<std::string>{"FirstStart", "Home_Planet"}));
  const auto analytics = run.Sent("gameAnalyticsEvent");
  ASSERT_GE(analytics.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(analytics.begin(), analytics.begin() + 2),
            (std::vector<std::string>{"Process:FirstChoose:Planet", "ButtonClicked:Button:Home_Planet"}));
  int quorbitLoads = 0;
  // Adds 1 for a matching scene name and 0 otherwise.
  for (const auto& r : run.Records("scene")) quorbitLoads += r["name"] == "VexoQuorbit";
  EXPECT_EQ(quorbitLoads, 1);
}

TEST(HomeRunTest, BuyingNoAdsOnHomeSavesItAndLaysOutFourButtons) {
  HomeRun run("home-noads", "wait 1.5\nclick Canvas/UI/startui(Clone)/Button/noads\nwait 0.5\ndump after\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.Sent("purchase").size(), 1u);
  const std::pair<const char*, double> row[] = {{"shezhi", -267}, {"rank", -89}, {"noads", 89}, {"share", 267}};
  for (const auto& [name, x] : row) {
    const auto entry = run.Dumped("after", std::string("Canvas/UI/startui(Clone)/Button/") + name);
    // An object absent from the dump comes back as null and has no position to read.
    ASSERT_FALSE(entry.is_null()) << name;
    EXPECT_EQ(entry["localPosition"][0].get<double>(), x) << name;
    EXPECT_EQ(entry["localPosition"][1].get<double>(), 86) << name;
  }
  EXPECT_EQ(run.Dumped("after", "Canvas/UI/startui(Clone)/Button/grade")["active"], false);
  // Reads the file itself, so the purchase must have reached the disk and not just the screen.
  const std::string config = Slurp(run.scratch.dir() / "data" / "Resources" / "Data" / "Config.xml");
  EXPECT_NE(config.find("IsNoADS=\"True\""), std::string::npos);
}

TEST(HomeRunTest, APurchaseThatNeverGetsAReplyFreesTheNoAdsButtonAfterAMinute) {
  const std::string tap = "click Canvas/UI/startui(Clone)/Button/noads\n";
  // The taps come at 1.5, 31.5 and 62.5 seconds, so the second is 30 seconds and the third 61
  // seconds after the first.
  HomeRun run("home-noads-no-reply", "wait 1.5\n" + tap + "wait 30\n" + tap + "wait 31\n" + tap + "wait 0.5\n",
              {"--plugin", "purchase=none"}, 70);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  std::vector<double> sentAt;
  for (const auto& r : run.Records("bridge"))
    if (r["op"] == "purchase") sentAt.push_back(r["t"].get<double>());
  ASSERT_EQ(sentAt.size(), 2u);  // the tap half a minute in waits for the first request
  // 30 + 31 = 61: the second request is the third tap's.
  EXPECT_NEAR(sentAt[1] - sentAt[0], 61, 0.1);
}

TEST(HomeRunTest, SettingsOpensFromHomeAndItsBackButtonReturns) {
  HomeRun run("home-settings",
              "wait 1.5\nclick Canvas/UI/startui(Clone)/Button/shezhi\nwait 0.5\n"
              "click Canvas/UI/setui(Clone)/Down/Back\nwait 0.5\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  std::vector<std::string> panels;
  // Plus marks a panel shown and minus one hidden, so the list keeps the order too: StartUI goes
  // before SetUI comes.
  for (const auto& r : run.trace)
    if (r["kind"] == "panel") panels.push_back(r["name"].get<std::string>() + (r["shown"] ? "+" : "-"));
  EXPECT_EQ(panels, (std::vector<std::string>{"StartUI+", "StartUI-", "SetUI+", "SetUI-", "StartUI+"}));
  EXPECT_EQ(run.Sent("gameAnalyticsEvent"), std::vector<std::string>{"ButtonClicked:UI:Setting_Back"});
}

// Relative luminance of an sRGB colour, for contrast ratios as accessibility guides count them.
double Luminance(const Uint8* rgb) {
  double sum = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  // Each channel is made linear before weighting. The weights add up to 1, so white gives 1 and
  // black 0; channel values up to 10 take the straight branch, as 10 / 255 is about 0.039. A
  // fourth byte, alpha, is not read.
  for (int i = 0; i < 3; ++i) {
    const double c = rgb[i] / 255.0;
    sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

TEST(HomeRunTest, TheUnlockDialogsCloseCrossStandsOutFromItsDisc) {
  const std::string dialog = "Canvas/UI/startui(Clone)/UnlockedUI/Box/Close";
  HomeRun run("home-unlock-close",
              std::string("wait 1.5\nclick ") + kEntries + "snake\nwait 1\nscreenshot dialog\ndump dialog\n",
              {"--size", "540x960"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const auto close = run.Dumped("dialog", dialog);
  ASSERT_FALSE(close.is_null());
  ASSERT_TRUE(close["active"].get<bool>());
  SDL_Surface* png = IMG_Load((run.scratch.dir() / "dialog.png").c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  // This format puts the bytes in the order red, green, blue, alpha on any machine, as Luminance
  // and the step of 4 bytes per pixel expect.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  // The button is 55 px across at this size; a square of 36 px around its centre lies on
  // the disc and holds the cross.
  const int cx = int(close["position"][0].get<double>()), cy = rgba->h - int(close["position"][1].get<double>());
  // Both start at the opposite end of the range, so the first pixel replaces them.
  double darkest = 1, brightest = 0;
  for (int y = cy - 18; y <= cy + 18; ++y)
    for (int x = cx - 18; x <= cx + 18; ++x) {
      // Rows are pitch bytes apart, which may be more than width times 4. They count from the top
      // while the dumped position counts from the bottom, hence the subtraction from the image
      // height for cy.
      const double l = Luminance(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4);
      darkest = std::min(darkest, l);
      brightest = std::max(brightest, l);
    }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  // The ratio runs from 1 to 21 and does not depend on which of the two is lighter. With a darkest
  // value of 0.1, the brightest must reach 4.5 * 0.15 - 0.05 = 0.625.
  EXPECT_GE((brightest + 0.05) / (darkest + 0.05), 4.5) << "cross " << brightest << ", disc " << darkest;
}

}  // namespace
