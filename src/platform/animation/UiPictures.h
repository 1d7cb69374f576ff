#pragma once
// A UI tree's pictures rasterised ahead, each at the largest size its animations draw it: its
// size as laid out now times the largest scale any clip gives it and the objects above it
// (and, for a skeleton's pictures, the largest scale its animations give their bones).
// A screen made while its scene loads then rasterises (and uploads) nothing as it pops in.
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class GameObject;
class Image;
class Sprite;

// The sprites code swaps into an image, to be prepared with it.
using SwappedSprites = std::function<std::vector<std::shared_ptr<Sprite>>(const Image&)>;

// Lays the tree out in its parent's rect (inactive objects too), has every UI image's and UI
// skeleton's sprite prepared on the workers, and every label's picture made and handed on
// to be uploaded.
void PrepareUiPictures(GameObject& root, const SwappedSprites& swapped = {});
// The same for the labels alone.
void PrepareUiLabels(GameObject& root);

}  // namespace platform
