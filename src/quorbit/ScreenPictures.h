#pragma once
// The pictures of the Quorbit screens, rasterised while the scene loads at the largest size
// their clips draw them: the playing screen, and the end, revive and pause screens that play
// opens later (measured on the asleep copies the scene made ahead).
namespace Quorbit {

class UIManager;

void PrepareScreenPictures(UIManager& panels);

}  // namespace Quorbit
