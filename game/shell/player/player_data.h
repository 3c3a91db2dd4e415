// The player's main record, kept in the cloud database. A setter saves and notifies when its value is new.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/services/placements/placement_handler.h"
#include "backend/services/storage/persistent_object.h"
#include "engine/core/clock.h"
#include "game/shell/player/progression.h"

namespace Orvane::Solitaire {

class PlayerData final : public Backend::PersistentAsset<PlayerData>, public Backend::IPlacementDataSource {
 public:
  static constexpr std::int64_t kStartingCoins = 10'000;

  static void Describe(Type<PlayerData>& type);

  const std::string& Name() const { return playerName; }
  void SetName(std::string name) { SetAndNotify(std::move(name), playerName); }
  // That of the device which holds the account.
  const std::optional<std::string>& SessionToken() const { return sessionToken; }
  void SetSessionToken(std::optional<std::string> token) { SetAndNotify(std::move(token), sessionToken); }

  std::int64_t Coins() const { return coins; }
  void SetCoins(std::int64_t value) { SetAndNotify(value, coins); }
  // The balance that the backend has answered with.
  void AdoptCoins(std::int64_t stored) { AdoptAndNotify(stored, coins); }
  // The coins of a won level that its results have not paid yet; see unpaid_winnings.h.
  int UnpaidWinnings() const { return unpaidWinnings; }
  void SetUnpaidWinnings(int value) { SetAndNotify(value, unpaidWinnings); }
  // Each starts one game without its fee.
  int FreePlays() const { return freePlays; }
  void SetFreePlays(int value) { SetAndNotify(value, freePlays); }
  void AdoptFreePlays(int stored) { AdoptAndNotify(stored, freePlays); }

  // Negative while it is not known.
  int StarsEarned() const { return starsEarned; }
  void SetStarsEarned(int value) { SetAndNotify(value, starsEarned); }
  int StarsSpent() const { return starsSpent; }
  void SetStarsSpent(int value) { SetAndNotify(value, starsSpent); }
  int StarsRemaining() const { return starsEarned - starsSpent; }

  // All purchases together, in hundredths.
  int LifetimeValue() const { return lifetimeValue; }
  void SetLifetimeValue(int value) { SetAndNotify(value, lifetimeValue); }

  // In Unix seconds.
  std::int64_t InstallDate() const { return installDate; }
  std::int64_t LastLoginTime() const { return lastLoginTime; }
  void SetLastLoginTime(std::int64_t value) { SetAndNotify(value, lastLoginTime); }

  // The level last started, and the furthest one won.
  const Progression& LastPlayed() const { return lastPlayed; }
  const Progression& MaxPlayed() const { return maxPlayed; }
  void SetLastPlayedLevel(int world, int city, int level) { SetAndNotify({world, city, level}, lastPlayed); }
  // False, and nothing changes, unless the level lies beyond MaxPlayed().
  bool SetLastCompletedLevel(int world, int city, int level);

  // Not stored.
  int LevelsCompletedThisSession() const { return levelsCompletedThisSession; }
  void SetLevelsCompletedThisSession(int count) { levelsCompletedThisSession = count; }

  void Reset() override;

 private:
  Handle<Clock> clock;
  std::string playerName = "playerName";
  std::optional<std::string> sessionToken;
  int freePlays = 0;
  std::int64_t coins = 0;
  int unpaidWinnings = 0;
  Progression lastPlayed;
  Progression maxPlayed;
  int starsEarned = -1;
  int starsSpent = 0;
  int lifetimeValue = 0;
  std::int64_t installDate = 0;
  std::int64_t lastLoginTime = 0;
  int levelsCompletedThisSession = 0;
};

}  // namespace Orvane::Solitaire
