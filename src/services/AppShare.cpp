/*
 * Fills the score into the localized share text and hands it to the plug-in with the picture path
 * and store ids. Each id is looked up anew on every call, so a shop that appears later takes over
 * from the product settings.
 */
#include "services/AppShare.h"

#include "data/Localization.h"
#include "frame/Consts.h"
#include "services/ProductSettings.h"
#include "services/ScreenShotUtil.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"

namespace Quorbit {

namespace {
using TolvaneGame::Tools::Shop::Shop;
namespace Settings = TolvaneGame::Tools::ProductSettings;
}  // namespace

std::string ShareText(int score) {
  std::string text = Localization::GetText(Consts::LocalizationKeys::KEY_SHARE_START_CONTENT);
  const std::string digits = std::to_string(score);
  // The search resumes behind the digits just inserted, so it ends even when a text holds several
  // marks. With score 120 and a mark at 10, the next search starts at 13.
  for (size_t at = text.find("**"); at != std::string::npos; at = text.find("**", at + digits.size()))
    text.replace(at, 2, digits);
  return text;
}

std::string StorePackageId() { return Shop::Inst() ? Shop::Inst()->AppName() : std::string(Settings::StorePackageId); }
std::string StoreAppId() { return Shop::Inst() ? Shop::Inst()->AppID() : std::string(Settings::StoreAppId_Android); }

void ShareApp(int score) {
  // Must stay ahead of shareApp, which gets the picture only as a path.
  ScreenShotUtil::WaitForCopies();
  TolvaneGame::Tools::IAP::TolvaneIAPSDK::shareApp(ShareText(score), ScreenShotUtil::GetPicturePath() + ".png",
                                                   StorePackageId(), StoreAppId());
}

}  // namespace Quorbit
