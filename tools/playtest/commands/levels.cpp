// Commands that get into a level without the menus, and play it.

#include <ranges>

#include "backend/foundation/utility/blockade.h"
#include "engine/core/container.h"
#include "engine/physics/box_collider.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/match_setup.h"
#include "game/match/table/match_view.h"
#include "game/match/table/stock_pile_view.h"
#include "game/match/track/moving_track.h"
#include "game/model/blockade_type.h"
#include "game/model/match/match_model.h"
#include "game/model/windowless/bot.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "server/backend_server.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

using namespace Solitaire;

// More than any level takes that can be played out.
constexpr int kMaxMoves = 500;
constexpr float kTolerance = 0.01f;

template <class T>
T& Service(Playthrough& play) {
  return *play.GetWorld().RootContainer().Resolve<T>();
}

void WaitForInput(Playthrough& play) {
  const auto& blockade = Service<Backend::IBlockade>(play);
  play.WaitFor([&]() -> std::string { return blockade.IsBlocked(BlockadeType::Input) ? "input stays blocked" : ""; });
}

MatchSetup& WaitForMatch(Playthrough& play) {
  Handle<MatchSetup> setup;
  play.WaitFor([&]() -> std::string {
    setup = play.GetWorld().SceneRoot().GetComponentInChildren<MatchSetup>();
    return setup && setup->Model() ? "" : "no level has been dealt";
  });
  return *setup;
}

// Selects the level of the line and asks for its start.
void StartLevel(Playthrough& play, ScriptLine& line) {
  const auto index = [&] { return static_cast<int>(line.Number()); };
  const Progression place{index(), index(), index()};
  auto& selection = Service<ILevelSelectionService>(play);
  if (!line.AtEnd()) {
    Level& level = selection.GetWorld(place.world)->cities.at(place.city).levels.at(place.level);
    const std::string id = line.Word();
    level.levelAsset = Backend::AssetReference(id);
    level.matchModAsset = Backend::AssetReference(id + "/table");
    level.stockPileAsset = Backend::AssetReference(id + "/stock");
  }

  WaitForInput(play);
  selection.SelectWorld(place.world);
  selection.EnterWorld();
  selection.SelectCity(place.city);
  selection.SelectLevel(place.level);
  if (!selection.CheckHasEntryFee()) throw Failure("the player cannot pay for the level");
  selection.LoadSelectedLevel();
}

void LoadLevel(Playthrough& play, ScriptLine& line) {
  const Handle<SceneObject> oldScene = &play.GetWorld().SceneRoot();
  StartLevel(play, line);
  play.WaitFor([&]() -> std::string { return oldScene ? "the level does not load" : ""; });
  WaitForMatch(play);
}

// Once all that was saved has been stored, the charge leaves in the next frame, so that the script's next line still
// comes first.
void PayForLevel(Playthrough& play, ScriptLine& line, bool unanswered) {
  PlayerData& player = Service<IPlayerService>(play).GetPlayerData();
  // A free play, such as one that the daily wheel gave on arriving, would start the level without a fee.
  player.SetFreePlays(0);
  const auto stored = player.Flush();
  play.WaitFor([&]() -> std::string { return stored.IsPending() ? "what was saved is not stored" : ""; });
  if (stored.IsRejected()) throw Failure("what was saved cannot be stored");
  // With nothing left to store, the charge is the next request to leave: cut now, the server carries it out and its
  // answer never comes, however quickly the server answers.
  if (unanswered) play.OwnServer().SetLosingReplies(true);
  StartLevel(play, line);
}

void EnterLevel(Playthrough& play, ScriptLine& line) {
  LoadLevel(play, line);
  WaitForInput(play);
}

// A track takes taps while it scrolls, but a player would wait for the cards that it brings.
void WaitForTrack(Playthrough& play, const MatchSetup& setup) {
  if (!setup.Owner().GetComponent<IMovingTrack>()) return;
  constexpr int kFramesToSetOff = 4;
  const Handle<SceneObject> table = setup.Owner().Find(MatchView::kTablePile);
  play.WaitFor([&]() -> std::string {
    const Vec3 before = table->Position();
    play.Step(kFramesToSetOff);
    return table->Position() == before ? "" : "the table does not come to rest";
  });
}

// Cards share names, so one is reached by its view and not by a path.
void TapCard(Playthrough& play, const CardView& card) {
  std::optional<Vec2> point;
  play.WaitFor([&]() -> std::string {
    const Aim aim = AimAt(card.Owner());
    const auto before = std::exchange(point, aim.point);
    if (!aim.obstacle.empty()) return ExactPath(card.Owner()) + ' ' + aim.obstacle;
    return before == point ? "" : ExactPath(card.Owner()) + " does not come to rest";
  });
  Hand(play).TapAt(*point);
}

