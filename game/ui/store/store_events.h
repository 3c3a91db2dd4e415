// What a store shows, and the events that bring a store up. A store record lies in the cloud database, in a placement's
// data or in the server's hot-offer reply:
//
//   {"id": 101, "i": [{"s": "offer_special", "t": 0}], "a": "offer_special#store/offers/special"}
//
// An id of 0 is a store that may be shown any number of times; any other is an offer that the player buys once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/events/game_event.h"
#include "engine/content/template.h"
#include "engine/core/callback.h"
#include "game/shell/config/store_config.h"

namespace Orvane::Solitaire {

class StorePlacementHandler;

struct StoreData {
  static void Describe(Type<StoreData>& type);

  int id = 0;
  // In the order shown.
  std::vector<StoreItemSKU> items;
  // A template in place of the one that the handler names: "name#guid". Empty for none.
  std::string asset;
};

// Answered by the StoreManager of the player's canvas.
struct ShowStoreEvent : Backend::IGameEvent {
  ShowStoreEvent(std::string name, Backend::IPromise<std::shared_ptr<Template>> storeTemplate, StoreData data,
                 Callback<> callback)
      : name(std::move(name)),
        storeTemplate(std::move(storeTemplate)),
        data(std::move(data)),
        callback(std::move(callback)) {}

  // The template's, for the log.
  std::string name;
  // Possibly still loading. A rejection counts as a missing template.
  Backend::IPromise<std::shared_ptr<Template>> storeTemplate;
  StoreData data;
  // Runs once, when the store has closed or could not be shown; may be empty.
  Callback<> callback;
};

// Lists an offer on the hot-offer button, or takes it off.
struct ToggleHotOfferEvent : Backend::IGameEvent {
  ToggleHotOfferEvent() = default;
  ToggleHotOfferEvent(bool enabled, Handle<StorePlacementHandler> handler, StoreData data)
      : enabled(enabled), handler(std::move(handler)), data(std::move(data)) {}

  bool enabled = false;
  // What shows the offer again.
  Handle<StorePlacementHandler> handler;
  // Its id tells the offer.
  StoreData data;
};

}  // namespace Orvane::Solitaire
