#pragma once
// Points the engine's assets and data folders at a test's own, and puts the previous ones
// back when the fixture says so: each fixture restores them at its own point of teardown.
#include <filesystem>

#include "platform/files/Files.h"

namespace test_support {

class FolderSwap {
 public:
  void Use(const std::filesystem::path& assets, const std::filesystem::path& data) {
    previousAssets_ = platform::Files::AssetsPath();
    previousData_ = platform::Files::PersistentDataPath();
    platform::Files::SetAssetsPath(assets);
    platform::Files::SetPersistentDataPath(data);
  }
  void Restore() const {
    platform::Files::SetAssetsPath(previousAssets_);
    platform::Files::SetPersistentDataPath(previousData_);
  }

 private:
  std::filesystem::path previousAssets_, previousData_;
};

}  // namespace test_support
