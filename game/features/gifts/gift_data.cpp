/*
 * Keeps the player's gifts and the codes that wait. A change to the gifts is saved and then
 * announced to subscribers, while a change to the codes does neither. A pushed gift message queues
 * its code and raises the dialog's event, so the dialog finds the code already in the list.
 */
#include "game/features/gifts/gift_data.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "backend/services/notifications/push_messaging_service.h"
#include "engine/core/clock.h"

namespace Orvane::Solitaire {

void Gift::Describe(Type<Gift>& type) {
  type.Field("rewardType", &Gift::rewardType)
      .Key("r")
      .Field("rewardQuantity", &Gift::rewardQuantity)
      .Key("q")
      .Field("source", &Gift::source)
      .Key("s")
      .Field("message", &Gift::message)
      .Key("m")
      .Field("receivedTime", &Gift::receivedTime)
      .Key("t");
}

Gift Gift::Create(std::string source, std::string message, const Backend::Reward& reward, std::int64_t now) {
  // Filled by position: the order here must follow the order in which Gift declares its fields.
  return {reward.name, reward.quantity, std::move(source), std::move(message), now};
}

ORVANE_TYPE(ShowGiftDialogEvent);

ORVANE_TYPE(GiftData);
void GiftData::Describe(Type<GiftData>& type) {
  type.Base<AbstractPersistentObject>()
      .Inject(&GiftData::eventService)
      .Inject(&GiftData::clock)
      .Inject(&GiftData::Initialize);
  type.Field("gifts", &GiftData::gifts).Key("g");
}

void GiftData::Initialize(Backend::IEventService& events) {
  events.AddListener<Backend::NotificationReceivedEvent>(this, &GiftData::OnNotification);
}

void GiftData::Add(std::string source, std::string message, const Backend::Reward& reward) {
  gifts.push_back(Gift::Create(std::move(source), std::move(message), reward, clock->UnixSeconds()));
  Save();
  Notify();
}

void GiftData::Add(const std::string& code) {
  if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
}

void GiftData::Remove(const Gift& gift) {
  // Equality covers all five fields, so two gifts of the same reward received at different seconds
  // are told apart.
  const auto found = std::ranges::find(gifts, gift);
  if (found == gifts.end()) return;
  gifts.erase(found);
  Save();
  Notify();
}

void GiftData::Remove(const std::string& code) {
  // One copy goes at a time: with A, B, A waiting, removing A leaves B, A.
  if (const auto found = std::ranges::find(codes, code); found != codes.end()) codes.erase(found);
}

void GiftData::OnNotification(const Backend::NotificationReceivedEvent& event) {
  const auto type = event.payload.find("payload_type");
  const auto value = event.payload.find("payload_value");
  // Both entries must be present; the checks against end() come before either iterator is read.
  if (type == event.payload.end() || type->second != "gift" || value == event.payload.end()) return;
  // A pushed code is sent even when the same one waits already.
  codes.push_back(value->second);
  eventService->Raise<ShowGiftDialogEvent>([](ShowGiftDialogEvent& show) {
    // The event object is used again by later raises, so a stale continuation has to be cleared
    // here.
    show.continuation = {};
    show.function = ShowGiftDialogEvent::Function::Redeem;
  });
}

}  // namespace Orvane::Solitaire
