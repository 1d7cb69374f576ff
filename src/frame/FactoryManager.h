#pragma once
#include "frame/IAssetFactory.h"

namespace Quorbit {

// Hands out the asset factory, made on first use.
class FactoryManager {
 public:
  static IAssetFactory& assetFactory();
};

}  // namespace Quorbit
