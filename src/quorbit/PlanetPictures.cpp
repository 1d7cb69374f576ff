#include "quorbit/PlanetPictures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "frame/FactoryManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "quorbit/CamearController.h"
#include "quorbit/Detritus.h"
#include "quorbit/GameMgr.h"
#include "quorbit/Planet.h"
#include "quorbit/PlanetController.h"
#include "quorbit/TearData.h"

namespace Quorbit {

namespace {

using platform::Transform;
using platform::Vec2;

// A hair over the computed size, so rounding in the projection never asks for a larger step.
constexpr float kMargin = 1.01f;
// The detail wobble's largest scale (Animation/QuorbitDetailWobble).
constexpr float kWobblePeak = 1.07f;

// How much larger than `root` `node` is drawn, on each axis.
Vec2 ScaleWithin(const Transform& node, const Transform& root) {
  const platform::Vec3 a = node.lossyScale(), b = root.lossyScale();
  return {b.x != 0 ? std::abs(a.x / b.x) : 0, b.y != 0 ? std::abs(a.y / b.y) : 0};
}

Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

std::shared_ptr<platform::Sprite> Shared(const platform::Ref<platform::Sprite>& sprite) {
  return std::shared_ptr<platform::Sprite>(sprite.Alive().lock(), sprite.Get());
}

class Measure {
 public:
  Measure(const PlanetController& planet, float pixelsPerUnit) : planet_(*planet.transform()) {
    // The planet's own scale is its half-size; what is above it stays.
    const float own = std::abs(planet_.localScale.x);
    worldPerHalfSize_ = own != 0 ? std::abs(planet_.lossyScale().x) / own : 0;
    pixelsPerUnit_ = pixelsPerUnit;
  }

  // Screen pixels per unit of the planet's own space, for a planet of half-size `half`.
  float PlanetPixels(float half) const { return worldPerHalfSize_ * half * pixelsPerUnit_; }

  // The raster width SpriteRenderer asks for when it draws `sprite` at `scale` (relative to
  // the planet) on a planet of half-size `half`.
  float Width(const platform::Sprite& sprite, Vec2 scale, float half) const {
    return WorldWidth(sprite, {scale.x * worldPerHalfSize_ * half, scale.y * worldPerHalfSize_ * half});
  }
  // The same for a sprite at world scale `scale`, at the planets' depth.
  float WorldWidth(const platform::Sprite& sprite, Vec2 scale) const {
    if (sprite.pixelsPerUnit <= 0) return 0;
    return sprite.rect().width * std::max(scale.x, scale.y) / sprite.pixelsPerUnit * pixelsPerUnit_ * kMargin;
  }

  // Every sprite of `piece` (a template's child), placed keeping its local scale under
  // `holder` of the planet.
  void AskPiece(PictureWidths& widths, const Transform& piece, const Transform& holder, float half) const {
    const Vec2 placed = ScaleWithin(holder, planet_) * Vec2{std::abs(piece.localScale.x), std::abs(piece.localScale.y)};
    for (const auto* renderer : piece.gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
      const auto sprite = Shared(renderer->sprite);
      if (sprite) widths.Ask(sprite, Width(*sprite, placed * ScaleWithin(*renderer->transform(), piece), half));
    }
  }

  const Transform& planet() const { return planet_; }