void PlayLevel(Playthrough& play, ScriptLine& line) {
  const int moves = line.AtEnd() ? kMaxMoves : static_cast<int>(line.Number());
  const Handle<MatchSetup> setup = &WaitForMatch(play);
  for (int move = 0; move < moves; ++move) {
    WaitForInput(play);
    WaitForTrack(play, *setup);
    const CardModel* card = Bot::ChooseMove(*setup->Model());
    if (!card) return;
    TapCard(play, setup->LookupTable().At(*card));
  }
  if (moves == kMaxMoves) throw Failure("the level does not end");
}

void TapCardByName(Playthrough& play, ScriptLine& line) {
  const std::string wanted = line.Text();
  const MatchSetup& setup = WaitForMatch(play);
  WaitForInput(play);
  const MatchModel& match = *setup.Model();
  if (wanted == "stock" && !match.StockPile().empty())
    return TapCard(play, setup.LookupTable().At(*match.StockPile().front()));
  if (wanted == "reserve" && match.ReservedCard()) return TapCard(play, setup.LookupTable().At(*match.ReservedCard()));
  for (const CardModel* card : match.ShownCards()) {
    if (ToString(card->Attributes()) == wanted) return TapCard(play, setup.LookupTable().At(*card));
  }
  throw Failure(wanted + " is not to be seen");
}

// Empty when the card is seen as, and where, the model has it.
std::string FaultOf(const CardView& view, const MatchModel& match, const MatchPiles& piles) {
  const CardModel& card = *view.Model();
  const SceneObject& object = view.Owner();
  const auto liesAt = [&](Vec3 place) { return glm::distance(object.Position(), place) < kTolerance; };

  bool inPlace = false;
  if (Contains(match.TablePile(), card)) {
    inPlace = liesAt(view.Origin().position + piles.tablePile->Position());
  } else if (Contains(match.StockPile(), card)) {
    const auto shown = piles.stockPile->Cards() | std::views::transform([](const auto& each) { return each->Model(); });
    inPlace = object.Parent() == &piles.stockPile->Owner() && std::ranges::equal(shown, match.StockPile());
  } else if (Contains(match.DiscardPile(), card)) {
    const bool onTop = object.SiblingIndex() == piles.discardPile->ChildCount() - 1;
    inPlace = liesAt(piles.discardPile->Position()) && onTop == (&card == match.DiscardTop());
  } else if (&card == match.ReservedCard()) {
    inPlace = liesAt(piles.reserveSpot->Position());
  } else {
    return object.FindDescendant("Body")->WorldScale().x < kTolerance ? "" : "should be gone";
  }
  if (!inPlace) return "is out of place";
  if (card.isPlayable && !object.GetComponent<BoxCollider>()->IsEnabled()) return "takes no taps";
  if (std::abs(object.WorldScale().x - 1) > kTolerance) return "is not at its full size";
  return object.FindDescendant("Front")->ActiveSelf() == card.isShown ? "" : "shows the wrong side";
}

void ExpectPiles(Playthrough& play, ScriptLine& line) {
  const std::string wanted = line.AtEnd() ? "" : line.Rest();
  const MatchSetup& setup = WaitForMatch(play);
  const MatchModel& match = *setup.Model();
  play.WaitFor([&]() -> std::string {
    const std::string sizes =
        fmt::format("{} {} {}", match.TablePile().size(), match.StockPile().size(), match.DiscardPile().size());
    if (!wanted.empty() && sizes != wanted) return "the piles hold " + sizes;
    // The end of a match sweeps cards away that the model still has.
    if (match.MatchComplete()) return "";
    for (const auto& view : setup.LookupTable().Views()) {
      const std::string fault = FaultOf(*view, match, setup.Owner().GetComponent<MatchView>()->Piles());
      if (!fault.empty()) return ExactPath(view->Owner()) + ' ' + fault;
    }
    return "";
  });
}

const CommandTable kCommands{
    {"load-level WORLD CITY LEVEL [LEVEL_ID]", LoadLevel},
    {"enter-level WORLD CITY LEVEL [LEVEL_ID]", EnterLevel},
    {"pay-level WORLD CITY LEVEL", [](Playthrough& play, ScriptLine& line) { PayForLevel(play, line, false); }},
    {"pay-level-unanswered WORLD CITY LEVEL",
     [](Playthrough& play, ScriptLine& line) { PayForLevel(play, line, true); }},
    {"play-level [MOVES]", PlayLevel},
    {"tap-card CARD", TapCardByName},
    {"expect-piles [TABLE STOCK DISCARD]", ExpectPiles},
};

}  // namespace
}  // namespace Orvane::Playtest
