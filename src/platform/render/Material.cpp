#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <vector>
#include <unordered_map>

#include "platform/core/BackgroundWork.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
constexpr std::string_view kAlphaTex = "_AlphaTex";
// Two planets in view, each drawn whole or split in two halves, and the one coming.
constexpr size_t kMaskedKept = 6;
// A device cuts with a mask rasterised at this fraction of the cut's width (and no wider
// than this) and stretched smoothly over it: masks are flat shapes whose edges the crack
// art covers, and a full-size one for every planet size would hold more than the planets.
constexpr float kDeviceMaskScale = 0.25f;
constexpr float kDeviceMaskWidth = 256;

// The width a device's mask is rasterised at for a cut `cutWidth` wide.
float DeviceMaskWidth(float cutWidth) { return std::min(cutWidth * kDeviceMaskScale, kDeviceMaskWidth); }

bool gCutsOnDevice = false;

struct MaskedEntry {
  uint64_t image = 0;
  const void* mask = nullptr;  // the mask's texture, or its sprite when the job rasterises it
  Rect uv;
  // A picture no longer alive cannot be asked for again: its entry goes (so no address is
  // mistaken for a later one's).
  std::weak_ptr<const Texture> imageAlive;
  std::weak_ptr<const void> maskAlive;
  std::shared_ptr<Texture> result;
  std::shared_future<std::shared_ptr<Texture>> pending;
};

// Most recently drawn last.
std::vector<MaskedEntry>& MaskedKept() {
  static std::vector<MaskedEntry> kept;
  return kept;
}

// The region of `source` with its alpha multiplied by `mask`'s (stretched over it).
std::shared_ptr<Texture> ApplyMask(const Texture& source, int x0, int y0, int w, int h, const Texture& mask,
                                   Rect mu) {
  std::vector<Rgba> pixels(static_cast<size_t>(w) * h);
  // Held for the cut: in a window the source's CPU copy may be dropped meanwhile.
  const std::shared_ptr<const std::vector<Rgba>> from = source.SharedPixels();
  const auto at = [&](int x, int y) {
    return (*from)[static_cast<size_t>(std::clamp(y, 0, source.height() - 1)) * source.width() +
                   std::clamp(x, 0, source.width() - 1)];
  };
  const bool sameGrid = mask.width() == w && mask.height() == h && mu == Rect{0, 0, 1, 1};
  for (int y = 0; y < h; ++y) {
    const float v = mu.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * mu.height;
    for (int x = 0; x < w; ++x) {
      Rgba p = at(x0 + x, y0 + y);
      if (p.a != 0) {
        const uint8_t m = sameGrid ? mask.pixels()[static_cast<size_t>(y) * w + x].a
                                   : mask.Sample(mu.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * mu.width, v).a;
        p.a = static_cast<uint8_t>((p.a * m + 127) / 255);
      }
      pixels[static_cast<size_t>(y) * w + x] = p;
    }
  }
  return Texture::FromPixels(w, h, std::move(pixels), source.name() + " masked");
}

// The pixels of the picture `job` makes, as a picture's remake.
Texture::Remake PixelsOf(std::function<std::shared_ptr<Texture>()> job) {
  return [job = std::move(job)] {
    const std::shared_ptr<Texture> made = job();
    return made ? *made->SharedPixels() : std::vector<Rgba>{};
  };
}
}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view assetName) {
  static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
  const std::string key(assetName);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto text = Files::ReadAll(Files::AssetsPath() / key);
  if (!text) {
    Log::Error("cannot read material " + key);
    return nullptr;
  }
  Json data = Json::parse(*text, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    Log::Error("material " + key + " is not a JSON object");
    return nullptr;
  }
  auto m = FromJson(data, std::filesystem::path(key).stem().string());
  m->assetName_ = key;
  cache[key] = m;
  return m;
}

std::shared_ptr<Material> Material::FromJson(const Json& data, std::string name) {
  auto m = std::make_shared<Material>(data.value("name", name));
  if (auto it = data.find("textures"); it != data.end() && it->is_object())
    for (const auto& [property, file] : it->items()) m->SetTexture(property, Sprite::Load(file.get<std::string>()));
  if (auto it = data.find("floats"); it != data.end() && it->is_object())
    for (const auto& [property, value] : it->items()) m->SetFloat(property, NumberAs<float>(value));
  return m;
}

Json Material::ToJson() const {
  Json out = Json::object();
  out["name"] = name;
  Json textures = Json::object(), floats = Json::object();
  for (const auto& [property, sprite] : textures_) textures[property] = sprite ? Json(sprite->name()) : Json(nullptr);
  for (const auto& [property, value] : floats_) floats[property] = value;
  out["textures"] = std::move(textures);
  out["floats"] = std::move(floats);
  return out;
}

bool Material::HasProperty(std::string_view property) const {
  return textures_.contains(property) || floats_.contains(property);
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Sprite> picture) {
  if (picture && property == kAlphaTex) picture->UseAsMask();
  textures_[std::string(property)] = std::move(picture);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> picture) {
  SetTexture(property, Sprite::Create(std::move(picture)));
}

std::shared_ptr<Sprite> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetCutsOnDevice(bool onDevice) { gCutsOnDevice = onDevice; }
bool Material::cutsOnDevice() { return gCutsOnDevice; }

