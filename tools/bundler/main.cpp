// vexo_bundle SOURCE_FOLDER OUTPUT_FILE: packs one asset bundle for the build.
#include <iostream>

#include "platform/assets/BundleFormat.h"
#include "platform/files/Files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vexo_bundle SOURCE_FOLDER OUTPUT_FILE\n";
    return 2;
  }
  std::string error;
  auto bundle = platform::PackBundle(argv[1], &error);
  if (!bundle) {
    std::cerr << "vexo_bundle: " << error << '\n';
    return 1;
  }
  // Bundles are read by whoever runs the build's game, not only by whoever built it.
  if (!platform::Files::WriteAtomically(argv[2], bundle->dump(), &error, platform::Files::Access::Ordinary)) {
    std::cerr << "vexo_bundle: " << error << '\n';
    return 1;
  }
  return 0;
}
