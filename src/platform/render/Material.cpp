#include "platform/render/Material.h"

#include <cmath>
#include <unordered_map>

#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
constexpr std::string_view kAlphaTex = "_AlphaTex";
// A few masked pictures per material cover its sizes on screen; more means a tween.
constexpr size_t kMaskedKept = 8;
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
    for (const auto& [property, value] : it->items()) m->SetFloat(property, value.get<float>());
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

  for (const auto& e : masked_)
    if (e.image == source.id() && e.mask == maskImage.texture->id() && e.uv == image.uv) return {e.result, {0, 0, 1, 1}};

  std::vector<Rgba> pixels(static_cast<size_t>(w) * h);
  const Rect& mu = maskImage.uv;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba p = source.GetPixel(x0 + x, y0 + y);
      const float u = mu.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * mu.width;
      const float v = mu.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * mu.height;
      p.a = static_cast<uint8_t>((p.a * maskImage.texture->Sample(u, v).a + 127) / 255);
      pixels[static_cast<size_t>(y) * w + x] = p;
    }
  if (masked_.size() >= kMaskedKept) masked_.erase(masked_.begin());
  masked_.push_back({source.id(), maskImage.texture->id(), image.uv,
                     Texture::FromPixels(w, h, std::move(pixels), source.name() + " masked")});
  return {masked_.back().result, {0, 0, 1, 1}};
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
