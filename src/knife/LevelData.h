#pragma once
// One stage of the knife game: how many knives to stick, which are stuck from the start,
// how the disk turns, and which disk picture (and, on a boss stage, which boss) it shows.
#include <optional>
#include <string>
#include <vector>

namespace Knife {

class LevelData {
 public:
  LevelData() = default;
  // Reads one row of the stage table ("id,knives,init,random,first,legs,speeds,adds,name").
  // nullopt, with the reason in `error`, for a row that is not one: the wrong number of
  // fields, a field that is not a number, an empty list, a pair that is not two numbers.
  static std::optional<LevelData> FromLine(const std::string& line, std::string* error);

  int Id() const { return mID; }
  int CastKnifeCount() const { return mCastKnifeCount; }
  const std::vector<int>& InitKnife() const { return mInitKnife; }
  const std::vector<int>& RandomKnifeCount() const { return mRandomKnifeCount; }
  void RandomKnifeCount(std::vector<int> value) { mRandomKnifeCount = std::move(value); }
  float FirstSpeed() const { return mFirstSpeed; }
  const std::vector<int>& RotateAngle() const { return mRotateAngle; }
  const std::vector<float>& RotateSpeed() const { return mRotateSpeed; }
  void RotateSpeed(std::vector<float> value) { mRotateSpeed = std::move(value); }
  const std::vector<float>& AddSpeed() const { return mAddSpeed; }
  const std::string& BossName() const { return mBossName; }

  // What a stage plays when the table could not be used: five knives on a slow plain turn.
  static LevelData Fallback(const std::string& diskName);

  int mID = 0;
  int mCastKnifeCount = 5;
  std::vector<int> mInitKnife;
  std::vector<int> mRandomKnifeCount;
  float mFirstSpeed = 1;
  std::vector<int> mRotateAngle;
  std::vector<float> mRotateSpeed;
  std::vector<float> mAddSpeed;
  std::string mBossName;
};

}  // namespace Knife
