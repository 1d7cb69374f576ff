#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeZone.h"

// Puts a test in a zone and gives the process its TZ back afterwards, byte
// for byte, so zone-dependent tests cannot leak into each other.
class ZoneGuard {
 public:
  explicit ZoneGuard(std::string_view zone) {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    if (!platform::TimeZone::Set(zone)) ADD_FAILURE() << "zone refused: " << zone;
  }
  ~ZoneGuard() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

 private:
  std::optional<std::string> saved_;
};
