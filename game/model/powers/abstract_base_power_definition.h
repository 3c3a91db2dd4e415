// A paid aid that the player aims at one table card. Its button asks at each start of play whether it is relevant,
// switches it on, and, once the handler has been called and the player charged, uses it and switches it off. The asset
// is shared by all levels, one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "game/model/cards/card_list.h"
#include "game/model/powers/inventory_item_type.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class MatchModel;

class AbstractBasePowerDefinition : public Asset, public IContentCheck {
 public:
  using Handler = Callback<void(CardModel&)>;

  static void Describe(Type<AbstractBasePowerDefinition>& type);
  void CheckContent() const override;

  // The last price repeats.
  std::int64_t GetCost(int timesUsed) const;

  // Works out RelevantCards() and tells whether there are any. There are none in a match that is decided.
  bool IsRelevantForThisPlay(MatchModel& match);
  // Empty once that match is gone.
  CardList RelevantCards() const;

  // While it is on, a touch on a relevant card goes to the handler. Switching off what is off does nothing.
  void ToggleOn(Backend::IEventService& events, Handler touchHandler);
  void ToggleOff();
  // While it is on, for a card that the handler was given.
  virtual void UsePower(CardModel& card) = 0;

  // A Sprite and a SoundReference, which the rules know nothing of.
  std::shared_ptr<Asset> powerIcon;
  std::shared_ptr<Asset> onUseSound;
  int minLevel = 0;
  InventoryItemType inventoryItemType{};
  std::vector<std::int64_t> costs;

 protected:
  virtual CardList FindRelevantCards(const CardList& shownCards) const = 0;

  Handle<MatchModel> currentMatch;
  // Set while the power is on.
  Handle<Backend::IEventService> eventService;

 private:
  void OnPlayerTouchedCard(CardModel& card);

  CardList relevantCards;
  Handler handler;
};

}  // namespace Orvane::Solitaire
