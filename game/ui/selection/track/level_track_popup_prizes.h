// The level track's prizes that open a popup after the level: a game of prize cards and a spin of the lucky wheel.
// Before the popup's results come on, PreparePrize makes the popup from its template under the post-level popup;
// AwardPrize then raises its show event and settles when the popup calls back. An award that comes while the template
// is still loading waits for it, and one whose template could not be had settles at once, so the level can be left.
#pragma once

#include "backend/services/asset/asset_reference.h"
#include "game/ui/results/level_track_config.h"

namespace Orvane::Backend {
class IAssetService;
class IEventService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class LevelTrackPopupPrize : public AbstractLevelTrackPrize {
 public:
  static void Describe(Type<LevelTrackPopupPrize>& type);

  Backend::IPromise<> AwardPrize() override;
  void PreparePrize(RectTransform& owner) override;

 protected:
  // Raises the popup's show event, with `done` as its callback.
  virtual void RaiseShowEvent(Callback<> done) = 0;

  Handle<Backend::IEventService> eventService;

 private:
  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  Backend::AssetReference templateAsset;
  // True once the popup is made, false when its template failed; empty before any PreparePrize.
  Backend::IPromise<bool> prepared;
};

class LevelTrackWheelPrize final : public LevelTrackPopupPrize {
 public:
  static void Describe(Type<LevelTrackWheelPrize>& type);

  std::optional<LevelPrizeGame> Game() const override;

 protected:
  void RaiseShowEvent(Callback<> done) override;
};

class LevelTrackGiftPrize final : public LevelTrackPopupPrize {
 public:
  static void Describe(Type<LevelTrackGiftPrize>& type);

  // None when it plays only the deals that wait.
  std::optional<LevelPrizeGame> Game() const override;

 protected:
  void RaiseShowEvent(Callback<> done) override;

 private:
  // Plays only the deals that wait, as over the lobby, rather than dealing one for a level.
  bool owed = false;
};

}  // namespace Orvane::Solitaire
