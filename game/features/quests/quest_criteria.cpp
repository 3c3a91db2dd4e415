/*
 * Turns game events into progress on quest objectives. QuestCriteriaConfig injects and initializes
 * the criteria, each of which listens to the event type named in its data, works out a sub type
 * and a quantity, and calls SubmitObjective. That raises a QuestProgressMadeEvent only if an
 * active objective asks for this type and sub type. The config also finds an objective's text
 * through the criterion of its type, so a sub type has to mean the same in the reports, the
 * objectives and the texts.
 */
#include "game/features/quests/quest_criteria.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "backend/foundation/events/event_service.h"
#include "backend/services/quests/quest_service.h"
#include "backend/services/store/purchase_events.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/features/quests/quest_events.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/events/undo_events.h"
#include "game/model/powers/inventory_item_type.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/level_end_events.h"

namespace Orvane::Solitaire {
namespace {

// An empty name, an unknown name and a type that is not a game event all give null, so a caller
// has one case to check.
const TypeInfo* FindEvent(const std::string& name) {
  const TypeInfo* type = name.empty() ? nullptr : TypeInfo::Find(name);
  return type && type->Is<Backend::IGameEvent>() ? type : nullptr;
}

// A designer's text with a mistake in its placeholders is shown as it stands.
template <class... Args>
std::string Format(const std::string& text, const Args&... args) {
  try {
    // The text comes from data, so fmt checks it only here and throws on a bad placeholder. A text
    // with fewer placeholders than arguments is no mistake: fmt ignores the rest.
    return fmt::format(fmt::runtime(text), args...);
  } catch (const fmt::format_error&) {
    return text;
  }
}

// Objectives carry their types as plain numbers, so enums are compared by value. Renumbering an
// enumerator would change which objectives it matches.
template <class E>
int Value(E value) {
  return static_cast<int>(value);
}

}  // namespace

ORVANE_TYPE(QuestCriteria);
void QuestCriteria::Describe(Type<QuestCriteria>& type) {
  type.Base<Asset>()
      .Inject(&QuestCriteria::eventService)
      .Inject(&QuestCriteria::questService)
      .Field("criteriaType", &QuestCriteria::criteriaType)
      .Field("gameEventType", &QuestCriteria::gameEventType)
      .Field("objectiveString", &QuestCriteria::objectiveString)
      .Field("progressShouldBeQueued", &QuestCriteria::progressShouldBeQueued)
      .Field("queueSubmissionEvent", &QuestCriteria::queueSubmissionEvent);
}

void QuestCriteria::Initialize() {
  eventType = FindEvent(gameEventType.name);
  // This event is optional: a name that is empty or not found leaves null, which goes into the
  // reports without an error.
  queueSubmissionEventType = FindEvent(queueSubmissionEvent.name);
  if (!eventType) return Log::Error("Quest criterion '{}' names no event: '{}'", AssetName(), gameEventType.name);
  // The event type is known only from data, so the handler receives the base IGameEvent and the
  // derived criteria cast it to what they expect.
  eventService->AddListener(this, eventType->Id(), Backend::GenericEventHandler{this, &QuestCriteria::OnEvent});
}

std::string QuestCriteria::GetObjectiveString(int) const { return objectiveString; }

std::string QuestCriteria::TextAt(const std::vector<std::string>& texts, int index) {
  // The signed size lets a negative index be compared correctly. An index outside the list gives
  // an empty text.
  return index >= 0 && index < std::ssize(texts) ? texts[index] : std::string();
}

void QuestCriteria::SubmitObjective(QuestCriteriaTypes type, int criteriaSubType, int quantity) {
  const auto objectives = questService->GetAllActiveObjectives();
  // Both numbers must match: a report of sub type 1 does nothing for an objective of the same type
  // with sub type 2. The quantity may be negative, when a play is undone.
  const bool asked = std::ranges::any_of(objectives, [&](const Backend::Objective& objective) {
    return objective.criteriaType == Value(type) && objective.criteriaSubType == criteriaSubType;
  });
  if (!asked) return;
  // A new event for each report: the dispatcher may hold its data.
  QuestProgressMadeEvent report;
  report.data = {.criteriaType = Value(type), .criteriaSubType = criteriaSubType, .progress = quantity};
  report.queued = progressShouldBeQueued;
  report.queueSubmissionEvent = queueSubmissionEventType;
  eventService->Raise(report);
}

ORVANE_TYPE(EventCountCriteria);
void EventCountCriteria::Describe(Type<EventCountCriteria>& type) { type.Base<QuestCriteria>(); }
// Each event counts as one step of sub type 0, whatever it carries. The criterion type comes from
// the asset, so the derived classes need no code of their own to count.
void EventCountCriteria::OnEvent(Backend::IGameEvent&) { SubmitObjective(criteriaType, 0, 1); }

ORVANE_TYPE(AdvertisementCriteria);
void AdvertisementCriteria::Describe(Type<AdvertisementCriteria>& type) { type.Base<EventCountCriteria>(); }
ORVANE_TYPE(MiniGameCriteria);
void MiniGameCriteria::Describe(Type<MiniGameCriteria>& type) { type.Base<EventCountCriteria>(); }
void MiniGameCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  const auto* pickem = dynamic_cast<const CompletePickemGameEvent*>(&gameEvent);
  // Only a CompletePickemGameEvent can say that it was not played, and then it is skipped. An
  // event of another type fails the cast and counts.
  if (!pickem || pickem->played) EventCountCriteria::OnEvent(gameEvent);
}
ORVANE_TYPE(PeriodicBonusCriteria);
void PeriodicBonusCriteria::Describe(Type<PeriodicBonusCriteria>& type) { type.Base<EventCountCriteria>(); }
ORVANE_TYPE(UnlockClassicCriteria);
void UnlockClassicCriteria::Describe(Type<UnlockClassicCriteria>& type) { type.Base<EventCountCriteria>(); }

