#include "platform/render/Material.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/BackgroundWork.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
constexpr std::string_view kAlphaTex = "_AlphaTex";
// The picture shown and the one coming: a material's picture is rasterised once, so only a
// change of mask makes another.
constexpr size_t kMaskedKept = 2;

// The region of `source` with its alpha multiplied by `mask`'s (stretched over it).
std::shared_ptr<Texture> ApplyMask(const Texture& source, int x0, int y0, int w, int h, const Texture& mask,
                                   Rect mu) {
  std::vector<Rgba> pixels(static_cast<size_t>(w) * h);
  const bool sameGrid = mask.width() == w && mask.height() == h && mu == Rect{0, 0, 1, 1};
  for (int y = 0; y < h; ++y) {
    const float v = mu.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * mu.height;
    for (int x = 0; x < w; ++x) {
      Rgba p = source.GetPixel(x0 + x, y0 + y);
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
  textures_[std::string(property)] = std::move(picture);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> picture) {
  SetTexture(property, Sprite::Create(std::move(picture)));
}

std::shared_ptr<Sprite> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

SpriteImage Material::Masked(const SpriteImage& image) const {
  const std::shared_ptr<Sprite> mask = GetTexture(kAlphaTex);
  if (!mask || !image.texture) return image;
  const Texture& source = *image.texture;
  const int x0 = static_cast<int>(std::lround(image.uv.x * source.width()));
  const int y0 = static_cast<int>(std::lround(image.uv.y * source.height()));
  const int w = std::max(1, static_cast<int>(std::lround(image.uv.width * source.width())));
  const int h = std::max(1, static_cast<int>(std::lround(image.uv.height * source.height())));
  const SpriteImage maskImage = mask->ImageFor(static_cast<float>(w), static_cast<float>(h));
  if (!maskImage.texture) return image;

  for (auto& e : masked_) {
    if (e.image != source.id() || e.mask != maskImage.texture->id() || !(e.uv == image.uv)) continue;
    if (!e.result && e.pending.valid() && (Sprite::waitsForSharp() || IsReady(e.pending))) e.result = e.pending.get();
    if (e.result) return {e.result, {0, 0, 1, 1}};
    // Still on its way: the last masked picture of this image, else the image itself.
    for (auto it = masked_.rbegin(); it != masked_.rend(); ++it)
      if (it->image == source.id() && it->result) return {it->result, {0, 0, 1, 1}};
    return image;
  }
  if (masked_.size() >= kMaskedKept) masked_.erase(masked_.begin());
  MaskedEntry entry{source.id(), maskImage.texture->id(), image.uv, nullptr, {}};
  auto job = [sourceTexture = image.texture, maskTexture = maskImage.texture, mu = maskImage.uv, x0, y0, w, h] {
    return ApplyMask(*sourceTexture, x0, y0, w, h, *maskTexture, mu);
  };
  if (Sprite::waitsForSharp()) {
    entry.result = job();
    masked_.push_back(std::move(entry));
    return {masked_.back().result, {0, 0, 1, 1}};
  }
  entry.pending = BackgroundWork::Run(std::move(job)).share();
  masked_.push_back(std::move(entry));
  for (auto it = masked_.rbegin(); it != masked_.rend(); ++it)
    if (it->image == source.id() && it->result) return {it->result, {0, 0, 1, 1}};
  return image;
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
