/*
 * Runs the consent panel from the shop's callback to its buttons, with the real panel source
 * packed into the test's own assets folder. ShowPanel hands the shop a consent message and steps
 * frames until the panel has been cloned under the canvas. The tests then press its buttons and
 * check the plug-in calls, the saved record, the ad permission and the launched browser commands.
 * The assets path and the URL launcher are process-wide, so the fixture replaces them and puts the
 * old ones back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/ConfigHelper.h"
#include "platform/assets/BundleFormat.h"
#include "platform/bridge/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "ServicesFixture.h"
#include "ui/PanelController.h"

using namespace services_test;
using platform::JavaArgs;
using TolvaneGame::Tools::Shop::Shop;

namespace {

const std::filesystem::path kSourceAssets = std::filesystem::path(VEXO_TEST_FIXTURE_DIR).parent_path().parent_path() / "assets";

class RecordingLauncher : public platform::UrlLauncher {
 public:
  // Keeps only a reference, so the vector must outlive the launcher; the fixture swaps the
  // launcher out in its destructor body, before its members are destroyed.
  explicit RecordingLauncher(std::vector<std::vector<std::string>>& launched) : launched_(launched) {}
  bool Launch(const std::vector<std::string>& argv, std::string*) override {
    launched_.push_back(argv);
    return true;
  }

 private:
  std::vector<std::vector<std::string>>& launched_;
};

// The home screen's canvas, and the consent panel's bundle packed from its source folder.
class PanelControllerTest : public ServicesFixture {
 protected:
  PanelControllerTest() {
    platform::RegisterUiComponents();
    // Registered by name so that the component can be created when the panel is cloned from its
    // bundle.
    platform::RegisterComponent<Quorbit::PanelController>("PanelController");
    std::string why;
    auto packed = platform::PackBundle(kSourceAssets / "Bundles" / "gdprpanel", &why);
    EXPECT_TRUE(packed) << why;
    std::filesystem::create_directories(dir / "assets" / "Data");
    std::ofstream(dir / "assets" / "Data" / "gdprpanel") << packed->dump();
    // Has to be read before the override that follows, since the destructor restores this value.
    previousAssets = platform::Files::AssetsPath();
    platform::Files::SetAssetsPath(dir / "assets");
    previousLauncher = platform::UrlOpener::SetLauncher(std::make_unique<RecordingLauncher>(launched));
    canvas = engine->world().CreateObject("Canvas");
    engine->world().CreateObject("UI", &canvas->transform());
  }
  ~PanelControllerTest() override {
    platform::UrlOpener::SetLauncher(std::move(previousLauncher));
    platform::Files::SetAssetsPath(previousAssets);
  }

  // The shop is told consent is needed; the panel appears a tenth of a second later.
  platform::GameObject* ShowPanel() {
    Shop& shop = MakeShop();
    Frames(1);
    shop.delShowGDPRDialogCallBack("1,https://p.example,https://v.example");
    Frames(1);
    engine->world().CreateObject("Later", &canvas->transform());  // a screen opened meanwhile
    // With the frame stepped before it, this makes eight frames since the callback, enough to get
    // past the delay.
    Frames(7);
    // A null result means that no panel came up, which is the expected outcome once acceptance is
    // on record.
    return canvas->transform().Find("gdprpanel(Clone)") ? canvas->transform().Find("gdprpanel(Clone)")->gameObject()
                                                        : nullptr;
  }
  // The path is relative to the panel and must name a child that carries a Button.
  platform::Button& ButtonOf(platform::GameObject& panel, std::string_view path) {
    return *panel.transform().Find(path)->gameObject()->GetComponent<platform::Button>();
  }

  std::filesystem::path previousAssets;
  std::unique_ptr<platform::UrlLauncher> previousLauncher;
  std::vector<std::vector<std::string>> launched;
  platform::GameObject* canvas = nullptr;
};

TEST_F(PanelControllerTest, ThePanelComesOnTopOfTheCanvasAndAcceptingIsRememberedForGood) {
  platform::GameObject* panel = ShowPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  // Last place among the siblings means drawn on top, even over Later, which was added while the
  // panel was still pending.
  EXPECT_EQ(panel->transform().GetSiblingIndex(), canvas->transform().childCount() - 1);
  EXPECT_FALSE(Shop::canShowAd);

  // Leaves out earlier calls, so the setGDPRResult and showBanner checks count only what accepting
  // causes.
  plugin.calls.clear();
  ButtonOf(*panel, "Dialog/Accept").onClick.Invoke();
  EXPECT_EQ(plugin.ArgsOf("setGDPRResult"), (std::vector<JavaArgs>{{1}}));
  EXPECT_TRUE(Quorbit::GameData::Inst().ShowedPanel);
  const auto saved = platform::Files::ReadAll(Quorbit::ConfigHelper::GetConfigFilePath()).value_or("");
  EXPECT_NE(saved.find("ShowedPanel=\"True\""), std::string::npos);
  // The panel's removal takes effect by the next frame, so the lookup comes after one.
  Frames(1);
  EXPECT_EQ(canvas->transform().Find("gdprpanel(Clone)"), nullptr);
  EXPECT_TRUE(Shop::canShowAd);
  EXPECT_EQ(plugin.ArgsOf("showBanner").size(), 1u);
}

TEST_F(PanelControllerTest, AfterAcceptingALaterStartAllowsAdsThoughThePlugInStillAsks) {
  Quorbit::GameData::Inst().ShowedPanel = true;
  Quorbit::ConfigHelper::SeveConfig();
  // Wipes the state in memory, so the flag can only come back from the file SeveConfig wrote.
  Quorbit::GameData::Inst().Reset();
  Quorbit::ConfigHelper::LoadConfig();  // the next start reads the record back
  ASSERT_TRUE(Quorbit::GameData::Inst().ShowedPanel);
  // ShowPanel sends the same request for consent as in the other tests; the remembered acceptance
  // alone keeps the panel away and allows ads.
  EXPECT_EQ(ShowPanel(), nullptr);
  EXPECT_TRUE(Shop::canShowAd);
  EXPECT_EQ(plugin.ArgsOf("showBanner").size(), 1u);
}

TEST_F(PanelControllerTest, TheLinksOpenTheTermsAndThePrivacyPagesInTheBrowser) {
  platform::GameObject* panel = ShowPanel();
  ASSERT_NE(panel, nullptr);
  ButtonOf(*panel, "Dialog/Links/Terms").onClick.Invoke();
  ButtonOf(*panel, "Dialog/Links/Privacy").onClick.Invoke();
  ASSERT_EQ(launched.size(), 2u);
  // The address is the last element of the command line, and it is a fixed page, not one of the
  // two passed to the shop's callback.
  EXPECT_EQ(launched[0].back(), "https://www.tolvane-games.com/terms-of-service.html");
  EXPECT_EQ(launched[1].back(), "https://www.tolvane-games.com/privacy-policy.html");
  // Opening the pages is not consent: the flag stays off and the panel stays up.
  EXPECT_FALSE(Quorbit::GameData::Inst().ShowedPanel);
  Frames(1);
  EXPECT_NE(canvas->transform().Find("gdprpanel(Clone)"), nullptr);
}

}  // namespace