ORVANE_TYPE(PurchaseProductCriteria);
void PurchaseProductCriteria::Describe(Type<PurchaseProductCriteria>& type) { type.Base<QuestCriteria>(); }
void PurchaseProductCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  const auto* purchase = dynamic_cast<const Backend::PurchaseCompleteEvent*>(&gameEvent);
  if (purchase && !purchase->failureReason) SubmitObjective(criteriaType, 0, 1);
}

ORVANE_TYPE(CompleteLevelCriteria);
void CompleteLevelCriteria::Describe(Type<CompleteLevelCriteria>& type) {
  type.Base<QuestCriteria>()
      .Inject(&CompleteLevelCriteria::world)
      .Field("objectiveStrings", &CompleteLevelCriteria::objectiveStrings);
}

void CompleteLevelCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  const auto* end = dynamic_cast<const MatchEndEvent*>(&gameEvent);
  if (!end || end->Failed()) return;
  // The mode is read from the current scene while the event is handled: "Level" is Normal, and a
  // scene of any other name is Classic.
  const SubCriteria mode = world->SceneName() == "Level" ? SubCriteria::Normal : SubCriteria::Classic;
  SubmitObjective(QuestCriteriaTypes::CompleteLevel, Value(mode), 1);
}

std::string CompleteLevelCriteria::GetObjectiveString(int criteriaSubType) const {
  // The sub type is used directly as the position in the list, so the texts must stand in the
  // order of SubCriteria's numbers.
  return TextAt(objectiveStrings, criteriaSubType);
}

ORVANE_TYPE(SoftCurrencyCriteria);
void SoftCurrencyCriteria::Describe(Type<SoftCurrencyCriteria>& type) {
  type.Base<QuestCriteria>().Field("objectiveStrings", &SoftCurrencyCriteria::objectiveStrings);
}

std::string SoftCurrencyCriteria::GetObjectiveString(int criteriaSubType) const {
  return TextAt(objectiveStrings, criteriaSubType);
}

int SoftCurrencyCriteria::GetSubCriteria(const std::string& itemName) {
  const std::string name = ToLower(itemName);
  if (name == kCoins) return Value(SubCriteria::Coins);
  if (name == kStars) return Value(SubCriteria::Stars);
  if (name == kFreePlay) return Value(SubCriteria::FreePlay);
  // An item that is none of the three still reaches SubmitObjective, where -1 matches only an
  // objective whose sub type is -1.
  return -1;
}

// Earning and spending share this and differ only in the type they pass. Which of the two happened
// is not read from the event, so each asset must name the right event.
void SoftCurrencyCriteria::Report(QuestCriteriaTypes type, Backend::IGameEvent& gameEvent) {
  const auto* currency = dynamic_cast<const CurrencyEvent*>(&gameEvent);
  if (!currency) return;
  // Fractions are cut off toward zero: an amount of 2.9 counts as 2, and 0.5 as 0.
  SubmitObjective(type, GetSubCriteria(currency->ItemID()), static_cast<int>(std::trunc(currency->Amount())));
}

ORVANE_TYPE(EarnSoftCurrencyCriteria);
void EarnSoftCurrencyCriteria::Describe(Type<EarnSoftCurrencyCriteria>& type) { type.Base<SoftCurrencyCriteria>(); }
void EarnSoftCurrencyCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  Report(QuestCriteriaTypes::EarnSoftCurrency, gameEvent);
}

