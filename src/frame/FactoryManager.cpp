/*
 * Gives every caller the same LocalAssetFactory, typed as an IAssetFactory.
 */
#include "frame/FactoryManager.h"

#include "frame/LocalAssetFactory.h"

namespace Quorbit {

IAssetFactory& FactoryManager::assetFactory() {
  static LocalAssetFactory factory;
  return factory;
}

}  // namespace Quorbit
