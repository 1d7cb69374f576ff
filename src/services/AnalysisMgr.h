/*
 * Gives screens two analytics channels behind static calls and holds the names they report. A
 * caller picks a constant, or builds a name of its own, and hands it to one of the three
 * reporters, which sends it at once: nothing is queued or batched here. The shared instance
 * matters only for the charge ids and the do-nothing lifecycle calls. The names are plain string
 * views over literals, so they can be passed around freely without copying or ownership.
 */
#pragma once
// The one place screens report analytics events. The first channel (game analytics) gets
// button events prefixed "ButtonClicked:" through OnUIEvent and other names unchanged
// through OnUIEventNew; the second channel (firebase) gets OnUIFBEvent names as they are.
// A failure to send is logged and never reaches the game flow.
#include <string>
#include <string_view>

// The two charge ids are the only data an instance holds. The reporters touch neither of them, so
// events can go out before anyone has called Inst().
class AnalysisMgr {
 public:
  // Made on first use.
  static AnalysisMgr& Inst();

  // They keep no state, so both AnalysisMgr::OnUIEvent(x) and Inst().OnUIEvent(x) read well.
  static void OnUIEvent(std::string_view pButtonName);
  // Pass the complete name, category included, since nothing is put in front of it here. Sending
  // the same constant through OnUIEvent instead reports it under a different name.
  static void OnUIEventNew(std::string_view pButtonName);
  // Firebase event names allow letters, digits and underscores but no colons, so the
  // colon-separated constants below do not suit this channel. The revive video, for example,
  // reports "Video_Re_Planet" here.
  static void OnUIFBEvent(std::string_view pButtonName);

  // Ends a charge by emptying both ids below. The item passed in is ignored, so the ids are
  // cleared whichever item was charged.
  void OnAnalysisSDKChargeSucess(std::string_view pItemID);
  // The analytics services start themselves in the plug-in; these stay for callers.
  void Init() {}
  // Does nothing, like its neighbours, so a call to it needs no particular order relative to the
  // reporters.
  void SetAccount() {}
  void Stop() {}
  void OnAnalysisSDKRoundStart() {}
  void OnAnalysisSDKRoundFinished() {}
  // The result is an empty string on every call, so it cannot tell one device from another or
  // serve as a key.
  std::string DeviceID() const { return {}; }

  // The item and order of the charge under way. OnAnalysisSDKChargeSucess clears them together, so
  // set them together too, or one charge's item may be paired with another's order.
  std::string mChargeRequestItemID;
  std::string mChargeRequestOrderID;

