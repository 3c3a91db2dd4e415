// The root of a level's template. Once nothing is loading any more it deals the level, ties each card to its view and
// raises MatchStartingEvent. It owns the match's model and controller. A level that cannot be dealt is logged and never
// starts.
#pragma once

#include <memory>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/asset.h"
#include "game/match/cards/card_lookup_table.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class GameFeatures;
class LevelLayout;
class MatchController;
class MatchModel;
class MatchModifierConfig;
class MatchView;
class StockPileConfig;

class MatchSetup : public Backend::OVBehaviour, public IContentCheck {
 public:
  static void Describe(Type<MatchSetup>& type);

  // Null until the level has been dealt.
  MatchModel* Model() const { return model.get(); }
  const CardLookupTable& LookupTable() const { return lookupTable; }

  // Each card of the layout has its view.
  void CheckContent() const override;

  std::shared_ptr<LevelLayout> layout;
  // Either may be null. They can be set until the component's first frame.
  std::shared_ptr<MatchModifierConfig> tablePileMods;
  std::shared_ptr<StockPileConfig> stockPileMods;

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void Setup();
  void PopulateLookupTable();
  void InitializeView();
  void SetupForIntro();
  void PlayIntro();
  // After each move that the match goes on from, once it has been shown.
  void HandleTurnBack();

  Handle<Backend::IBlockade> blockade;
  Handle<Container> container;
  Handle<GameFeatures> features;

  Handle<MatchView> view;
  std::shared_ptr<MatchModel> model;
  std::shared_ptr<MatchController> controller;
  CardLookupTable lookupTable;
  int moves = 0;
};

}  // namespace Orvane::Solitaire
