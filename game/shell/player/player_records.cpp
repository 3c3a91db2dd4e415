/*
 * Three records with one stored field each. Of these, only the flags have a setter, which saves at
 * every call; the others are just read here, apart from their Reset().
 */
#include "game/shell/player/player_records.h"

#include "backend/foundation/utility/extensions.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(FlagData);
void FlagData::Describe(Type<FlagData>& type) {
  type.Base<AbstractPersistentObject>().Field("flags", &FlagData::flags).Key("f");
}

bool FlagData::GetFlag(const std::string& name) const { return Backend::GetOrDefault(flags, name); }

void FlagData::SetFlag(const std::string& name, bool value) {
  // Setting false keeps an entry, which GetFlag() reads just like a missing one.
  flags[name] = value;
  Save();
}

ORVANE_TYPE(RewardedAdsData);
void RewardedAdsData::Describe(Type<RewardedAdsData>& type) {
  type.Base<AbstractPersistentObject>().Field("adsRemaining", &RewardedAdsData::adsRemaining).Key("ar");
}

ORVANE_TYPE(UnlockableData);
void UnlockableData::Describe(Type<UnlockableData>& type) {
  type.Base<AbstractPersistentObject>().Field("unlockedItems", &UnlockableData::unlockedItems).Key("i");
}

// Names must match exactly, including case.
bool UnlockableData::Owns(const std::string& item) const {
  return std::ranges::find(unlockedItems, item) != unlockedItems.end();
}

}  // namespace Orvane::Solitaire
