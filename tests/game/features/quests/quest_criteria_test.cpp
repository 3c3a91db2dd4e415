/*
 * Checks which quest reports each criterion makes from game events. A test stores a quest on the
 * server with the objectives it wants, creates criteria that listen for events, raises events and
 * compares the collected reports, each a criteria type, sub-type and progress. Objectives must be
 * in place before events are raised, because a criterion reports just what an active objective
 * asks for. The last test needs no events and looks up the texts of objectives.
 */
#include "game/features/quests/quest_criteria.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/quests/quest_service.h"
#include "backend/services/store/purchase_events.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/types/serialization.h"
#include "game/features/quests/quest_events.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/card_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/events/undo_events.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"
#include "game/model/powers/inventory_item_type.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/level_end_events.h"
#include "sdk/purchasing.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;
using Report = std::tuple<int, int, int>;

void InstallQuests(Container& container) {
  const auto config = CreateAsset<Backend::QuestServiceConfig>();
  config->SetLazyInstantiation(false);
  Backend::InstallService(container, config);
}

// Suit and rank are not fields of the card but modifiers added to it. Events carry a plain pointer
// to the card, so the caller must keep the result alive while they are raised.
std::unique_ptr<CardModel> Card(CardSuit suit, CardRank rank, int identity = 1) {
  auto card = std::make_unique<CardModel>(CardRecord{.externalIdentity = identity});
  auto suitModifier = std::make_shared<SuitCardModifier>();
  suitModifier->SetSuit(suit);
  card->AddModifier(suitModifier);
  auto rankModifier = std::make_shared<RankCardModifier>();
  rankModifier->SetRank(rank);
  card->AddModifier(rankModifier);
  return card;
}

class QuestCriteriaTest : public Testing::ServicesTest {
 protected:
  QuestCriteriaTest() : ServicesTest(&InstallQuests) {
    // Signing in comes first, as Ask needs the player's id to write under the right path.
    uid = SignIn();
    events.AddListener<QuestProgressMadeEvent>(&owner, [this](const QuestProgressMadeEvent& event) {
      reports.emplace_back(event.data.criteriaType, event.data.criteriaSubType, event.data.progress);
    });
  }

  // The player's one quest, with these objectives: [criteria type, sub-type].
  void Ask(const std::vector<std::pair<int, int>>& pairs) {
    Json objectives = Json::array();
    for (const auto& [type, subType] : pairs) objectives.push_back({{"ct", type}, {"cst", subType}, {"g", 10}});
    const Json quest = {{"e", 0}, {"o", objectives}, {"r", Json::array()}};
    // One zero of progress for each objective, so that the state matches the quest in length.
    const Json state = {{"p", std::vector<int>(pairs.size(), 0)}};
    server.Write("users/" + uid + "/PlayerQuestData", {{"ql", {quest}}, {"s", {state}}});
    // Waits for the device to take in the written quest. Repeated pairs count separately here, so
    // asking for one pair twice waits for two objectives.
    device.RunUntil([&] { return quests.GetAllActiveObjectives().size() == pairs.size(); });
  }

  template <class C>
  C& Make(const Json& fields) {
    auto criterion = CreateAsset<C>();
    Populate(*criterion, fields);
    device.GetWorld().RootContainer().Inject(*criterion);
    criterion->Initialize();
    criteria.push_back(criterion);
    return *criterion;
  }

  Backend::IEventService& events = device.Get<Backend::IEventService>();
  Backend::IQuestService& quests = device.Get<Backend::IQuestService>();
  Object owner;
  std::string uid;
  std::vector<std::shared_ptr<QuestCriteria>> criteria;
  std::vector<Report> reports;
};

