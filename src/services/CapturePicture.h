#pragma once
// The picture work both screenshot components and the SDK manager share: render cameras
// into a picture of a rectangle's size and write it as a PNG file, replacing any file there.
// Failures throw std::runtime_error: the caller decides whether a missing picture matters.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {
class Camera;
}

namespace Quorbit::CapturePicture {

// The picture's size is the rectangle's, truncated toward zero.
void CaptureToPng(const std::vector<const platform::Camera*>& cameras, platform::Rect rect,
                  const std::filesystem::path& imgPath);
// Opaque RGB, as a share sheet expects: the alpha channel is dropped.
void WritePng(const platform::Texture& picture, const std::filesystem::path& imgPath);

// A file's path in the app's data folder, kept until the folder changes (tests move it).
class DataFilePath {
 public:
  explicit DataFilePath(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& Get();

 private:
  std::string fileName_, path_;
  std::filesystem::path madeFor_;
};

}  // namespace Quorbit::CapturePicture
