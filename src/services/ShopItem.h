/*
 * Stores an item's properties in plain members: each getter reads one, and the overload of the
 * same name that takes a value overwrites it. Setters check nothing and notify nobody, so code
 * that kept an earlier copy must read again after a change.
 */
#pragma once
// A shop item that is only data: every property is stored and settable, and it has nothing
// to animate or play.
#include "services/IShopItem.h"

namespace TolvaneGame::Tools::Shop {

class ShopItem : public IShopItem {
 public:
  bool IsActivated() const override { return mIsActivated; }
  void IsActivated(bool value) override { mIsActivated = value; }
  float Width() const override { return mWidth; }
  void Width(float value) { mWidth = value; }
  const std::string& Price() const override { return mPrice; }
  // The text is taken by value and moved in, so a caller can hand over its own string without a
  // copy.
  void Price(std::string value) override { mPrice = std::move(value); }
  float PriceAmount() const override { return mPriceAmount; }
  // Separate from Price and PriceUnit: setting one leaves the others as they were, so a new price
  // needs all of them set.
  void PriceAmount(float value) override { mPriceAmount = value; }
  const std::string& PriceUnit() const override { return mPriceUnit; }
  void PriceUnit(std::string value) override { mPriceUnit = std::move(value); }
  int ID() const override { return mID; }
  void ID(int value) { mID = value; }
  const std::string& Name() const override { return mName; }
  void Name(std::string value) { mName = std::move(value); }
  const std::string& DisplayName() const override { return mDisplayName; }
  void DisplayName(std::string value) override { mDisplayName = std::move(value); }
  const std::string& Description() const override { return mDescription; }
  void Description(std::string value) override { mDescription = std::move(value); }
  ItemUnlockType UnlockType() const override { return mUnlockType; }
  void UnlockType(ItemUnlockType value) override { mUnlockType = value; }
  platform::GameObject* Trans() const override { return mTrans; }
  void Trans(platform::GameObject* value) { mTrans = value; }

  void StartIdleAnimation() override {}
  void StopIdleAnimation() override {}
  void PlayAudio() override {}

 private:
  bool mIsActivated = false;
  float mWidth = 0;
  std::string mPrice, mPriceUnit, mName, mDisplayName, mDescription;
  float mPriceAmount = 0;
  int mID = 0;
  ItemUnlockType mUnlockType = ItemUnlockType::None;
  // Only pointed to: the item never deletes this object, and it is null until Trans is set.
  platform::GameObject* mTrans = nullptr;
};

}  // namespace TolvaneGame::Tools::Shop
