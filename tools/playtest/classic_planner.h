// Finds moves for a classic game. It tries them on a private copy of the deal, so the table on screen sees none of it.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/random.h"
#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Playtest {

// Cards and piles go by their index in the model, which is the same in every copy of a game.
struct ClassicMove {
  enum class Kind { Draw, PlayCard, PlayPile, MoveToCard, MoveToPile };

  bool ApplyTo(Solitaire::Klondike::AbstractMatchModel& model) const;

  Kind kind;
  int card = 0;
  // A card or a pile, as the kind says.
  int target = 0;
};

// Equal for two copies of a game exactly when their cards lie alike.
std::string PositionOf(Solitaire::Klondike::AbstractMatchModel& model);

class ClassicPlanner {
 public:
  // Starts from the deal of `original`, whose bindings the installer makes.
  ClassicPlanner(Solitaire::Klondike::AbstractMatchModel& original, IInstaller& installer, Random& random);

  Solitaire::Klondike::AbstractMatchModel& Copy() { return *model; }

  // Moves that win, or else `length` moves. Empty when it finds neither soon. The copy is left at the deal.
  std::vector<ClassicMove> Plan(int length);

 private:
  bool Search(int length);
  // The legal ones, the most promising first.
  std::vector<ClassicMove> RankedMoves();
  std::vector<ClassicMove> Candidates();
  int WorkLeft();

  Container rules;
  Container deal{&rules};
  std::shared_ptr<Solitaire::Klondike::AbstractMatchModel> model;
  std::unordered_set<std::string> seen;
  std::vector<ClassicMove> plan;
};

}  // namespace Orvane::Playtest
