#pragma once
// The product's settings: ad units, store and leaderboard ids, addresses. They are what the
// store listing and the ad networks gave us; change them here, nowhere else. Secret keys are
// never built in: they come from the environment of the build or device that holds them.
#include <string>
#include <string_view>

namespace TolvaneGame::Tools::ProductSettings {

// Ad units (the ad network's 32-digit lowercase hexadecimal ids).
inline constexpr std::string_view BannerAdUnit = "c938a3625fb4ebd01e915b50a00099a8";
inline constexpr std::string_view NativeAdUnit = "b9e31dbb67c5fcd3ae0f0aeaf8a7c671";
inline constexpr std::string_view InterstitialAdUnit = "69acd3c15972e50f12c248f796e4c818";
inline constexpr std::string_view RewardedVideoAdUnit = "19c6e94be0b1fd1039291c41de78242b";
// The iOS build's units; the Android store build does not use them.
inline constexpr std::string_view BannerAdUnit_Ios = "b74a3e055cf3244981cd318ca4ed98cc";
inline constexpr std::string_view InterstitialAdUnit_Ios = "9ac2d77a9a6f952a467fffb69c5fe352";
inline constexpr std::string_view RewardedVideoAdUnit_Ios = "91622550f82b7ada4715f64ba9014994";
// Ad-network application ids.
inline constexpr std::string_view AdmobAppId_Android = "ca-app-pub-4817362059481736~5203948175";
inline constexpr std::string_view AdmobAppId_Ios = "ca-app-pub-4817362059481736~8930417262";

// The store listing.
inline constexpr std::string_view AppShortName = "Vexo Quorbit";
inline constexpr std::string_view StorePackageId = "com.tolvane.vexoquorbit";
inline constexpr std::string_view StoreAppId_Android = "1479235581";
inline constexpr std::string_view StoreAppId_Ios = "1479235604";
// The app's host activity on Android (it schedules three of the daily notifications).
inline constexpr std::string_view HostActivityClass = "com.tolvane.vexoquorbit.MainActivity";
inline constexpr std::string_view NoAdsProductId = "com.tolvane.vexoquorbit.noads";
inline constexpr std::string_view StoreUrl_Android = "https://play.google.com/store/apps/details?id=com.tolvane.vexoquorbit";
inline constexpr std::string_view StoreUrl_Ios = "https://apps.apple.com/app/id1479235604";
// The store's billing public key (base64 of the RSA key's DER form); public by design.
inline constexpr std::string_view BillingPublicKey =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAqf2Uywwak5mrQfJ8tD4Hn1pPFwKvcT5rcPzphJkgPJMCqEvTgfAtXEx1"
    "xAk9dpgFxeLrYizAXAPZS65Ii+SIT+3MO4P/ouN8ce72Cn1TC0zOx55affIYI6ehOeLZcJKId/kXwULF1funGtNhbs02vGZtwLNb"
    "2OKFMJq+1YHkHa5vbHOF/+eBZK0OqkxEDl/HyrOgIUkLk3b7fX1+d9+QLbTnLAi5/2/Qly9pmebQKbF7v1hOX5Gf2eWHUFZOm6Kc"
    "nG0Bt3gggTTFW8lvHgIL4QCWyNjPZ4JZn2EZ8DvsNpDw1M5zzp+zOVefHS72o+1iiOM89gPIqEKIGax/hZoKxQIDAQAB";

// Leaderboards of the platform game service, one per game.
inline constexpr std::string_view Leaderboard_Quorbit = "CgkIq9mXx7gNEAIQAQ";
inline constexpr std::string_view Leaderboard_Knife = "CgkIq9mXx7gNEAIQAg";
inline constexpr std::string_view Leaderboard_Snake = "CgkIq9mXx7gNEAIQAw";
inline constexpr std::string_view Leaderboard_Quorbit_Ios = "vexoquorbit.score";

// Analytics: the game keys identify the game and are public; the secret keys sign events and
// are read from VEXO_ANALYTICS_SECRET_ANDROID / VEXO_ANALYTICS_SECRET_IOS (empty when unset).
inline constexpr std::string_view AnalyticsGameKey_Android = "aff402ffe3402f3d3be6ee1a78da3d32";
inline constexpr std::string_view AnalyticsGameKey_Ios = "38956dd04f4139d27f18330583d7476e";
std::string AnalyticsSecretKey_Android();
std::string AnalyticsSecretKey_Ios();
inline constexpr std::string_view FacebookAppId = "481736205948173";

// Addresses.
inline constexpr std::string_view FeedbackEmail = "feedback@tolvane-games.com";
// What the feedback mail's subject starts with; the version follows it.
inline constexpr std::string_view FeedbackSubjectPrefix = "Vexo Quorbit Feedback_";
inline constexpr std::string_view SocialPageUrl = "https://twitter.com/tolvanegames";
inline constexpr std::string_view TermsOfServiceUrl = "https://www.tolvane-games.com/terms-of-service.html";
inline constexpr std::string_view PrivacyPolicyUrl = "https://www.tolvane-games.com/privacy-policy.html";

}  // namespace TolvaneGame::Tools::ProductSettings