  // The event vocabulary. Names with "Planet" are the main game, "Brick" the snake game,
  // "Knife" the knife game; embedded numbers carry a fixed offset so they keep their width.
  static constexpr std::string_view EVENT_UI_HOME_FACEBOOK = "UI:Home_FaceBook";
  // Home screen buttons. The text in quotes is what the service receives, so editing it starts a
  // separate event there, while renaming the constant changes nothing in the reports.
  static constexpr std::string_view EVENT_UI_HOME_NOADS = "UI:Home_NoAds";
  static constexpr std::string_view EVENT_UI_HOME_SETTINGS = "UI:Home_Settings";
  static constexpr std::string_view EVENT_UI_HOME_RANK = "UI:Home_Rank";
  static constexpr std::string_view EVENT_UI_HOME_RATE = "UI:Home_Rate";
  // The value has a small "m" here but "MoreGames" on the end screen, so a search of the reports
  // by text has to allow for both.
  static constexpr std::string_view EVENT_UI_HOME_MOREGAMES = "UI:Home_moregames";
  static constexpr std::string_view EVENT_UI_HOME_SHOP = "UI:Home_Shop";
  static constexpr std::string_view EVENT_UI_HOME_LIKE = "UI:Home_Like";
  static constexpr std::string_view EVENT_UI_HOME_HELP = "UI:Home_Help";
  static constexpr std::string_view EVENT_UI_HOME_START = "UI:Home_Start";
  static constexpr std::string_view EVENT_UI_HOME_PANEL = "UI:Home_Panel";
  static constexpr std::string_view EVENT_UI_HOME_SHARE = "UI:Home_Share";
  static constexpr std::string_view EVENT_UI_HOME_LEVEL = "UI:Home_LevelStart";
  static constexpr std::string_view EVENT_UI_HOME_LONGLEVEL = "UI:Home_LongLevelStart";
  static constexpr std::string_view EVENT_UI_HOME_ENDLESS = "UI:Home_EndlessLevelStart";
  static constexpr std::string_view EVENT_UI_HOME_ESCAPE = "UI:Home_Escape";
  // Leaving with the escape key or button has its own name on each screen: this one during play,
  // others for home, end, settings and pause.
  static constexpr std::string_view EVENT_UI_PLAYING_PAUSE = "UI:Playing_Pause";
  static constexpr std::string_view EVENT_UI_PLAYING_ESCAPE = "UI:Playing_Escape";
  static constexpr std::string_view EVENT_UI_END_SHARE = "UI:End_Share";
  static constexpr std::string_view EVENT_UI_END_GRADE = "UI:End_Grade";
  static constexpr std::string_view EVENT_UI_END_MOREGAMES = "UI:End_MoreGames";
  static constexpr std::string_view EVENT_UI_END_OURGAMES = "UI:End_OurGames";
  static constexpr std::string_view EVENT_UI_END_HOME = "UI:End_Home";
  static constexpr std::string_view EVENT_UI_END_ESCAPE = "UI:End_Escape";
  static constexpr std::string_view EVENT_UI_END_REPLAY = "UI:End_Replay";
  // Settings screen buttons. The Facebook one differs from the home screen's "UI:Home_FaceBook" in
  // the case of its "b" as well as in its screen.
  static constexpr std::string_view EVENT_UI_SETTINGS_EMAIL = "UI:Settings_Email";
  static constexpr std::string_view EVENT_UI_SETTINGS_FACEBOOK = "UI:Settings_Facebook";
  static constexpr std::string_view EVENT_UI_SETTINGS_TWITTER = "UI:Settings_Twitter";
  static constexpr std::string_view EVENT_UI_SETTINGS_INSTAGRAM = "UI:Settings_Instagram";
  static constexpr std::string_view EVENT_UI_SETTINGS_RESTORE = "UI:Settings_Restore";
  static constexpr std::string_view EVENT_UI_SETTINGS_SOUND = "UI:Settings_Sound";
  static constexpr std::string_view EVENT_UI_SETTINGS_ESCAPE = "UI:Settings_Escape";
  static constexpr std::string_view EVENT_UI_SETTINGS_BACK = "UI:Setting_Back";  // no s, as it always was
  static constexpr std::string_view EVENT_UI_PAUSE_CONTINUE = "UI:Pause_Continue";
  static constexpr std::string_view EVENT_UI_PAUSE_HOME = "UI:Pause_Home";
  static constexpr std::string_view EVENT_UI_PAUSE_REPLAY = "UI:Pause_Replay";
  static constexpr std::string_view EVENT_UI_PAUSE_SOUND = "UI:Pause_Sound";
  static constexpr std::string_view EVENT_UI_PAUSE_ESCAPE = "UI:Pause_Escape";
  // From here to the score ranks, names start with their own category instead of "UI". Sent
  // through OnUIEventNew they keep it as the first level; OnUIEvent would push it down to the
  // second, under "ButtonClicked".
  static constexpr std::string_view EVENT_PURCHASE_NOADS = "Purchase:NoAds";
  static constexpr std::string_view GETSCORE_LEVELMODE = "GetScore:LevelMode";
  static constexpr std::string_view GETSCORE_LONGLEVELMODE = "GetScore:LongLevelMode";
  static constexpr std::string_view GETSCORE_ENDLESSMODE = "GetScore:EndlessMode";
  static constexpr std::string_view UNLOCKMODE_LONGMODE = "UnlockMode:LongMode";
  static constexpr std::string_view UNLOCKMODE_ENDLESSMODE = "UnlockMode:EndlessMode";
  static constexpr std::string_view EVENT_PLAYGAME_LEVEL = "PlayGame:LevelPlay";
  static constexpr std::string_view EVENT_PLAYGAME_LONGLEVEL = "PlayGame:LongLevelPlay";
  // Spelled "EndLessPlay", unlike the "EndlessMode" of the other endless names; compare by
  // constant, not by retyped text.
  static constexpr std::string_view EVENT_PLAYGAME_ENDLESS = "PlayGame:EndLessPlay";
  // These three end in MODS as constants but in "Mode" as values.
  static constexpr std::string_view EVENT_SCORERANK_LEVELMODS = "ScoreRank:LevelMode";
  static constexpr std::string_view EVENT_SCORERANK_LONGLEVELMODS = "ScoreRank:LongLevelMode";
  static constexpr std::string_view EVENT_SCORERANK_ENDLESSMODS = "ScoreRank:EndlessMode";
  static constexpr std::string_view EVENT_UI_PURCHASE_CANCEL = "UI:Purchase_Cancel";
  static constexpr std::string_view EVENT_UI_PURCHASE_SELECT = "UI:Purchase_SELECT";
  static constexpr std::string_view EVENT_UI_PURCHASE_FACEBOOK = "UI:Purchase_Facebook";
  static constexpr std::string_view EVENT_UI_PURCHASE_TWITTER = "UI:Purchase_Twitter";
  static constexpr std::string_view EVENT_UI_PURCHASE_BUY = "UI:Purchase_Buy";
  static constexpr std::string_view EVENT_UI_LOTTERY_CONFIRM = "UI:Lottery_Confirm";
  static constexpr std::string_view EVENT_UI_LOTTERY_CANCEL = "UI:Lottery_Cancel";
  static constexpr std::string_view EVENT_UI_LOTTERY_SHARE = "UI:Lottery_Share";
  // OnUIEvent puts this and SEPERATOR_ENVENT_KEYS in front of every name it sends, so changing
  // either renames all of those events at once.
  static constexpr std::string_view EVENT_ID_UI = "ButtonClicked";
  static constexpr std::string_view EVENT_ID_UNLOCK_ITEM = "UnlockItem";
  static constexpr std::string_view EVENT_KEY_BUTTON = "Name";
  static constexpr std::string_view EVENT_KEY_ITEM_NAME = "ItemName";
  static constexpr std::string_view EVENT_KEY_ITEM_TYPE = "UnlockType";
  // Three different strings speak of NoAds: "Charge_NoAds" here, "Purchase:NoAds" above and plain
  // "NoAds" below. They are not interchangeable.
  static constexpr std::string_view EVENT_ID_CHARGE_ADS = "Charge_NoAds";
  static constexpr std::string_view EVENT_ID_CHARGE_ITEM_FIREBALL = "Charge_FireBall";
  static constexpr std::string_view EVENT_ID_ROUND = "Round";
  static constexpr std::string_view EVENT_KEY_ROUND_DURATION = "Round_Duration";
  static constexpr std::string_view EVENT_KEY_ROUND_SCORE = "Round_Score";
  static constexpr std::string_view EVENT_KEY_ROUND_ITEM = "Round_Item";
  static constexpr std::string_view EVENT_ID_ROUND_SCORE_REGION = "RoundScoreByID";
  // Easily confused with EVENT_KEY_ITEM_NAME, whose value is "ItemName"; the type keys differ in
  // the same way.
  static constexpr std::string_view EVENT_KEY_ITEM_UNLOCK_NAME = "UnlockItem_Name";
  static constexpr std::string_view EVENT_KEY_ITEM_UNLOCK_TYPE = "UnlockItem_Type";
  static constexpr std::string_view PURCHASE_TYPE_ADS = "NoAds";
  static constexpr std::string_view PURCHASE_TYPE_ITEM = "Item";
  static constexpr std::string_view MISSION_ID = "VaskPellRound";
  static constexpr std::string_view SEPERATOR_ENVENT_KEYS = ":";

 private:
  // Private, so that code outside the class gets its instance from Inst().
  AnalysisMgr() = default;
};
