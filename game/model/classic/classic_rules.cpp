/*
 * Picks the parts of each classic game: which condition class answers under which role id, which
 * extra arguments the model's constructor gets, and which class stands for AbstractMatchModel. Two
 * helpers bind the conditions; each installer uses them and then binds its model. Every installer
 * binds both kTableCondition and AbstractMatchModel, so two of them on one container would bind
 * the same keys twice.
 */
#include "game/model/classic/classic_rules.h"

#include "engine/core/container.h"
#include "game/model/classic/games/clock_match_model.h"
#include "game/model/classic/games/free_cell_match_model.h"
#include "game/model/classic/games/golf_match_model.h"
#include "game/model/classic/games/klondike_match_model.h"
#include "game/model/classic/games/pyramid_match_model.h"
#include "game/model/classic/games/spider_match_model.h"
#include "game/model/classic/games/yukon_match_model.h"
#include "game/model/classic/match_conditions.h"

namespace Orvane::Solitaire::Klondike {
namespace {

// All conditions share the IMatchCondition interface, so the id alone tells them apart. It must
// equal the one a model names in Describe, as FoundationMatchModel does with kRemovedCondition.
template <class Condition>
void BindCondition(Container& container, const char* id) {
  container.Bind<IMatchCondition>().WithId(id).To<Condition>();
}

void BindFoundationGameConditions(Container& container) {
  BindCondition<AlternatingRankCompareMatchCondition>(container, kTableCondition);
  BindCondition<SameSuitRankCompareMatchCondition>(container, kRemovedCondition);
}

}  // namespace

void InstallKlondikeRules(Container& container, int drawCount, bool allowRestock) {
  BindFoundationGameConditions(container);
  // Becomes the Options argument that KlondikeMatchModel lists after Deck& in its Describe.
  container.BindValue(KlondikeMatchModel::Options{drawCount, allowRestock}).For<KlondikeMatchModel>();
  container.Bind<AbstractMatchModel>().To<KlondikeMatchModel>();
}

void InstallYukonRules(Container& container) {
  BindFoundationGameConditions(container);
  container.Bind<AbstractMatchModel>().To<YukonMatchModel>();
}

void InstallFreeCellRules(Container& container) {
  BindFoundationGameConditions(container);
  container.Bind<AbstractMatchModel>().To<FreeCellMatchModel>();
}

void InstallSpiderRules(Container& container, int suitCount) {
  // Placing and moving are judged apart: a 7 of hearts may lie on an 8 of spades, but the two then
  // do not move together.
  BindCondition<AscendingRankMatchCondition>(container, kTableCondition);
  BindCondition<AscendingSameSuitMatchCondition>(container, kMoveCondition);
  container.BindValue(suitCount).For<SpiderMatchModel>();
  container.Bind<AbstractMatchModel>().To<SpiderMatchModel>();
}

void InstallPyramidRules(Container& container) {
  BindCondition<AscendingRankMatchCondition>(container, kTableCondition);
  container.Bind<AbstractMatchModel>().To<PyramidMatchModel>();
}

void InstallGolfRules(Container& container) {
  BindCondition<AdjacentRankMatchCondition>(container, kTableCondition);
  container.Bind<AbstractMatchModel>().To<GolfMatchModel>();
}

void InstallClockRules(Container& container) {
  BindCondition<AlternatingRankCompareMatchCondition>(container, kTableCondition);
  container.Bind<AbstractMatchModel>().To<ClockMatchModel>();
}

}  // namespace Orvane::Solitaire::Klondike
