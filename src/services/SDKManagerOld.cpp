#include "services/SDKManagerOld.h"

#include "services/ProductSettings.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::Shop;

void SDKManagerOld::TenjinEvent(std::string_view eventInfo) { TolvaneIAPSDK::tenjinEvent(eventInfo); }

void SDKManagerOld::ShowRate() {
  // Without the shop (a scene opened on its own) the product's own ids are the same values.
  Shop* shop = Shop::Inst();
  if (shop) TolvaneIAPSDK::showRateApp(shop->AppName(), shop->AppID());
  else TolvaneIAPSDK::showRateApp(TolvaneGame::Tools::ProductSettings::StorePackageId,
                                  TolvaneGame::Tools::ProductSettings::StoreAppId_Android);
}

void SDKManagerOld::RequestExternalStorage() { TolvaneIAPSDK::requestExternalStorage(); }
