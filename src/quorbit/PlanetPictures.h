#pragma once
// The planets' pictures rasterised while the Quorbit scene loads, each at the largest size
// play draws it: the surfaces at every size of the planet table, the details at the largest
// planet each comes on (their pictures are cut to what they draw, so this stays small), the
// crack pieces, tips and debris at the sizes of the planets they crack. The view is
// narrowest when the scene loads (the rig only ever widens it), so that is where pictures
// are largest. Play then rasterises and uploads none of them; the cuts of a surface by its
// masks are made as play needs them (Material::Masked).
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class Sprite;
}

namespace Quorbit {

class GameMgr;
class TearData;

// The largest raster width (screen pixels) each sprite is drawn at, in the order first asked:
// what the first planet shows comes first.
class PictureWidths {
 public:
  void Ask(const std::shared_ptr<platform::Sprite>& sprite, float width);
  float Of(const std::shared_ptr<platform::Sprite>& sprite) const;
  const std::vector<std::pair<std::shared_ptr<platform::Sprite>, float>>& all() const { return widths_; }

 private:
  std::vector<std::pair<std::shared_ptr<platform::Sprite>, float>> widths_;
  std::unordered_map<const platform::Sprite*, size_t> index_;
};

PictureWidths PlanetPictureWidths(GameMgr& game, const TearData& tears);
// Has each picture rasterised at its width on the worker threads.
void PreparePlanetPictures(GameMgr& game, const TearData& tears);

}  // namespace Quorbit
