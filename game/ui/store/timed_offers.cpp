/*
 * Runs offers that last for a limited time, one slot per offer type. The placement handler fills a
 * free slot in TimedOfferState once the offer's store is shown, and a purchase in that store
 * empties it. The state raises offerChanged after either change, and the button and the timer then
 * read the slot anew instead of keeping a copy. Whoever changes a slot also saves the state, since
 * SetOffer() and Clear() do not.
 */
#include "game/ui/store/timed_offers.h"

#include "backend/services/asset/asset_service.h"
#include "backend/services/game_config/game_service.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/ui/store/purchase_data.h"
#include "game/widgets/layout/element_cycler.h"
#include "game/widgets/popups/load_template.h"
#include "game/widgets/text/displays.h"

namespace Orvane::Solitaire {

void TimedOfferData::Describe(Type<TimedOfferData>& type) {
  // The store's own keys come from the base, so a timed record is a store record with three more.
  type.Base<StoreData>()
      .Field("duration", &TimedOfferData::duration)
      .Key("t")
      .Field("offerType", &TimedOfferData::offerType)
      .Key("o")
      .Field("cooldown", &TimedOfferData::cooldown)
      .Key("c");
}

void TimedOfferState::Offer::Describe(Type<Offer>& type) {
  type.Field("data", &Offer::data).Field("validUntil", &Offer::validUntil).Field("cooldown", &Offer::cooldown);
}

ORVANE_TYPE(TimedOfferState);
void TimedOfferState::Describe(Type<TimedOfferState>& type) {
  type.Field("offers", &TimedOfferState::offers)
      .Field("offer", &TimedOfferState::offer)
      .Field("validUntil", &TimedOfferState::validUntil)
      .Inject(&TimedOfferState::Initialize);
}

void TimedOfferState::Initialize(Backend::IGameService& gameService) {
  // A state may hold a single offer outside the map. It moves into the TimedOffer slot with a
  // cooldown of 0, so only its end time keeps the slot busy. The old members are emptied, or the
  // next load would write the same offer over a newer one.
  if (offer) {
    offers[std::string(EnumName(TimedOfferType::TimedOffer))] = {*offer, validUntil, 0};
    offer.reset();
    validUntil = 0;
  }
  // The state lasts as long as the game service, for the whole run.
  gameService.onUserSignOut += [this] { ClearAll(); };
}

void TimedOfferState::SetOffer(TimedOfferType type, const TimedOfferData& record, std::int64_t now) {
  // Both spans count from now: shown at 1000 with a duration of 600 and a cooldown of 3600, the
  // offer ends at 1600 and the slot opens at 4600. The cooldown does not start when the offer
  // ends.
  offers[std::string(EnumName(type))] = {record, now + record.duration, now + record.cooldown};
  // Raised after the slot is written, because listeners look the offer up again.
  offerChanged(type);
}

// Points into the map, so it must not be kept across a Clear() of that type. Null means an empty
// slot.
const TimedOfferState::Offer* TimedOfferState::GetOffer(TimedOfferType type) const {
  const auto found = offers.find(EnumName(type));
  return found == offers.end() ? nullptr : &found->second;
}

void TimedOfferState::Clear(TimedOfferType type) {
  const auto found = offers.find(EnumName(type));
  // An empty slot raises nothing.
  if (found == offers.end()) return;
  offers.erase(found);
  offerChanged(type);
}

void TimedOfferState::ClearAll() {
  // A new offer type has to be added here, or its offer would outlast a sign-out.
  for (const TimedOfferType type : {TimedOfferType::TimedOffer, TimedOfferType::Wild3ItemStore}) Clear(type);
}

ORVANE_TYPE(TimedOfferPlacementHandler);
void TimedOfferPlacementHandler::Describe(Type<TimedOfferPlacementHandler>& type) {
  type.Base<StorePlacementHandler>()
      .Inject(&TimedOfferPlacementHandler::state)
      .Inject(&TimedOfferPlacementHandler::clock);
}

Backend::AssetReference TimedOfferPlacementHandler::Template() const {
  return templateOverride ? templateOverride : StorePlacementHandler::Template();
}

void TimedOfferPlacementHandler::Invoke(const Json& data, Callback<> continuation) {
  const auto record = ReadPlacementData<TimedOfferData>(data);
  if (!record) return continuation();
  const std::int64_t now = clock->UnixSeconds();
  // The slot is busy while its offer lasts, up to and with its last second, and cools down after.
  if (const auto* stored = state->Value().GetOffer(record->offerType);
      stored && (now < stored->cooldown || now <= stored->validUntil)) {
    return continuation();
  }
  // Set before ShowStore(), which asks Template() for it. A busy slot returns earlier and leaves
  // the override of the running offer alone.
  templateOverride = TemplateOverride(record->asset);
  // An offer that is not shown, such as one already bought, leaves the slot as it was, so its time
  // does not start.
  if (!ShowStore(*record, std::move(continuation))) return;
  state->Value().SetOffer(record->offerType, *record, now);
  state->Save();
}

ORVANE_TYPE(TimedOfferStoreController);
void TimedOfferStoreController::Describe(Type<TimedOfferStoreController>& type) {
  type.Base<StoreController>()
      .Inject(&TimedOfferStoreController::purchaseData)
      .Inject(&TimedOfferStoreController::state)
      .Field("offerType", &TimedOfferStoreController::offerType);
}

void TimedOfferStoreController::Initialize(const StoreData& shown) {
  StoreController::Initialize(shown);
  // Kept for OnPurchaseSuccess(), which needs the id of the offer but is given only the item
  // bought.
  data = shown;
}

void TimedOfferStoreController::OnPurchaseSuccess(const StoreItemSKU& sku) {
  StoreController::OnPurchaseSuccess(sku);
  purchaseData->RecordPurchasedOffer(data.id);
  // Emptying the slot drops its cooldown too, so another offer may follow at once; the recorded id
  // is what keeps a one-time offer from coming back.
  state->Value().Clear(offerType);
  state->Save();
}

ORVANE_TYPE(TimedOfferButton);
void TimedOfferButton::Describe(Type<TimedOfferButton>& type) {
  type.Base<OVBehaviour>()
      .Inject(&TimedOfferButton::assetService)
      .Inject(&TimedOfferButton::state)
      .Inject(&TimedOfferButton::clock)
      .Field("type", &TimedOfferButton::type)
      .Field("handler", &TimedOfferButton::handler)
      .Field("cycler", &TimedOfferButton::cycler)
      .Method("Expire", &TimedOfferButton::Expire)
      .Method("Click", &TimedOfferButton::Click);
}

// Ends one second before the slot frees up: at validUntil itself the button is already invalid,
// while the placement handler still counts the offer as running.
bool TimedOfferButton::IsValid() const {
  const auto* offer = state->Value().GetOffer(type);
  return offer && clock->UnixSeconds() < offer->validUntil;
}

void TimedOfferButton::HandleCreated() {
  if (IsValid()) {
    cycler->Add(Owner());
  } else {
    Owner().SetActive(false);
  }
  // Connected even when the button starts hidden, so an offer that begins later can bring it back.
  state->Value().offerChanged += {this, &TimedOfferButton::OnOfferChanged};
}

void TimedOfferButton::HandleDestroyed() {
  OVBehaviour::HandleDestroyed();
  state->Value().offerChanged -= {this, &TimedOfferButton::OnOfferChanged};
}

void TimedOfferButton::OnOfferChanged(TimedOfferType changed) {
  if (changed != type) return;
  // The event does not say whether the offer was set or cleared; looking at the slot again covers
  // both.
  IsValid() ? cycler->Add(Owner()) : Expire();
}

// Also registered by name, next to Click(), so it can be called from outside the code. The button
// leaves the cycler before it is hidden.
void TimedOfferButton::Expire() {
  cycler->Remove(Owner());
  Owner().SetActive(false);
}

void TimedOfferButton::Click() {
  const auto* offer = state->Value().GetOffer(type);
  if (!offer) return;
  Backend::AssetReference shown = TemplateOverride(offer->data.asset);
  // The offer's own template goes first and the handler's is the fallback, which may be absent
  // too.
  if (!shown && handler) shown = handler->Template();
  // The callback is empty because no placement waits behind a tap on the button.
  eventService->Raise(ShowStoreEvent(shown.Name(), LoadTemplate(*assetService, shown), offer->data, {}));
}

ORVANE_TYPE(TimedOfferTimer);
void TimedOfferTimer::Describe(Type<TimedOfferTimer>& type) {
  type.Base<Component>()
      .Inject(&TimedOfferTimer::state)
      .Inject(&TimedOfferTimer::clock)
      .Field("type", &TimedOfferTimer::type)
      .Field("display", &TimedOfferTimer::display)
      .Field("frequency", &TimedOfferTimer::frequency)
      .Field("onTimerEnd", &TimedOfferTimer::onTimerEnd);
}

void TimedOfferTimer::HandleEnabled() {
  const auto* offer = state->Value().GetOffer(type);
  if (!offer) return;
  const std::int64_t now = clock->UnixSeconds();
  // Each enabling measures the time left from the stored end, so time spent disabled is counted.
  if (now < offer->validUntil) return StartCountdown(offer->validUntil);
  onTimerEnd();
  // The timer can be enabled again after the offer has ended; the flag keeps it from listening
  // twice.
  if (!listening) state->Value().offerChanged += {this, &TimedOfferTimer::OnOfferChanged};
  listening = true;
}

void TimedOfferTimer::HandleDestroyed() {
  if (listening) state->Value().offerChanged -= {this, &TimedOfferTimer::OnOfferChanged};
}

void TimedOfferTimer::OnOfferChanged(TimedOfferType changed) {
  if (changed != type) return;
  // A cleared slot has no end time to count down to.
  if (const auto* offer = state->Value().GetOffer(type)) {
    StartCountdown(offer->validUntil);
  }
}

void TimedOfferTimer::StartCountdown(std::int64_t validUntil) {
  // An earlier countdown would otherwise go on writing to the same display and raise onTimerEnd a
  // second time.
  countdown.Stop();
  // From the calendar's milliseconds, so that every timer of the offer shows its next second at the same moment, as
  // the calendar's second turns.
  const double seconds = static_cast<double>(validUntil * 1000 - clock->UnixMilliseconds()) / 1000;
  countdown = StartRoutine(Countdown(seconds));
}

// With 9.75 seconds left it shows 9 and sleeps at most 0.7495 seconds. At 9.0005 left, taking off
// kEarly gives 8.9995, so 8 appears half a millisecond before the second turns. A shorter
// frequency only adds looks in between.
Routine TimedOfferTimer::Countdown(double seconds) {
  // A second shows a millisecond early, more than the calendar rounds by, so that the frame in which the calendar's
  // second turns shows the next.
  constexpr double kEarly = 0.001;
  // A fixed end, so that frames that come late do not add up to a delay.
  const double end = clock->RealTime() + seconds;
  // No time left gives this value at the start, so the first pass draws.
  int shown = -1;
  while (true) {
    const double remaining = end - clock->RealTime();
    // Only a new second is drawn again.
    if (const int whole = static_cast<int>(remaining - kEarly); whole != shown) {
      shown = whole;
      display->UpdateDisplay(whole);
    }
    // Looks again as the shown second ends, if that comes first.
    co_yield WaitForRealSeconds{std::min(static_cast<double>(frequency), remaining - shown - kEarly / 2)};
    if (remaining <= 0) break;
  }
  // Zero is on display before the listeners hear of the end.
  display->UpdateDisplay(0);
  onTimerEnd();
}

}  // namespace Orvane::Solitaire
