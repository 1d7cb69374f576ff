#pragma once
// The earlier facade; the rating board still opens the store page through it.
#include <string_view>

class SDKManagerOld {
 public:
  static void TenjinEvent(std::string_view eventInfo);
  // The store page of this app, with the shop's store ids.
  static void ShowRate();
  static void RequestExternalStorage();
};
