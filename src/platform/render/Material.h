#pragma once
// A material: named picture and number properties that change how a renderer draws.
// The engine's sprite drawing reads "_AlphaTex" (its alpha is multiplied into the main
// picture's alpha, stretched over the sprite) and "_Alpha" (a fade multiplied into the
// colour's alpha, 1 when absent).
//
// Material assets are JSON files under the assets folder, shared by every renderer that
// names them: {"textures": {"_AlphaTex": "Art/Gallery/mask.svg"}, "floats": {"_Alpha": 0.5}}.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Reflection.h"
#include "platform/render/Sprite.h"

namespace platform {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name(std::move(name)) {}
  // A copy with its own properties (what a renderer's material() makes).
  Material(const Material& other) : name(other.name), textures_(other.textures_), floats_(other.floats_) {}
  Material& operator=(const Material&) = delete;

  // An asset by file name ("Materials/Fade.json"), cached; nullptr (logged) when unreadable.
  static std::shared_ptr<Material> Load(std::string_view assetName);
  // From the JSON form above.
  static std::shared_ptr<Material> FromJson(const Json& data, std::string name);
  Json ToJson() const;

  std::string name;

  bool HasProperty(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
  float GetFloat(std::string_view property, float fallback = 0) const;
  void SetTexture(std::string_view property, std::shared_ptr<Sprite> picture);
  void SetTexture(std::string_view property, std::shared_ptr<Texture> picture);
  std::shared_ptr<Sprite> GetTexture(std::string_view property) const;

  // `image` with the alpha mask applied. The few pictures last drawn are kept for every
  // material, so renderers cutting the same picture with the same mask share one. Made on a
  // worker thread when the sprites do not wait for sharp pictures (a window): meanwhile the
  // last masked picture of the same image is drawn, or the image itself.
  //
  // Where the device cuts (a window's GPU, see SetCutsOnDevice) the cut is a picture the
  // device draws from the image and the mask's own small raster, or the mask's triangles
  // when it is one polygon (Sprite::Outline), ready at once; its pixels are made on the CPU
  // only when read.
  SpriteImage Masked(const SpriteImage& image) const;
  // Whether cuts are left to the drawing device. Off by default (headless: cut on the CPU).
  static void SetCutsOnDevice(bool onDevice);
  static bool cutsOnDevice();
  // Has `mask` rasterised at the size the device cuts with for pictures `cutWidth` pixels
  // wide (a fraction of it: masks are smooth), to be uploaded with the scene's pictures, or
  // its triangles read when it is one polygon. Nothing where the CPU cuts.
  static void PrepareMask(const Sprite& mask, float cutWidth);
  float alpha() const { return GetFloat("_Alpha", 1); }
  // The asset this came from ("" for inline and instanced materials).
  const std::string& assetName() const { return assetName_; }

 private:
  std::string assetName_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
};

// In data: an asset file name (shared) or an inline object (owned by the renderer).
template <>
struct Codec<std::shared_ptr<Material>> {
  static Json Write(const std::shared_ptr<Material>& v, RefWriter&);
  static void Read(std::shared_ptr<Material>& v, const Json& j, RefReader&);
};

}  // namespace platform
