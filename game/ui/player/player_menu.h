// The top bar's readings of the player's record. They live as long as the player's canvas.
#pragma once

#include <cstdint>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class ParticleSystem;
}

namespace Orvane::Backend {
struct RewardGivenEvent;
}

namespace Orvane::Solitaire {

class CountupText;
class ILevelSelectionService;
class IPlayerService;
class ISceneService;
class SoundPlayer;
struct RewardFlightEvent;

// Coins, free plays and the level's number.
class PlayerMenu final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PlayerMenu>& type);

  void ShowClassicModes();

 protected:
  void HandleCreated() override;

 private:
  void SetInitialPlayerData();
  void OnPlayerDataChanged();
  void UpdateCoinDisplay(std::int64_t value);
  void UpdateLevelIndicator();
  void OnSceneLoaded();
  void OnRewardGiven(const Backend::RewardGivenEvent& event);
  void OnRewardFlight(const RewardFlightEvent& event);
  Routine Fly(Handle<SceneObject> coin, Vec2 from, Vec2 to);

  Handle<IPlayerService> playerService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<ISceneService> sceneService;

  Handle<CountupText> coins;
  float countUpSeconds = 0;
  // Shown only while the player has any.
  Handle<SceneObject> freePlaysContainer;
  FormattedText freePlaysText;
  FormattedText levelText;
  Handle<SceneObject> coinSprayTemplate;
  Handle<SceneObject> coinSprayContainer;
  Handle<SoundPlayer> coinSpraySound;
  // Optional: a coin that flies from a popup's prize to the counter.
  Handle<SceneObject> coinFlightTemplate;
  float coinFlightSeconds = 0.5f;

  Handle<ParticleSystem> coinSpray;
  std::int64_t lastCoinAmount = 0;
  bool inLevel = false;
  // False until an account's coins have been shown: their arrival is no gain.
  bool countUp = false;
};

// The stars that are left to spend.
class StarCounter final : public Component {
 public:
  static void Describe(Type<StarCounter>& type);

 protected:
  void HandleCreated() override;

 private:
  void OnPlayerDataChanged();

  Handle<IPlayerService> playerService;
  Handle<Text> text;
  std::string format = "{0}";
};

}  // namespace Orvane::Solitaire