 private:
  const Transform& planet_;
  float worldPerHalfSize_ = 0;
  float pixelsPerUnit_ = 0;
};

}  // namespace

void PictureWidths::Ask(const std::shared_ptr<platform::Sprite>& sprite, float width) {
  if (!sprite) return;
  auto [at, added] = index_.try_emplace(sprite.get(), widths_.size());
  if (added) widths_.emplace_back(sprite, width);
  else widths_[at->second].second = std::max(widths_[at->second].second, width);
}

float PictureWidths::Of(const std::shared_ptr<platform::Sprite>& sprite) const {
  auto at = index_.find(sprite.get());
  return at == index_.end() ? 0 : widths_[at->second].second;
}

PictureWidths PlanetPictureWidths(GameMgr& game, const TearData& tears) {
  PictureWidths widths;
  const PlanetController* planet = game.m_PlanetOne.Get();
  const CamearController* rig = game.m_Camear.Get();
  const platform::Camera* camera = rig ? rig->m_RightCam.Get() : nullptr;
  if (!planet || !camera || !planet->m_RendererLeft || !planet->m_RightChild || !planet->m_LeftChild ||
      !planet->m_CuspChild)
    return widths;
  const Vec2 screen{float(platform::Screen::width()), float(platform::Screen::height())};
  const float depth = camera->WorldToViewSpace(planet->transform()->position()).z;
  const Measure measure(*planet, camera->PixelsPerUnit(depth, screen));
  const Transform& body = measure.planet();

  // Surfaces at every size they come in.
  std::set<int> sizes;
  const Vec2 surfaceScale = ScaleWithin(*planet->m_RendererLeft->transform(), body);
  for (int32_t type = 0; type < int32_t(game.m_PlantArray.size()); ++type) {
    const int size = game.m_PlantArray[size_t(type)].m_Size;
    std::shared_ptr<platform::Sprite> surface = game.SwitchTexture(type);
    if (!surface) continue;
    sizes.insert(size);
    widths.Ask(surface, measure.Width(*surface, surfaceScale, float(size) * 0.5f));
  }

  // Details keep the world scale of the planet's height they were made at when they move
  // onto the planet (PlanetController::AddDetail), the largest of the types they come on.
  std::map<int32_t, float> detailHeights;
  for (const Planet& type : game.m_PlantArray)
    if (type.m_HasDetail)
      detailHeights[type.m_DetailNum] = std::max(detailHeights[type.m_DetailNum], float(type.m_Size) * 0.5f);
  for (const auto& [number, height] : detailHeights) {
    auto prefab = FactoryManager::assetFactory().LoadQuorbitGameObject("Pre/Actor", "detail_" + std::to_string(number));
    platform::GameObject* made = prefab ? prefab->Instantiate() : nullptr;
    if (!made) continue;
    for (const auto* renderer : made->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
      const auto sprite = Shared(renderer->sprite);
      const Vec2 scale = ScaleWithin(*renderer->transform(), made->transform()) * Vec2{height, height};
      if (sprite) widths.Ask(sprite, measure.WorldWidth(*sprite, scale * Vec2{kWobblePeak, kWobblePeak}));
    }
    made->world().Destroy(made);
  }

  const float largest = sizes.empty() ? 0 : float(*sizes.rbegin()) * 0.5f;
  for (int size : sizes) {
    const float half = float(size) * 0.5f;
    for (const TearGroup& pattern : tears.PatternsFor(size)) {
      // The crack routine puts a segment's children 0, 1, 2 on the right half, the left half
      // and the planet itself.
      for (const auto& segment : pattern.m_Tear) {
        if (!segment) continue;
        const Transform& pieces = *segment->transform();
        const Transform* holders[] = {&planet->m_RightChild->transform(), &planet->m_LeftChild->transform(), &body};
        for (int i = 0; i < 3 && i < pieces.childCount(); ++i)
          measure.AskPiece(widths, *pieces.GetChild(i), *holders[i], half);
      }
    }
  }
  // Crack tips come on every planet: child 0 on the tip holder, child 1 on the planet.
  for (const auto& tip : tears.m_Cusp) {
    if (!tip) continue;
    const Transform& pieces = tip->transform();
    const Transform* holders[] = {&planet->m_CuspChild->transform(), &body};
    for (int i = 0; i < 2 && i < pieces.childCount(); ++i)
      measure.AskPiece(widths, *pieces.GetChild(i), *holders[i], largest);
  }
  // Debris grows with the planet it flies off: k = SizeFor(size) x 0.1 x its own m_Size on a
  // planet of half-size size / 2, largest for the largest planet.
  if (const auto* debris = planet->m_DetritusChild.Get()) {
    const Transform& holder = debris->transform();
    for (const auto* piece : debris->GetComponentsInChildren<Detritus>(true)) {
      for (int size : sizes) {
        const float half = float(size) * 0.5f, k = Detritus::SizeFor(float(size)) * 0.1f * piece->m_Size;
        const Vec2 scale = ScaleWithin(holder, body) * Vec2{k, k};
        for (const auto& picture : piece->m_textures)
          if (auto sprite = Shared(picture)) widths.Ask(sprite, measure.Width(*sprite, scale, half));
      }
    }
  }
  return widths;
}

void PreparePlanetPictures(GameMgr& game, const TearData& tears) {
  const PictureWidths widths = PlanetPictureWidths(game, tears);
  for (const auto& [sprite, width] : widths.all()) sprite->Prepare(width);
  // The masks that split planets load now, known as masks: each cuts the surfaces of its
  // planet size at their raster's size (where the device cuts, it gets a small raster of its
  // own now; otherwise it is never rasterised on its own, nor uploaded).
  std::map<int, float> cutWidths;  // by planet size
  float widest = 0;
  for (int32_t type = 0; type < int32_t(game.m_PlantArray.size()); ++type)
    if (const auto surface = game.SwitchTexture(type)) {
      float& width = cutWidths[game.m_PlantArray[size_t(type)].m_Size];
      width = std::max(width, float(surface->preparedWidth()));
      widest = std::max(widest, width);
    }
  if (game.StartAlpha) platform::Material::PrepareMask(*game.StartAlpha, widest);
  for (const PlanetController* planet : {game.m_PlanetOne.Get(), game.m_PlanetTwo.Get()})
    if (planet && planet->StartAlpha) platform::Material::PrepareMask(*planet->StartAlpha, widest);
  IAssetFactory& assets = FactoryManager::assetFactory();
  for (const auto& [size, width] : cutWidths)
    for (const TearGroup& pattern : tears.PatternsFor(size))
      for (const std::string* shade : {&pattern.m_ShadeLeft, &pattern.m_ShadeRight})
        if (auto mask = assets.LoadQuorbitTexture2D("Shade", *shade)) platform::Material::PrepareMask(*mask, width);
}

}  // namespace Quorbit
