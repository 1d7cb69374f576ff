#pragma once
// What every screen's share and rate buttons hand the plug-in: the share text with a score
// in it, the share picture, and the store ids (the shop's, or the product settings' when no
// shop is there).
#include <string>

namespace Quorbit {

// The localized share text with every "**" replaced by `score`.
std::string ShareText(int score);
std::string StorePackageId();
std::string StoreAppId();
// Opens the share sheet with ShareText(score), the share picture and the store ids.
void ShareApp(int score);

}  // namespace Quorbit
