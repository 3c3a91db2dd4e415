// Commands that play the classic games.

#include <fmt/format.h>

#include "backend/foundation/utility/blockade.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "game/match/classic/classic_match_installers.h"
#include "game/match/classic/input/abstract_touch_controller.h"
#include "game/match/classic/screen/table_controls.h"
#include "game/match/classic/views/card_pile_view.h"
#include "game/match/classic/views/card_view.h"
#include "game/model/blockade_type.h"
#include "game/shell/scenes/classic_modes_service.h"
#include "game/shell/scenes/scene_service.h"
#include "tools/playtest/classic_planner.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

using namespace Solitaire::Klondike;

// Plays a classic game through its touch input and holds the table to a model that runs beside it.
// TryMoves has ClassicPlanner find moves on a copy of the deal, then makes each one twice:
// ClassicPlayer taps or drags it on the table, and ApplyTo repeats it on the copy. The two
// positions must agree after every move, and the card views must have settled before the next one.
// A script opens a game, may fix its shuffle while the scene loads, and then asks for moves.
template <class T>
Handle<T> FindFirst(Playthrough& play) {
  const auto found = play.GetWorld().FindComponents<T>();
  return found.empty() ? nullptr : found.front();
}

// Makes moves on the table as a player would: by taps, and every other time by a drag.
class ClassicPlayer {
 public:
  explicit ClassicPlayer(Playthrough& play) : play(play), hand(play) {
    // The wait also fills in the controller, which the other methods rely on.
    play.WaitFor([&] { return (controller = FindFirst<AbstractTouchController>(play)) ? "" : "no table is laid"; });
    // Gathered once, so a player belongs to one table, and a new table needs a new player.
    piles = play.GetWorld().FindComponents<CardPileView>();
  }

  AbstractMatchModel& Model() const { return controller->Model(); }

  // Indices in the move are looked up in the table's own model, never in the planner's copy.
  // WaitForTable has to come first, because ObjectOf relies on views and model listing their cards
  // in the same order.
  void Make(const ClassicMove& move) {
    const Card& card = Model().Cards()[move.card];
    switch (move.kind) {
      case ClassicMove::Kind::Draw:
        // Top is dereferenced, so this kind of move needs a card in the stock.
        return Tap(ObjectOf(*Model().GetPile(CardPileType::Stock)->Top()));
      case ClassicMove::Kind::PlayPile:
        return Tap(ViewOf(Model().Piles()[move.target]).Owner());
      case ClassicMove::Kind::PlayCard:
        // Where cards can be dragged, the first tap only selects.
        if (controller->AllowsDragging()) Tap(ObjectOf(card));
        return Tap(ObjectOf(card));
      case ClassicMove::Kind::MoveToCard:
        return Carry(ObjectOf(card), ObjectOf(Model().Cards()[move.target]));
      case ClassicMove::Kind::MoveToPile:
        return Carry(ObjectOf(card), ViewOf(Model().Piles()[move.target]).Owner());
    }
  }

  // Waits for the flights, and checks that they have left every card where the model has it.
  void WaitForTable() {
    play.WaitFor([this]() -> std::string {
      for (const auto& pile : piles) {
        if (std::string problem = Disorder(*pile); !problem.empty()) return problem;
      }
      return "";
    });
  }

 private:
  static std::string Disorder(const CardPileView& pile) {
    if (std::ssize(pile.Cards()) != pile.Model().Count()) return pile.Owner().Path() + " has the wrong cards";
    // Starting at -1 lets the bottom card have order 0.
    for (int index = 0, orderBelow = -1; const auto& card : pile.Cards()) {
      const Rect reach = pile.GetBounds();
      // exchange hands back the order of the card below and stores this one's, so orders must rise
      // strictly: 0, 1, 2 passes, while 0, 1, 1 fails at the third card.
      if (card->pendingFlights > 0 || &card->Model() != pile.Model().Cards()[index++] ||
          !reach.Contains(card->Owner().Position()) || card->GetSortingOrder() >= CardPileView::kAirborneOrder ||
          card->GetSortingOrder() <= std::exchange(orderBelow, card->GetSortingOrder())) {
        return card->Owner().Path() + " is out of place";
      }
    }
    return "";
  }

  CardPileView& ViewOf(const CardPile& pile) const {
    // Matches by address and dereferences the result unchecked, so the pile must come from this
    // table's model.
    return **std::ranges::find(piles, &pile, [](const auto& view) { return &view->Model(); });
  }

  SceneObject& ObjectOf(const Card& card) const {
    return ViewOf(card.Pile()).Cards()[card.Pile().IndexOf(card)]->Owner();
  }

  Vec2 Reach(SceneObject& object) {
    Aim aim;
    play.WaitFor([&]() -> std::string {
      if (!controller->AcceptsInput()) return "the table takes no touches";
      // Aimed afresh at each try, since scrolling or a flight may have moved the object.
      aim = AimAt(object);
      if (!aim.obstacle.empty()) ScrollTowards(aim.point);
      return aim.obstacle.empty() ? "" : object.Path() + ' ' + aim.obstacle;
    });
    return aim.point;
  }

