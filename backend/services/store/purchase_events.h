// A purchase's progress. One that succeeds raises Initiated, Completed, its rewards' events, Redeemed and
// PurchaseCompleteEvent; one that the store refuses raises Initiated, Canceled or Failed, and PurchaseCompleteEvent.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/foundation/events/game_event.h"
#include "sdk/purchasing.h"

namespace Orvane::Backend {

class IProduct;

enum class PurchaseFlow { Initiated, Canceled, Failed, Completed, Redeemed };
ORVANE_ENUM(PurchaseFlow, Initiated, Canceled, Failed, Completed, Redeemed)

struct PurchaseFlowEvent : IGameEvent {
  PurchaseFlowEvent() = default;
  PurchaseFlowEvent(PurchaseFlow type, std::string sku, double cost) : type(type), sku(std::move(sku)), cost(cost) {}

  PurchaseFlow type = PurchaseFlow::Initiated;
  std::string sku;
  double cost = 0;
};

struct PurchaseCompleteEvent : IGameEvent {
  std::string sku;
  std::shared_ptr<const IProduct> product;
  // None when the product was bought.
  std::optional<Sdk::PurchaseFailure> failureReason;
};

}  // namespace Orvane::Backend
