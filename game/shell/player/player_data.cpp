/*
 * Maps the player's record to short storage keys, and offers its getters by name to the conditions
 * of placements. It also holds the two changes that are more than a plain setter: moving the
 * furthest level forward, and going back to the state of a new player.
 */
#include "game/shell/player/player_data.h"

#include "backend/foundation/mapper/type_inspector.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PlayerData);
void PlayerData::Describe(Type<PlayerData>& type) {
  type.Base<PersistentAsset>().Implements<Backend::IPlacementDataSource>().Inject(&PlayerData::clock);
  type.Field("playerName", &PlayerData::playerName).Key("n");
  type.Field("sessionToken", &PlayerData::sessionToken).Key("s");
  // Earned and spent on any of the player's devices, so that each one's saves add up.
  type.Field("freePlays", &PlayerData::freePlays).Key("f").Mark(Backend::kCounter);
  type.Field("coins", &PlayerData::coins).Key("c").Mark(Backend::kCounter);
  type.Field("unpaidWinnings", &PlayerData::unpaidWinnings).Key("u");
  type.Field("lastPlayed", &PlayerData::lastPlayed).Key("l");
  type.Field("maxPlayed", &PlayerData::maxPlayed).Key("m");
  type.Field("starsEarned", &PlayerData::starsEarned).Key("se");
  type.Field("starsSpent", &PlayerData::starsSpent).Key("ss");
  type.Field("lifetimeValue", &PlayerData::lifetimeValue).Key("ltv").Mark(Backend::kCounter);
  type.Field("installDate", &PlayerData::installDate).Key("i");
  type.Field("lastLoginTime", &PlayerData::lastLoginTime).Key("t");

  // For the conditions of placements.
  type.Property("Name", &PlayerData::Name)
      .Property("FreePlays", &PlayerData::FreePlays)
      .Property("Coins", &PlayerData::Coins)
      .Property("LastPlayed", &PlayerData::LastPlayed)
      .Property("MaxPlayed", &PlayerData::MaxPlayed)
      .Property("StarsEarned", &PlayerData::StarsEarned)
      .Property("StarsSpent", &PlayerData::StarsSpent)
      .Property("StarsRemaining", &PlayerData::StarsRemaining)
      .Property("LifetimeValue", &PlayerData::LifetimeValue)
      .Property("InstallDate", &PlayerData::InstallDate)
      .Property("LastLoginTime", &PlayerData::LastLoginTime)
      .Property("LevelsCompletedThisSession", &PlayerData::LevelsCompletedThisSession);
}

// Places compare by world, then city, then level, so {1, 0, 0} lies beyond {0, 5, 9}. A new record
// holds {0, 0, -1}, which lets the very first level, {0, 0, 0}, count as progress. Winning the
// furthest level again is refused, as equal.
bool PlayerData::SetLastCompletedLevel(int world, int city, int level) {
  const Progression completed{world, city, level};
  if (completed <= maxPlayed) return false;
  SetAndNotify(completed, maxPlayed);
  return true;
}

// Assigns the fields directly, so the setters' saving and notifying do not happen here. The name,
// the session token and the last login keep their values.
void PlayerData::Reset() {
  freePlays = 0;
  coins = kStartingCoins;
  unpaidWinnings = 0;
  lastPlayed = maxPlayed = {};
  // 0 earned is a known total, unlike the -1 that the field starts with.
  starsEarned = starsSpent = 0;
  lifetimeValue = 0;
  installDate = clock->UnixSeconds();
  levelsCompletedThisSession = 0;
}

}  // namespace Orvane::Solitaire