TEST_F(QuestCriteriaTest, CardsReportWhatAnObjectiveAsksForOnceEach) {
  // The suit pair appears twice on purpose: one card must still lead to a single report for it.
  Ask({{2, 3}, {2, 3}, {1, 13}, {3, 2}});
  Make<CardSuitCriteria>({{"criteriaType", "Suit"}, {"gameEventType", "MVCCardActionEvent"}});
  Make<CardRankCriteria>({{"criteriaType", "Rank"}, {"gameEventType", "MVCCardActionEvent"}});
  Make<CardColorCriteria>({{"criteriaType", "Color"}, {"gameEventType", "MVCCardActionEvent"}});

  const auto hearts = Card(CardSuit::Hearts, CardRank::Five);
  const auto clubs = Card(CardSuit::Clubs, CardRank::Two);
  events.Raise(MVCCardActionEvent(hearts.get(), PlayingCardAction::Play));
  events.Raise(MVCCardActionEvent(clubs.get(), PlayingCardAction::Play));
  events.Raise(MVCCardActionEvent(hearts.get(), PlayingCardAction::Draw));
  // The hearts card reports its suit once and the clubs card its colour. Their ranks and the other
  // suit and colour are not asked for, and the draw counts for nothing.
  EXPECT_THAT(reports, ElementsAre(Report{2, 3, 1}, Report{3, 2, 1}));

  // Four table cards destroyed by a power card, two of them Kings.
  reports.clear();
  std::vector<std::unique_ptr<CardModel>> table;
  for (const CardRank rank : {CardRank::King, CardRank::Ace, CardRank::King, CardRank::Queen})
    table.push_back(Card(CardSuit::Spades, rank));
  events.Raise(PawPowerDestroyEvent({table[0].get(), table[1].get(), table[2].get(), table[3].get()}));
  // The rank criterion also hears this event, though its fields name another. Each King reports by
  // itself instead of both as one report of 2, and the black Spades add nothing to the colour
  // objective.
  EXPECT_THAT(reports, ElementsAre(Report{1, 13, 1}, Report{1, 13, 1}));
}

TEST_F(QuestCriteriaTest, AnUndoTakesBackOnlyATableCard) {
  Ask({{2, 3}});
  Make<CardSuitCriteria>({{"criteriaType", "Suit"}, {"gameEventType", "MVCCardActionEvent"}});
  // The identity decides where a card belongs: one below kFirstStockIdentity is a table card, and
  // kFirstStockIdentity itself is the first stock card.
  const auto played = Card(CardSuit::Hearts, CardRank::Five, CardRecord::kFirstStockIdentity - 1);
  const auto drawn = Card(CardSuit::Hearts, CardRank::Six, CardRecord::kFirstStockIdentity);

  events.Raise(RevertLastEntryEvent(RevertEntry{.cardModel = played.get()}));
  // An undone draw puts a stock card back, which no play had counted.
  events.Raise(RevertLastEntryEvent(RevertEntry{.cardModel = drawn.get()}));
  // An entry without a card, as when something other than a card is undone, must pass without a
  // report.
  events.Raise(RevertLastEntryEvent(RevertEntry{}));
  EXPECT_THAT(reports, ElementsAre(Report{2, 3, -1}));
}

TEST_F(QuestCriteriaTest, PurchasesCountCardsBoughtAndTheBoostersOfAProduct) {
  Ask({{13, 0}, {13, 1}, {13, 2}, {11, 0}});
  Make<MatchPurchaseCriteria>({{"criteriaType", "MatchPurchase"}, {"gameEventType", "MatchPurchaseEvent"}});
  Make<PurchaseProductCriteria>({{"criteriaType", "PurchaseProduct"}, {"gameEventType", "PurchaseCompleteEvent"}});

  events.Raise(MatchPurchaseEvent(InventoryItemType::NONE));
  // Adds no report: the single one for sub-type 1 below has progress 3, which comes from the
  // product.
  events.Raise(MatchPurchaseEvent(InventoryItemType::WILD));
  auto product = CreateAsset<Backend::StoreSKU>();
  // Boosters are gathered from the main reward and the bundled items alike: 3 wild cards and 2
  // power cards. The 9 coins are not boosters and go unreported.
  Populate(*product, {{"reward", {{"n", "wild"}, {"q", 3}}},
                      {"bundledItems", {{{"n", "iap_power_card"}, {"q", 2}}, {{"n", "coins"}, {"q", 9}}}}});
  Backend::PurchaseCompleteEvent bought;
  bought.product = product;
  events.Raise(bought);
  EXPECT_THAT(reports, ElementsAre(Report{13, 0, 1}, Report{13, 1, 3}, Report{13, 2, 2}, Report{11, 0, 1}));

  // A purchase that went through without naming its product counts as a purchase, and has no boosters to count.
  reports.clear();
  events.Raise(Backend::PurchaseCompleteEvent{});
  Backend::PurchaseCompleteEvent failed;
  failed.product = product;
  // Having a reason at all marks the purchase as failed, whatever its value, so neither the
  // purchase nor its boosters are counted.
  failed.failureReason = Sdk::PurchaseFailure{};
  events.Raise(failed);
  EXPECT_THAT(reports, ElementsAre(Report{11, 0, 1}));
}

