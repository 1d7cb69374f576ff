/*
 * Ties each attribute name of the config file to two closures, one turning the live value into
 * text and one decoding text back into it. Small factories pick the pair by kind of value: some
 * reach a GameData member through a member pointer, others go to the audio controller, the shop or
 * the item manager. The closures look their holder up when called, so the table can be built
 * before those objects exist. A save runs the writers in table order, while a load finds each
 * stored attribute by name and passes its text to the reader.
 */
#include "data/ConfigAttributes.h"

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "platform/log/Log.h"
#include "services/Shop.h"
#include "ui/ItemManager.h"

namespace Quorbit {

namespace {

using platform::DateTime;
using TolvaneGame::Tools::Shop::Shop;

// "True" reads back through StringToBool as true; "False" reads as false simply because it is not
// "True".
std::string FlagText(bool value) { return value ? "True" : "False"; }

// Text that does not convert is logged by StringToInt32 and sets the member to 0 instead of
// keeping its value. Negative numbers pass unchanged, which is what separates this from Counter.
ConfigAttribute Integer(const char* name, int GameData::*field) {
  return {name, [field] { return std::to_string(GameData::Inst().*field); },
          [field](std::string_view text) { GameData::Inst().*field = ConfigHelper::StringToInt32(text); }};
}

// A count of starts, games or planets: a negative one in the file is nonsense and starts at 0.
ConfigAttribute Counter(const char* name, int GameData::*field) {
  return {name, [field] { return std::to_string(GameData::Inst().*field); },
          [name, field](std::string_view text) {
            int value = ConfigHelper::StringToInt32(text);
            // Text that does not convert has already been logged and arrives here as 0, so it is
            // not reported twice. A stored "-3" does convert, so it is caught here, logged under
            // its attribute name and replaced by 0.
            if (value < 0) {
              platform::Log::Error("Conversion errors:Counter " + std::string(name) + " = " + std::to_string(value) +
                                   " is negative; it starts at 0.");
              value = 0;
            }
            GameData::Inst().*field = value;
          }};
}

// The value stays 64 bits wide in both directions: "3000000000" is kept here, while Integer would
// log it as out of range and store 0.
ConfigAttribute Seconds(const char* name, int64_t GameData::*field) {
  return {name, [field] { return std::to_string(GameData::Inst().*field); },
          [field](std::string_view text) { GameData::Inst().*field = ConfigHelper::StringToInt64(text); }};
}

ConfigAttribute Flag(const char* name, bool GameData::*field) {
  return {name, [field] { return FlagText(GameData::Inst().*field); },
          [field](std::string_view text) { GameData::Inst().*field = ConfigHelper::StringToBool(text); }};
}

// A date that does not read keeps the value it had, so one bad date costs nothing else.
ConfigAttribute Date(const char* name, DateTime GameData::*field) {
  // The written form stops at whole seconds, so a date read back has lost any fraction it had in
  // memory.
  return {name, [field] { return ConfigHelper::DateToString(GameData::Inst().*field); },
          [field](std::string_view text) {
            if (auto date = ConfigHelper::StringToDate(text)) {
              GameData::Inst().*field = *date;
            } else {
              platform::Log::Error("Conversion errors:String \"" + std::string(text) +
                                   "\" was not recognized as a valid DateTime.");
            }
          }};
}

// The sound and vibration switches live on the audio controller. Without one (never in the
// app, where it sits on the start object) the file gets its defaults.
ConfigAttribute AudioSwitch(const char* name, bool AudioController::*field) {
  return {name,
          [field] {
            auto* audio = AudioController::Inst();
            return FlagText(audio ? audio->*field : true);
          },
          [field](std::string_view text) {
            // Without a controller the stored switch is dropped, so the controller must exist
            // before the config is loaded.
            if (auto* audio = AudioController::Inst()) audio->*field = ConfigHelper::StringToBool(text);
          }};
}

// The shop keeps this value, so it must exist before a load for the stored text to reach it.
// Without one, writing gives "False" and reading does nothing.
ConfigAttribute NoAds() {
  return {"IsNoADS",
          [] {
            auto* shop = Shop::Inst();
            return FlagText(shop && shop->IsNoAds());
          },
          [](std::string_view text) {
            if (auto* shop = Shop::Inst()) shop->IsNoAds(ConfigHelper::StringToBool(text));
          }};
}

// The skin in use always starts at 0; the stored number is carried for old files only.
ConfigAttribute UseItemIndex() {
  return {"UseItemIndex", [] { return std::to_string(ItemManager::m_Instance().UseItemIndex); },
          [](std::string_view) { ItemManager::m_Instance().UseItemIndex = 0; }};
}

ConfigAttribute ActItemList() {
  // IntList2String gives nullopt for an empty list, and value_or turns that into an empty
  // attribute. String2IntList reads the empty text back as an empty list, so the round trip holds.
  return {"ActItemList", [] { return ConfigHelper::IntList2String(ItemManager::m_Instance().ActItemList).value_or(""); },
          [](std::string_view text) { ItemManager::m_Instance().ActItemList = ConfigHelper::String2IntList(text); }};
}

std::vector<ConfigAttribute> BuildTable() {
  using G = GameData;
  // The order here is the order of the attributes in the file, and a save matches values to names
  // by index. Loading goes by name, so moving an entry still reads old files, but renaming one
  // leaves its old value unread.
  return {
      Integer("Coin", &G::CoinCount),
      Integer("BestScore", &G::BestScore),
      Integer("LevelBestScore", &G::LevelBestScore),
      Integer("LongLevelBestScore", &G::LongLevelBestScore),
      Integer("BestScore_new", &G::BestScore_new),
      Integer("LastScore", &G::LastScore),
      AudioSwitch("Sound", &AudioController::mIsAudioOn),
      AudioSwitch("IsShakeOn", &AudioController::mIsShakeOn),
      Counter("GameCount", &G::GameCount),
      Flag("GradeOnClick", &G::RateOnClick),
      Flag("FacebookOnClick", &G::FacebookOnClick),
      NoAds(),
      UseItemIndex(),
      ActItemList(),
      Date("LastLoginTime", &G::LastLoginTime),
      Date("LastOpenAppTime", &G::LastOpenAppTime),
      Integer("LoginNumOfDay", &G::LoginNumOfDay),
      Flag("IsSetShake", &G::IsSetShake),
      Flag("TodayFirstShowAds", &G::TodayFirstShowAds),
      Flag("TodayFirstShouldAds", &G::TodayFirstShouldAds),
      Flag("TodayFirstOpenApp", &G::TodayFirstOpenApp),
      Flag("FirstOpenApp", &G::FirstOpenApp),
      Flag("FirstPlayGame", &G::FirstPlayGame),
      Flag("FirstEnd", &G::FirstEnd),
      Counter("QuorbitPlayingCount", &G::QuorbitPlayingCount),
      Counter("KnifePlayingCount", &G::KnifePlayingCount),
      Counter("OpenAppCount", &G::OpenAppCount),
      Flag("FirstHitKnife", &G::FirstHitKnife),
      Flag("KnifeFirstEnd", &G::KnifeFirstEnd),
      Counter("PlanetQuorbitCount", &G::PlanetQuorbitCount),
      Flag("AXEBtnClick", &G::AXEBtnClick),
      Flag("BRICKBtnClick", &G::BRICKBtnClick),
      Flag("Firstday_10Up", &G::Firstday_10Up),
      Counter("BrickPlayTimes", &G::BrickPlayTimes),
      Integer("BESTSCORE", &G::BESTSCORE),
      Integer("LASTSCORE", &G::LASTSCORE),
      Seconds("snakeUnlockStartTime", &G::snakeUnlockStartTime),
      Counter("SnakeUnlockedUIShowedTime", &G::SnakeUnlockedUIShowedTime),
      Integer("SnakeUnlockedState", &G::SnakeUnlockedState),
      Counter("lkjhgfdslkjhgfd", &G::lkjhgfdslkjhgfd),
      Integer("opiuytrpoiuy", &G::opiuytrpoiuy),
      Integer("qweqweqweqw", &G::qweqweqweqw),
      Integer("ewqewqewqqw", &G::ewqewqewqqw),
      Integer("qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2", &G::qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2),
      Integer("qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3", &G::qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3),
      Flag("ShowedPanel", &G::ShowedPanel),
  };
}

}  // namespace

const std::vector<ConfigAttribute>& ConfigAttributes() {
  // Built once, on the first call, and constant from then on. The background writer relies on
  // this: it looks names up by index for values that were taken earlier on another thread.
  static const std::vector<ConfigAttribute> table = BuildTable();
  return table;
}

}  // namespace Quorbit
