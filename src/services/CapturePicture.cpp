/*
 * Renders cameras to a texture, makes it opaque and writes it to disk by way of a temporary file.
 * CaptureToPng does the rendering and passes the result to WritePng, which also works alone on a
 * picture already at hand. DataFilePath is separate and only builds paths.
 */
#include "services/CapturePicture.h"

#include <stdexcept>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/render/CameraCapture.h"

namespace Quorbit::CapturePicture {

void CaptureToPng(const std::vector<const platform::Camera*>& cameras, platform::Rect rect,
                  const std::filesystem::path& imgPath) {
  // The whole list is checked before any rendering, so a null camera throws while the old file is
  // still untouched.
  for (const platform::Camera* camera : cameras)
    if (!camera) throw std::runtime_error("no camera to capture " + imgPath.string());
  std::string why;
  auto picture = platform::CaptureCameras(platform::Engine::Current().world(), cameras, static_cast<int>(rect.width),
                                          static_cast<int>(rect.height), &why);
  if (!picture) throw std::runtime_error("cannot capture " + imgPath.string() + ": " + why);
  WritePng(*picture, imgPath);
}

void WritePng(const platform::Texture& picture, const std::filesystem::path& imgPath) {
  // A copy, because the caller's picture is const and must keep its alpha.
  std::vector<platform::Rgba> opaque = picture.pixels();
  for (auto& pixel : opaque) pixel.a = 255;
  auto rgb = platform::Texture::FromPixels(picture.width(), picture.height(), std::move(opaque));
  // Beside the target first, so a failed write never leaves half a picture to share.
  const std::filesystem::path partial = imgPath.string() + ".partial";
  std::string why;
  if (!rgb->SavePng(partial.string(), &why)) throw std::runtime_error(why);
  std::error_code ec;
  // The partial file sits in the target's own folder, so the rename stays within one file system.
  std::filesystem::rename(partial, imgPath, ec);
  if (ec) {
    // This reuses ec and overwrites the rename's error, so the exception names only the path.
    std::filesystem::remove(partial, ec);
    throw std::runtime_error("cannot write " + imgPath.string());
  }
}

const std::string& DataFilePath::Get() {
  const auto& folder = platform::Files::PersistentDataPath();
  // The returned reference stays valid as long as this object, but its text changes if a later
  // call finds a new folder.
  if (path_.empty() || madeFor_ != folder) {
    madeFor_ = folder;
    path_ = (folder / fileName_).string();
  }
  return path_;
}

}  // namespace Quorbit::CapturePicture
