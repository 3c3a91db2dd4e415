/*
 * Keeps one list of offers for all buttons and leads the player through it. When
 * HotOfferStoreController sells an offer, it records the id and raises a ToggleHotOfferEvent that
 * switches the offer off; the buttons hear it and the offer leaves the list. A button is visible
 * only while the list has entries.
 */
#include "game/ui/store/hot_offers.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/ui/store/purchase_data.h"
#include "game/ui/store/store_placement_handler.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(HotOfferStoreController);
void HotOfferStoreController::Describe(Type<HotOfferStoreController>& type) {
  type.Base<StoreController>().Inject(&HotOfferStoreController::purchaseData);
}

void HotOfferStoreController::Initialize(const StoreData& shown) {
  StoreController::Initialize(shown);
  // Kept because the purchase callback receives only the item, while the record and the event need
  // the whole offer.
  data = shown;
}

void HotOfferStoreController::OnPurchaseSuccess(const StoreItemSKU& sku) {
  StoreController::OnPurchaseSuccess(sku);
  purchaseData->RecordPurchasedOffer(data.id);
  eventService->Raise(ToggleHotOfferEvent(false, {}, data));
}

std::vector<HotOfferButtonController::Record> HotOfferButtonController::currentOffers;

ORVANE_TYPE(HotOfferButtonController);
void HotOfferButtonController::Describe(Type<HotOfferButtonController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&HotOfferButtonController::user)
      .Field("button", &HotOfferButtonController::button)
      .Method("Show", &HotOfferButtonController::Show);
}

void HotOfferButtonController::HandleCreated() {
  eventService->AddListener<ToggleHotOfferEvent>(this, &HotOfferButtonController::OnToggleHotOffer);
  // The list is static and may already hold offers when a new button is made.
  UpdateVisibility();
  user->Subscribe({this, &HotOfferButtonController::OnUserChanged});
}

void HotOfferButtonController::HandleDestroyed() {
  user->Unsubscribe({this, &HotOfferButtonController::OnUserChanged});
  OVBehaviour::HandleDestroyed();
}

void HotOfferButtonController::OnUserChanged() {
  currentOffers.clear();
  currentOfferIndex = 0;
  UpdateVisibility();
}

void HotOfferButtonController::OnToggleHotOffer(const ToggleHotOfferEvent& event) {
  // Each button hears the event, but the list is shared. The search keeps a second button from
  // adding an offer that the first has just added.
  const auto found =
      std::ranges::find(currentOffers, event.data.id, [](const Record& record) { return record.data.id; });
  if (found == currentOffers.end() && event.enabled) {
    currentOffers.push_back({event.handler, event.data});
  } else if (found != currentOffers.end() && !event.enabled) {
    const auto removed = static_cast<std::size_t>(found - currentOffers.begin());
    currentOffers.erase(found);
    // Keeps the index on the same offer when an earlier one goes. With A, B and C listed and B
    // open, the index is 2; removing A makes it 1, which is now C. Unchanged, it would be past the
    // end and C would be skipped.
    if (removed < currentOfferIndex) --currentOfferIndex;
    if (!currentOffers.empty()) currentOfferIndex %= currentOffers.size();
  }
  UpdateVisibility();
}

void HotOfferButtonController::Show() {
  if (currentOffers.empty()) return;
  currentOfferIndex = 0;
  ShowNextOffer();
}

void HotOfferButtonController::ShowNextOffer() {
  if (currentOfferIndex >= currentOffers.size()) return;
  // A copy: buying the offer takes it off the list.
  const Record record = currentOffers[currentOfferIndex++];
  // The index has already moved on, so skipping a record without a handler ends at the latest with
  // the list.
  if (!record.handler) return ShowNextOffer();
  record.handler->ShowStore(record.data, {this, &HotOfferButtonController::ShowNextOffer});
}

void HotOfferButtonController::UpdateVisibility() {
  const bool shown = !currentOffers.empty();
  if (button) return button->SetActive(shown);
  for (const auto& child : Owner().Children()) child->SetActive(shown);
}

}  // namespace Orvane::Solitaire