  void ScrollTowards(Vec2 point) {
    const Vec2 centre = play.GetWorld().Get<Screen>().Bounds().Centre();
    auto& input = play.GetWorld().Get<Input>();
    input.MovePointer(centre);
    input.TurnWheel({0, point.y > centre.y ? 1 : -1});
  }

  void Tap(SceneObject& object) { hand.TapAt(Reach(object)); }

  void Carry(SceneObject& card, SceneObject& destination) {
    const Vec2 grip = Reach(card);
    // Keeps the grip's offset from the card's centre. A card centred on (100, 200), gripped at
    // (100, 170) and bound for (300, 400), is dropped at (300, 370).
    const Vec2 drop = grip + ScreenRectOf(destination)->Centre() - ScreenRectOf(card)->Centre();
    // A drag follows a pair of taps and the other way round. If the drop would fall off the
    // screen, taps are used and the next carry may try a drag again.
    dragged = !dragged && play.GetWorld().Get<Screen>().Bounds().Contains(drop);
    if (dragged) return hand.Drag(grip, drop);
    hand.TapAt(grip);
    // Goes through Reach once more, which can scroll to a destination that was out of sight.
    Tap(destination);
  }

  Playthrough& play;
  Hand hand;
  Handle<AbstractTouchController> controller;
  // Not necessarily in the model's order, hence the search in ViewOf.
  std::vector<Handle<CardPileView>> piles;
  bool dragged = false;
};

// False when no such moves are found.
bool TryMoves(Playthrough& play, int length) {
  ClassicPlayer player(play);
  player.WaitForTable();
  ClassicPlanner planner(player.Model(), *FindFirst<ClassicMatchInstaller>(play), play.Chance());
  // The planner starts from the deal, so this also throws when moves have already been made on the
  // table.
  if (PositionOf(player.Model()) != PositionOf(planner.Copy()))
    throw Failure("the cards do not lie as they were dealt");
  const std::vector<ClassicMove> plan = planner.Plan(length);
  // An empty plan is a failure only if moves were asked for. With a length of 0 the comparison
  // above is the whole test.
  if (plan.empty() && length > 0) return false;

  for (int number = 1; const ClassicMove& move : plan) {
    player.Make(move);
    move.ApplyTo(planner.Copy());
    // Compares models, which need not wait for the flights. The views are checked by WaitForTable
    // below.
    if (PositionOf(player.Model()) != PositionOf(planner.Copy())) {
      throw Failure(fmt::format("move {} of {} went wrong on the table", number, plan.size()));
    }
    ++number;
    player.WaitForTable();
    // Once the game offers to complete itself, the rest of the plan is dropped and the moves count
    // as made.
    if (FindFirst<KlondikeAutoCompleteButtonView>(play)) break;
  }
  return true;
}

void PlayMoves(Playthrough& play, int length) {
  if (!TryMoves(play, length)) throw Failure("no way was found through this deal");
}

// Whatever else draws on chance while the scene opens, the shuffle then starts from the seed.
void FixDeal(Playthrough& play, ScriptLine& line) {
  const auto seed = static_cast<std::uint64_t>(line.Number());
  const auto previous = FindFirst<AbstractTouchController>(play);
  // Seeds again at every check until the old table, if there was one, is gone and a new one is
  // found.
  play.WaitFor([&] {
    play.GetWorld().GetRandom().Seed(seed);
    return !previous && FindFirst<AbstractTouchController>(play) ? "" : "no table is laid";
  });
}

void OpenGame(Playthrough& play, ScriptLine& line) {
  Container& services = play.GetWorld().RootContainer();
  const auto blockade = services.Resolve<Backend::IBlockade>();
  // Loading waits until no other scene is opening. The command itself returns without waiting for
  // the new table.
  play.WaitFor([&] { return blockade->IsBlocked(Solitaire::BlockadeType::Input) ? "a scene is still opening" : ""; });
  services.Resolve<Solitaire::IClassicModesService>()->SelectMode(line.Word());
  services.Resolve<Solitaire::ISceneService>()->LoadScene(Solitaire::kClassicLevelScene, /*useDoors=*/false);
}

// classic-win asks for more moves than a plan can reach, which leaves a win as the only success.
// classic-try differs from classic-moves in passing when no plan is found.
const CommandTable kCommands{
    {"classic-open ID", OpenGame},
    {"classic-deal SEED", FixDeal},
    {"classic-moves N", [](Playthrough& play, ScriptLine& line) { PlayMoves(play, static_cast<int>(line.Number())); }},
    {"classic-try N", [](Playthrough& play, ScriptLine& line) { TryMoves(play, static_cast<int>(line.Number())); }},
    {"classic-win", [](Playthrough& play, ScriptLine&) { PlayMoves(play, std::numeric_limits<int>::max()); }},
    {"classic-expect-deal", [](Playthrough& play, ScriptLine&) { PlayMoves(play, 0); }},
};

}  // namespace
}  // namespace Orvane::Playtest
