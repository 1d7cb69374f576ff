/*
 * Turns one row of the stage table into a LevelData, or into a reason why it cannot be used. The
 * row is split at commas and list fields again at '^', then each field is checked in order and the
 * first bad one ends the reading. A caller without a usable row can take Fallback, which fills the
 * same fields with a plain stage.
 */
#include "knife/LevelData.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/Decimal.h"

namespace Knife {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields no last part after a closing separator, so it is added here: "a," gives "a" and
  // "". Thus a row with an empty last field still counts nine and fails for its name, not its
  // field count.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  // Empty text gives one empty part, which ReadNumber refuses, so an empty list field is an error.
  if (text.empty()) parts.emplace_back();
  return parts;
}

// Read the same in every locale: "1.5" is one and a half on every phone.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  if (begin == end) return false;
  // from_chars does not accept a leading plus sign.
  if (*begin == '+') ++begin;
  if constexpr (std::is_floating_point_v<T>) {
    static_assert(std::is_same_v<T, float>, "the table holds floats");
    const std::optional<float> value = platform::ParseDecimalFloat(std::string_view(begin, end - begin));
    if (value) out = *value;
    return value.has_value();
  } else {
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    // The whole text must be used: "12x" and "1.5" fail as integers, as does a value too large for
    // the type. After a partial match `out` has already changed, so callers must drop it on false.
    return ec == std::errc() && ptr == end;
  }
}

template <class T>
bool ReadList(const std::string& text, std::vector<T>& out) {
  // "0^9^18" gives three values. On failure the list keeps those read before the bad part.
  out.clear();
  for (const std::string& part : Split(text, '^')) {
    T value{};
    if (!ReadNumber(part, value)) return false;
    out.push_back(value);
  }
  return true;
}

}  // namespace

std::optional<LevelData> LevelData::FromLine(const std::string& line, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<LevelData> {
    // Written only on failure, and `error` may be null.
    if (error) *error = why;
    return std::nullopt;
  };
  const std::vector<std::string> fields = Split(line, ',');
  if (fields.size() != 9) return fail("has " + std::to_string(fields.size()) + " fields, not 9");
  static constexpr const char* kNames[] = {"id", "knife count", "stuck knives", "random knives", "first speed",
                                           "rotation legs", "rotation speeds", "accelerations", "disk name"};
  LevelData d;
  if (!ReadNumber(fields[0], d.mID)) return fail(std::string(kNames[0]) + " '" + fields[0] + "' is not a number");
  if (!ReadNumber(fields[1], d.mCastKnifeCount) || d.mCastKnifeCount < 1)
    return fail(std::string(kNames[1]) + " '" + fields[1] + "' is not a count of 1 or more");
  std::vector<int> stuck;
  if (!ReadList(fields[2], stuck)) return fail(std::string(kNames[2]) + " '" + fields[2] + "' is not a list of numbers");
  for (int p : stuck)
    if (p >= 0) d.mInitKnife.push_back(p);  // a negative position stands for none
  if (!ReadList(fields[3], d.mRandomKnifeCount) || d.mRandomKnifeCount.size() != 2)
    return fail(std::string(kNames[3]) + " '" + fields[3] + "' is not two numbers");
  if (!ReadNumber(fields[4], d.mFirstSpeed)) return fail(std::string(kNames[4]) + " '" + fields[4] + "' is not a number");
  // No legs would leave the disk's turn with nothing to divide by.
  if (!ReadList(fields[5], d.mRotateAngle)) return fail(std::string(kNames[5]) + " '" + fields[5] + "' is not a list of numbers");
  if (!ReadList(fields[6], d.mRotateSpeed) || d.mRotateSpeed.size() != 2)
    return fail(std::string(kNames[6]) + " '" + fields[6] + "' is not two numbers");
  if (!ReadList(fields[7], d.mAddSpeed)) return fail(std::string(kNames[7]) + " '" + fields[7] + "' is not a list of numbers");
  // Spaces at the end are cut, those in front are kept.
  d.mBossName = fields[8];
  while (!d.mBossName.empty() && d.mBossName.back() == ' ') d.mBossName.pop_back();
  if (d.mBossName.empty()) return fail("the disk name is empty");
  return d;
}

// Keeps the shape FromLine demands: at least one leg, and two values each for the speeds and the
// random count. The id stays 0 and no knife is stuck from the start.
LevelData LevelData::Fallback(const std::string& diskName) {
  LevelData d;
  d.mCastKnifeCount = 5;
  d.mFirstSpeed = 2;
  d.mRotateAngle = {360};
  d.mRotateSpeed = {1, 3};
  d.mAddSpeed = {0};
  d.mRandomKnifeCount = {0, 0};
  d.mBossName = diskName;
  return d;
}

}  // namespace Knife
