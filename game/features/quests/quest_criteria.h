// Quest criteria turn what happens in the game into progress reports. Each criterion is a content asset that listens
// for one event class named in its data, and reports (criteria type, sub-type, quantity) when one of the player's
// active objectives asks for exactly that pair: one report however many objectives match. The dispatcher sends the
// reports to the server, at once or held until the criterion's submission event.
#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/types/enum.h"
#include "game/widgets/bridges/game_event_type.h"

namespace Orvane {
class Container;
class TypeInfo;
class World;
}  // namespace Orvane

namespace Orvane::Backend {
class IEventService;
class IQuestService;
struct IGameEvent;
struct Objective;
struct PurchaseCompleteEvent;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class CardModel;
struct MVCCardActionEvent;
struct PawPowerDestroyEvent;
struct RevertLastEntryEvent;

// The numbers of the server's objectives. No criterion reports Login.
enum class QuestCriteriaTypes {
  Login,
  Rank,
  Suit,
  Color,
  UseInventory,
  EarnSoftCurrency,
  SpendSoftCurrency,
  CompleteLevel,
  PeriodicBonus,
  Advertisement,
  UnlockClassic,
  PurchaseProduct,
  PlayMiniGame,
  MatchPurchase
};
ORVANE_ENUM(QuestCriteriaTypes, Login, Rank, Suit, Color, UseInventory, EarnSoftCurrency, SpendSoftCurrency,
            CompleteLevel, PeriodicBonus, Advertisement, UnlockClassic, PurchaseProduct, PlayMiniGame, MatchPurchase)

class QuestCriteria : public Asset {
 public:
  static void Describe(Type<QuestCriteria>& type);

  // Starts listening for the configured event, for as long as the asset lives. Overrides call it first.
  virtual void Initialize();
  // Never fails: a sub-type without a text of its own gives an empty one.
  virtual std::string GetObjectiveString(int criteriaSubType) const;
  virtual void OnEvent(Backend::IGameEvent& gameEvent) = 0;

  QuestCriteriaTypes CriteriaType() const { return criteriaType; }

 protected:
  void SubmitObjective(QuestCriteriaTypes type, int criteriaSubType, int quantity);
  // The designer's text at that index, or an empty one.
  static std::string TextAt(const std::vector<std::string>& texts, int index);

  Handle<Backend::IEventService> eventService;
  Handle<Backend::IQuestService> questService;

  QuestCriteriaTypes criteriaType = QuestCriteriaTypes::Login;
  GameEventType gameEventType;
  std::string objectiveString;
  bool progressShouldBeQueued = false;
  GameEventType queueSubmissionEvent;

 private:
  const TypeInfo* eventType = nullptr;
  const TypeInfo* queueSubmissionEventType = nullptr;
};

// Reports (its own type, 0, 1) for every event of its class. The classes below differ only in name, for content.
class EventCountCriteria : public QuestCriteria {
 public:
  static void Describe(Type<EventCountCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
};

class AdvertisementCriteria final : public EventCountCriteria {
 public:
  static void Describe(Type<AdvertisementCriteria>& type);
};

// A bonus game that was played to its end: a pick'em game given up on, with nothing shown, is not counted.
class MiniGameCriteria final : public EventCountCriteria {
 public:
  static void Describe(Type<MiniGameCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
};

class PeriodicBonusCriteria final : public EventCountCriteria {
 public:
  static void Describe(Type<PeriodicBonusCriteria>& type);
};

class UnlockClassicCriteria final : public EventCountCriteria {
 public:
  static void Describe(Type<UnlockClassicCriteria>& type);
};

// A purchase for money that went through.
class PurchaseProductCriteria final : public QuestCriteria {
 public:
  static void Describe(Type<PurchaseProductCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
};

// A level (sub-type Normal) or a classic game (Classic) that was not lost.
class CompleteLevelCriteria final : public QuestCriteria {
 public:
  enum class SubCriteria { Normal, Classic };

