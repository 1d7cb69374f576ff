#pragma once
// An item the shop could sell or unlock. The skins table fills plain ShopItems; no screen of
// the game sells anything through this model yet.
#include <string>

namespace platform {
class GameObject;
}

namespace TolvaneGame::Tools::Shop {

enum class ItemUnlockType { None = 0, Login = 1 };

class IShopItem {
 public:
  virtual ~IShopItem() = default;
  virtual bool IsActivated() const = 0;
  virtual void IsActivated(bool value) = 0;
  virtual float Width() const = 0;
  virtual const std::string& Price() const = 0;
  virtual void Price(std::string value) = 0;
  virtual float PriceAmount() const = 0;
  virtual void PriceAmount(float value) = 0;
  virtual const std::string& PriceUnit() const = 0;
  virtual void PriceUnit(std::string value) = 0;
  virtual int ID() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& DisplayName() const = 0;
  virtual void DisplayName(std::string value) = 0;
  virtual const std::string& Description() const = 0;
  virtual void Description(std::string value) = 0;
  virtual ItemUnlockType UnlockType() const = 0;
  virtual void UnlockType(ItemUnlockType value) = 0;
  // The item's scene object; nullptr for items that only live in a table.
  virtual platform::GameObject* Trans() const = 0;

  virtual void StartIdleAnimation() = 0;
  virtual void StopIdleAnimation() = 0;
  virtual void PlayAudio() = 0;
};

}  // namespace TolvaneGame::Tools::Shop