void Material::PrepareMask(const Sprite& mask, float cutWidth) {
  mask.UseAsMask();
  // A polygon's triangles need no raster; they are read on a worker, well before the first cut.
  if (gCutsOnDevice) mask.PrepareOutline(DeviceMaskWidth(cutWidth));
}

SpriteImage Material::Masked(const SpriteImage& image) const {
  const std::shared_ptr<Sprite> mask = GetTexture(kAlphaTex);
  if (!mask || !image.texture) return image;
  const Texture& source = *image.texture;
  const int x0 = static_cast<int>(std::lround(image.uv.x * source.width()));
  const int y0 = static_cast<int>(std::lround(image.uv.y * source.height()));
  const int w = std::max(1, static_cast<int>(std::lround(image.uv.width * source.width())));
  const int h = std::max(1, static_cast<int>(std::lround(image.uv.height * source.height())));
  // A window cuts with an SVG mask rasterised inside the job at the picture's size and
  // dropped after: no frame waits for nanosvg, and no mask raster is kept. Headless cuts
  // with the mask's own raster, as drawn; a device cutting, with its small raster made when
  // the scene loaded.
  const bool maskOnWorker = !gCutsOnDevice && !Sprite::waitsForSharp() && mask->isVector();
  // A device cuts by a mask that is one polygon by drawing its triangles: no mask raster.
  const std::shared_ptr<const std::vector<Vec2>> shape = gCutsOnDevice ? mask->Outline() : nullptr;
  const bool rasterOnWorker = maskOnWorker || shape;
  SpriteImage maskImage;
  if (!rasterOnWorker) {
    const float scale = gCutsOnDevice && mask->isVector() ? DeviceMaskWidth(static_cast<float>(w)) / static_cast<float>(w) : 1.0f;
    maskImage = mask->ImageFor(static_cast<float>(w) * scale, static_cast<float>(h) * scale);
    if (!maskImage.texture) return image;
  }
  const std::shared_ptr<const void> maskKey =
      rasterOnWorker ? std::shared_ptr<const void>(mask) : std::shared_ptr<const void>(maskImage.texture);

  std::vector<MaskedEntry>& kept = MaskedKept();
  std::erase_if(kept, [](const MaskedEntry& e) { return e.imageAlive.expired() || e.maskAlive.expired(); });
  const auto lastOfImage = [&]() -> SpriteImage {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
      if (it->image == source.id() && it->result) return {it->result, {0, 0, 1, 1}};
    return image;
  };
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->image != source.id() || it->mask != maskKey.get() || !(it->uv == image.uv)) continue;
    if (!it->result && it->pending.valid() && (Sprite::waitsForSharp() || IsReady(it->pending)))
      it->result = it->pending.get();
    std::rotate(it, it + 1, kept.end());  // drawn now: the last to go
    if (kept.back().result) return {kept.back().result, {0, 0, 1, 1}};
    return lastOfImage();  // still on its way
  }
  if (kept.size() >= kMaskedKept) kept.erase(kept.begin());
  MaskedEntry entry{source.id(), maskKey.get(), image.uv, image.texture, maskKey, nullptr, {}};
  std::function<std::shared_ptr<Texture>()> job;
  if (rasterOnWorker) {
    job = [sourceTexture = image.texture, mask, x0, y0, w, h]() -> std::shared_ptr<Texture> {
      const std::shared_ptr<Texture> cut = mask->RasterAt(w, h);
      return cut ? ApplyMask(*sourceTexture, x0, y0, w, h, *cut, {0, 0, 1, 1}) : nullptr;
    };
  } else {
    job = [sourceTexture = image.texture, maskTexture = maskImage.texture, mu = maskImage.uv, x0, y0, w, h] {
      return ApplyMask(*sourceTexture, x0, y0, w, h, *maskTexture, mu);
    };
  }
  if (gCutsOnDevice) {  // the device draws it; the CPU makes it only when read
    const Texture::MaskedCut cut{image.texture, x0, y0, maskImage.texture, maskImage.uv, shape};
    entry.result = Texture::Cut(w, h, cut, PixelsOf(job), source.name() + " masked");
    kept.push_back(std::move(entry));
    return {kept.back().result, {0, 0, 1, 1}};
  }
  // The cut is made again from its source and mask when its dropped CPU copy is read.
  job = [job = std::move(job)]() -> std::shared_ptr<Texture> {
    std::shared_ptr<Texture> cut = job();
    if (cut) cut->SetRemake(PixelsOf(job));
    return cut;
  };
  if (Sprite::waitsForSharp()) {
    entry.result = job();
    kept.push_back(std::move(entry));
    return {kept.back().result, {0, 0, 1, 1}};
  }
  entry.pending = BackgroundWork::Run(std::move(job)).share();
  const SpriteImage meanwhile = lastOfImage();
  kept.push_back(std::move(entry));
  return meanwhile;
}

Json Codec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v, RefWriter&) {
  if (!v) return nullptr;
  if (!v->assetName().empty()) return v->assetName();
  return v->ToJson();
}

void Codec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& v, const Json& j, RefReader&) {
  if (j.is_null()) v = nullptr;
  else if (j.is_string()) v = Material::Load(j.get<std::string>());
  else v = Material::FromJson(j, "Material");
}

}  // namespace platform
