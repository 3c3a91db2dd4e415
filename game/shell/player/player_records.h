// The player's smaller records in the cloud database.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/services/storage/persistent_object.h"

namespace Orvane::Solitaire {

// Named switches that follow the account; those of one device are in LocalPersistentData.
class FlagData final : public Backend::AbstractPersistentObject<FlagData> {
 public:
  static void Describe(Type<FlagData>& type);

  // False when it was never set.
  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  void Reset() override { flags.clear(); }

 private:
  std::map<std::string, bool> flags;
};

// Only the server changes it.
class RewardedAdsData final : public Backend::AbstractPersistentObject<RewardedAdsData> {
 public:
  static void Describe(Type<RewardedAdsData>& type);

  // The rewarded videos left for today.
  int AdsRemaining() const { return adsRemaining; }

  void Reset() override { adsRemaining = 0; }
  std::string StoredTypeName() const override { return "FacebookData"; }

 private:
  int adsRemaining = 0;
};

// What the player has unlocked, such as classic games. Only the server adds to it.
class UnlockableData final : public Backend::AbstractPersistentObject<UnlockableData> {
 public:
  static void Describe(Type<UnlockableData>& type);

  bool Owns(const std::string& item) const;

  void Reset() override { unlockedItems.clear(); }

 private:
  std::vector<std::string> unlockedItems;
};

}  // namespace Orvane::Solitaire
