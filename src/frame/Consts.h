#pragma once
// Paths and names the app shares between its parts. Store and leaderboard ids are product
// settings and live with the services' settings.

namespace Quorbit::Consts {

inline constexpr const char* DATA_DIRECTORY = "Resources/Data";
inline constexpr const char* CONFIG_FILE = "Config.xml";
inline constexpr const char* SHARE_DIRECTORY = "Share/";

namespace LocalizationKeys {
inline constexpr const char* KEY_SHARE_START_CONTENT = "Text_Start_Share";
}

}  // namespace Quorbit::Consts
