#pragma once
// The pictures of the Quorbit screens, rasterised while the scene loads at the largest size
// their clips draw them: the playing screen, and the end, revive and pause screens that play
// opens later (measured on the asleep copies the scene made ahead).
namespace Quorbit {

class UIManager;

// The screens play opens later, in the order it first opens them.
inline constexpr const char* kScreensMadeAhead[] = {"ReviveUI", "EndUI", "PauseUI"};

// The screens shown now (the playing screen).
void PrepareShownScreenPictures(UIManager& panels);
// One screen made ahead (one of kScreensMadeAhead), unless it is shown already.
void PrepareScreenMadeAhead(UIManager& panels, const char* name);

}  // namespace Quorbit