ORVANE_TYPE(SpendSoftCurrencyCriteria);
void SpendSoftCurrencyCriteria::Describe(Type<SpendSoftCurrencyCriteria>& type) { type.Base<SoftCurrencyCriteria>(); }
void SpendSoftCurrencyCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  Report(QuestCriteriaTypes::SpendSoftCurrency, gameEvent);
}

ORVANE_TYPE(UseInventoryCriteria);
void UseInventoryCriteria::Describe(Type<UseInventoryCriteria>& type) {
  type.Base<QuestCriteria>().Field("objectiveStrings", &UseInventoryCriteria::objectiveStrings);
}

void UseInventoryCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  const auto* spent = dynamic_cast<const CurrencyEvent*>(&gameEvent);
  // Stays empty both for an event of another type and for an item id that names no
  // InventoryItemType.
  const auto item = spent ? ParseEnum<InventoryItemType>(spent->ItemID()) : std::nullopt;
  if (!item) return;
  // Items numbered below WILD share sub type 0, while WILD and those after it report their own
  // number. Each event counts as one use, as the amount is not read.
  SubmitObjective(QuestCriteriaTypes::UseInventory, Value(*item) >= Value(InventoryItemType::WILD) ? Value(*item) : 0,
                  1);
}

std::string UseInventoryCriteria::GetObjectiveString(int criteriaSubType) const {
  // The sub types are item numbers here, not positions, so they are mapped by hand: 0 to the first
  // text, WILD to the second, POWER_CARD to the third. Another item has no text.
  if (criteriaSubType == 0) return TextAt(objectiveStrings, 0);
  if (criteriaSubType == Value(InventoryItemType::WILD)) return TextAt(objectiveStrings, 1);
  if (criteriaSubType == Value(InventoryItemType::POWER_CARD)) return TextAt(objectiveStrings, 2);
  return {};
}

ORVANE_TYPE(MatchPurchaseCriteria);
void MatchPurchaseCriteria::Describe(Type<MatchPurchaseCriteria>& type) {
  type.Base<QuestCriteria>().Field("objectiveStrings", &MatchPurchaseCriteria::objectiveStrings);
}

void MatchPurchaseCriteria::Initialize() {
  // The base listens to the event from the asset, which serves OnEvent. Purchases from the store
  // come through the second listener, which is added even if the asset names no valid event.
  QuestCriteria::Initialize();
  eventService->AddListener<Backend::PurchaseCompleteEvent>(this, &MatchPurchaseCriteria::OnPurchaseComplete);
}

void MatchPurchaseCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  const auto* purchase = dynamic_cast<const MatchPurchaseEvent*>(&gameEvent);
  // A purchase without an inventory item counts as one of cards; those of other items are not
  // counted.
  if (purchase && purchase->itemType == InventoryItemType::NONE) {
    SubmitObjective(criteriaType, Value(SubCriteria::PurchaseCards), 1);
  }
}

void MatchPurchaseCriteria::OnPurchaseComplete(const Backend::PurchaseCompleteEvent& event) {
  // A purchase that went through may still name no product: then there is nothing to count.
  if (event.failureReason || !event.product) return;
  // The product's main reward and its bundled items count alike, each with its own quantity. A
  // product with 3 "wild" and a bundled 2 "power_card" reports 3 under PurchaseWild and 2 under
  // PurchasePowerCard.
  std::vector<Backend::Reward> rewards{event.product->Reward()};
  std::ranges::copy(event.product->BundledItems(), std::back_inserter(rewards));
  for (const Backend::Reward& reward : rewards) {
    // Two names stand for the same item in each case. The comparison is exact, and a reward of any
    // other name is passed over.
    if (reward.name == "wild" || reward.name == "wild_item") {
      SubmitObjective(criteriaType, Value(SubCriteria::PurchaseWild), reward.quantity);
    } else if (reward.name == "power_card" || reward.name == "iap_power_card") {
      SubmitObjective(criteriaType, Value(SubCriteria::PurchasePowerCard), reward.quantity);
    }
  }
}

std::string MatchPurchaseCriteria::GetObjectiveString(int criteriaSubType) const {
  return TextAt(objectiveStrings, criteriaSubType);
}

// Decides when a card counts, and leaves it to SubmitCardData of the derived criteria what it
// counts as: its rank, suit or color. A play and a destroyed card add one, an undone play takes
// one away.
ORVANE_TYPE(CardEventCriteria);
void CardEventCriteria::Describe(Type<CardEventCriteria>& type) { type.Base<QuestCriteria>(); }

void CardEventCriteria::Initialize() {
  QuestCriteria::Initialize();
  eventService->AddListener<RevertLastEntryEvent>(this, &CardEventCriteria::OnRevert);
  eventService->AddListener<PawPowerDestroyEvent>(this, &CardEventCriteria::OnPowerDestroy);
}