  static void Describe(Type<CompleteLevelCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
  std::string GetObjectiveString(int criteriaSubType) const override;

 private:
  Handle<World> world;
  std::vector<std::string> objectiveStrings;
};

// Coins, stars or free plays, by the event's item id; the amount is truncated toward zero.
class SoftCurrencyCriteria : public QuestCriteria {
 public:
  enum class SubCriteria { Coins, Stars, FreePlay };

  static void Describe(Type<SoftCurrencyCriteria>& type);
  std::string GetObjectiveString(int criteriaSubType) const override;
  // -1, which no objective asks for, for any other name.
  static int GetSubCriteria(const std::string& itemName);

 protected:
  void Report(QuestCriteriaTypes type, Backend::IGameEvent& gameEvent);

 private:
  std::vector<std::string> objectiveStrings;
};

class EarnSoftCurrencyCriteria final : public SoftCurrencyCriteria {
 public:
  static void Describe(Type<EarnSoftCurrencyCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
};

class SpendSoftCurrencyCriteria final : public SoftCurrencyCriteria {
 public:
  static void Describe(Type<SpendSoftCurrencyCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
};

// One consumed booster: sub-type 0 for a power, or the item's own value from WILD (100) on.
class UseInventoryCriteria final : public QuestCriteria {
 public:
  static void Describe(Type<UseInventoryCriteria>& type);
  void OnEvent(Backend::IGameEvent& gameEvent) override;
  // The texts are for 0, 100 and 101, in that order.
  std::string GetObjectiveString(int criteriaSubType) const override;

 private:
  std::vector<std::string> objectiveStrings;
};

// Boosters bought in a match: cards bought with coins, and the wild and power cards in a product bought for money.
class MatchPurchaseCriteria final : public QuestCriteria {
 public:
  enum class SubCriteria { PurchaseCards, PurchaseWild, PurchasePowerCard };

  static void Describe(Type<MatchPurchaseCriteria>& type);
  void Initialize() override;
  void OnEvent(Backend::IGameEvent& gameEvent) override;
  std::string GetObjectiveString(int criteriaSubType) const override;

 private:
  void OnPurchaseComplete(const Backend::PurchaseCompleteEvent& event);

  std::vector<std::string> objectiveStrings;
};

// Counts cards: played (+1), taken back by an undo (-1) and destroyed by a power card (+1 each).
class CardEventCriteria : public QuestCriteria {
 public:
  static void Describe(Type<CardEventCriteria>& type);
  void Initialize() override;
  void OnEvent(Backend::IGameEvent& gameEvent) override;
  virtual void SubmitCardData(const CardModel& card, int quantity) = 0;

 private:
  void OnRevert(const RevertLastEntryEvent& event);
  void OnPowerDestroy(const PawPowerDestroyEvent& event);
};

class CardRankCriteria final : public CardEventCriteria {
 public:
  static void Describe(Type<CardRankCriteria>& type);
  void SubmitCardData(const CardModel& card, int quantity) override;
  // {0} the rank's name, {1} its plural ending.
  std::string GetObjectiveString(int criteriaSubType) const override;
};

class CardSuitCriteria final : public CardEventCriteria {
 public:
  static void Describe(Type<CardSuitCriteria>& type);
  void SubmitCardData(const CardModel& card, int quantity) override;
  std::string GetObjectiveString(int criteriaSubType) const override;
};

// Red for Diamonds and Hearts, Black for the others.
class CardColorCriteria final : public CardEventCriteria {
 public:
  static void Describe(Type<CardColorCriteria>& type);
  void SubmitCardData(const CardModel& card, int quantity) override;
  std::string GetObjectiveString(int criteriaSubType) const override;
};

// The designer's list of criteria. It readies them when quests start.
class QuestCriteriaConfig final : public Asset {
 public:
  static void Describe(Type<QuestCriteriaConfig>& type);

  // Injects and initialises each criterion, in list order.
  void InitializeCriteria();
  // That of the first criterion of the objective's type; empty when there is none.
  std::string GetObjectiveString(const Backend::Objective& objective) const;

  std::vector<std::shared_ptr<QuestCriteria>> questCriteria;

 private:
  Handle<Container> container;
};

}  // namespace Orvane::Solitaire