// A pick'em game that was given up on, with nothing shown, was not played.
TEST_F(QuestCriteriaTest, OnlyABonusGamePlayedToItsEndCounts) {
  Ask({{12, 0}});
  Make<MiniGameCriteria>({{"criteriaType", "PlayMiniGame"}, {"gameEventType", "CompletePickemGameEvent"}});
  events.Raise(CompletePickemGameEvent());
  EXPECT_TRUE(reports.empty());
  // The flag marks a game played to its end; the event made without it above led to no report.
  events.Raise(CompletePickemGameEvent(true));
  EXPECT_THAT(reports, ElementsAre(Report{12, 0, 1}));
}

TEST_F(QuestCriteriaTest, CurrenciesAndBoostersReportTheirSubTypes) {
  Ask({{5, 0}, {6, 1}, {4, 100}, {4, 0}});
  Make<EarnSoftCurrencyCriteria>({{"criteriaType", "EarnSoftCurrency"}, {"gameEventType", "GainSoftCurrencyEvent"}});
  Make<SpendSoftCurrencyCriteria>({{"criteriaType", "SpendSoftCurrency"}, {"gameEventType", "SpendSoftCurrencyEvent"}});
  Make<UseInventoryCriteria>({{"criteriaType", "UseInventory"}, {"gameEventType", "SpendPremiumCurrencyEvent"}});

  GainSoftCurrencyEvent earned("Coins");
  // The amount is fractional, while progress is whole: 2.9 is cut to 2, not rounded to 3.
  earned.amount = 2.9F;
  events.Raise(earned);
  events.Raise(SpendSoftCurrencyEvent("STARS", 4));
  // Leads to no report, as neither objective for soft currency asks for gems.
  events.Raise(SpendSoftCurrencyEvent("gems", 4));
  events.Raise(SpendPremiumCurrencyEvent("WILD", 1));
  events.Raise(SpendPremiumCurrencyEvent("POWER_REMOVE_BOMB", 1));
  // A name that matches no booster is passed over without a report.
  events.Raise(SpendPremiumCurrencyEvent("nothing", 1));
  // Currency names match in either case: "Coins" gives sub-type 0 and "STARS" sub-type 1. For
  // boosters, "WILD" gives 100 and "POWER_REMOVE_BOMB" gives 0.
  EXPECT_THAT(reports, ElementsAre(Report{5, 0, 2}, Report{6, 1, 4}, Report{4, 100, 1}, Report{4, 0, 1}));
}

TEST_F(QuestCriteriaTest, ObjectiveTextsComeFromTheFirstCriterionOfTheirType) {
  auto config = CreateAsset<QuestCriteriaConfig>();
  Populate(*config, {{"questCriteria", Json::array()}});
  auto rank = CreateAsset<CardRankCriteria>();
  Populate(*rank, {{"criteriaType", "Rank"}, {"objectiveString", "Play {0}{1}"}});
  auto suit = CreateAsset<CardSuitCriteria>();
  Populate(*suit, {{"criteriaType", "Suit"}, {"objectiveString", "Play {0}"}});
  auto inventory = CreateAsset<UseInventoryCriteria>();
  Populate(*inventory, {{"criteriaType", "UseInventory"}, {"objectiveStrings", {"Use a power", "Use a wild card"}}});
  config->questCriteria = {rank, suit, inventory};

  // The trailing 1 is the progress; the lookup is varied here by type and sub-type.
  const auto text = [&](int type, int subType) { return config->GetObjectiveString({type, subType, 1}); };
  // The two placeholders together form the plural, so that 6 gives "Sixes" and 13 gives "Kings".
  EXPECT_EQ(text(1, 6), "Play Sixes");
  EXPECT_EQ(text(1, 13), "Play Kings");
  EXPECT_EQ(text(2, 3), "Play Hearts");
  // Sub-type 100 leads to the second string of the inventory criterion.
  EXPECT_EQ(text(4, 100), "Use a wild card");
  // No text for these, and no failure either.
  EXPECT_EQ(text(4, 101), "");
  // Sub-type 101 has no string in its criterion, and type 9 has no criterion in the list; both
  // give an empty text.
  EXPECT_EQ(text(9, 0), "");
}

}  // namespace
}  // namespace Orvane::Solitaire