void CardEventCriteria::OnEvent(Backend::IGameEvent& gameEvent) {
  const auto* action = dynamic_cast<const MVCCardActionEvent*>(&gameEvent);
  if (action && action->action == PlayingCardAction::Play && action->card) SubmitCardData(*action->card, 1);
}

void CardEventCriteria::OnRevert(const RevertLastEntryEvent& event) {
  // An undone draw puts back a stock card, which was never counted as played.
  const CardModel* card = event.entry.cardModel ? &*event.entry.cardModel : nullptr;
  // The card is reported with the same attributes as when it was played, so the -1 meets the same
  // sub type as the earlier 1.
  if (card && !card->CameFromStock()) SubmitCardData(*card, -1);
}

void CardEventCriteria::OnPowerDestroy(const PawPowerDestroyEvent& event) {
  // Destroyed cards arrive in one event for all of them, and each is reported by itself.
  for (const CardModel* card : event.destroyed) {
    if (card) SubmitCardData(*card, 1);
  }
}

ORVANE_TYPE(CardRankCriteria);
void CardRankCriteria::Describe(Type<CardRankCriteria>& type) { type.Base<CardEventCriteria>(); }

void CardRankCriteria::SubmitCardData(const CardModel& card, int quantity) {
  const CardRank rank = card.Attributes().rank;
  // A card without a rank belongs to no objective of this kind and is not reported.
  if (rank != CardRank::None) SubmitObjective(QuestCriteriaTypes::Rank, Value(rank), quantity);
}

std::string CardRankCriteria::GetObjectiveString(int criteriaSubType) const {
  const auto rank = static_cast<CardRank>(criteriaSubType);
  // The second argument is the plural ending: a text with "{}{}" becomes "Sixes" for Six, while
  // other ranks take a plain "s".
  return Format(objectiveString, EnumName(rank), rank == CardRank::Six ? "es" : "s");
}

ORVANE_TYPE(CardSuitCriteria);
void CardSuitCriteria::Describe(Type<CardSuitCriteria>& type) { type.Base<CardEventCriteria>(); }

void CardSuitCriteria::SubmitCardData(const CardModel& card, int quantity) {
  const CardSuit suit = card.Attributes().suit;
  if (suit != CardSuit::None) SubmitObjective(QuestCriteriaTypes::Suit, Value(suit), quantity);
}

std::string CardSuitCriteria::GetObjectiveString(int criteriaSubType) const {
  return Format(objectiveString, EnumName(static_cast<CardSuit>(criteriaSubType)));
}

ORVANE_TYPE(CardColorCriteria);
void CardColorCriteria::Describe(Type<CardColorCriteria>& type) { type.Base<CardEventCriteria>(); }

void CardColorCriteria::SubmitCardData(const CardModel& card, int quantity) {
  const CardSuit suit = card.Attributes().suit;
  if (suit == CardSuit::None) return;
  // The color follows from the suit's number: the bit of value 2 makes it Red, so 2 and 3 are Red
  // and 1 is Black. This rests on the order of CardSuit. None has to be sorted out before, or it
  // would get a color too.
  const CardColor color = (Value(suit) & 2) != 0 ? CardColor::Red : CardColor::Black;
  SubmitObjective(QuestCriteriaTypes::Color, Value(color), quantity);
}

std::string CardColorCriteria::GetObjectiveString(int criteriaSubType) const {
  return Format(objectiveString, EnumName(static_cast<CardColor>(criteriaSubType)));
}

ORVANE_TYPE(QuestCriteriaConfig);
void QuestCriteriaConfig::Describe(Type<QuestCriteriaConfig>& type) {
  type.Base<Asset>()
      .Inject(&QuestCriteriaConfig::container)
      .Field("questCriteria", &QuestCriteriaConfig::questCriteria);
}

void QuestCriteriaConfig::InitializeCriteria() {
  for (const auto& criterion : questCriteria) {
    if (!criterion) continue;
    // Injection must come first, because Initialize already uses the event service to add its
    // listeners.
    container->Inject(*criterion);
    criterion->Initialize();
  }
}

std::string QuestCriteriaConfig::GetObjectiveString(const Backend::Objective& objective) const {
  for (const auto& criterion : questCriteria) {
    // The first criterion of the type gives the text, so the order of the list matters if two
    // share a type. Without a match the text is empty.
    if (criterion && Value(criterion->CriteriaType()) == objective.criteriaType) {
      return criterion->GetObjectiveString(objective.criteriaSubType);
    }
  }
  return {};
}

}  // namespace Orvane::Solitaire
