/*
 * Sets up the container of a classic match. InstallBindings() binds what the games share and then
 * calls InstallRules(), through which each installer adds the rules of its game. The Describe()
 * methods name the fields that content can set, and CheckContent() throws when such a value is out
 * of range.
 */
#include "game/match/classic/classic_match_installers.h"

#include "game/match/classic/views/card_view.h"
#include "game/match/classic/views/card_view_factory.h"
#include "game/model/control/match_action_queue.h"
#include "game/model/decks/shuffled_deck.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(YukonMatchInstaller);
ORVANE_TYPE(FreeCellMatchInstaller);
ORVANE_TYPE(PyramidMatchInstaller);
ORVANE_TYPE(GolfMatchInstaller);
ORVANE_TYPE(ClockMatchInstaller);

void ClassicMatchInstaller::Describe(Type<ClassicMatchInstaller>& type) {
  type.Base<Component>().Implements<IInstaller>().Field("cardViewTemplate", &ClassicMatchInstaller::cardViewTemplate);
}

void ClassicMatchInstaller::InstallBindings(Container& container) {
  // The template is bound for the factory alone, not as a card for others to ask for.
  container.Bind<CardView>().FromInstance(cardViewTemplate).For<CardViewFactory>();
  container.Bind<CardViewFactory>();
  container.Bind<MatchActionQueue>();
  container.Bind<Deck>().To<ShuffledDeck>();
  InstallRules(container);
}

ORVANE_TYPE(KlondikeMatchInstaller);
void KlondikeMatchInstaller::Describe(Type<KlondikeMatchInstaller>& type) {
  type.Base<ClassicMatchInstaller>()
      .Field("drawCount", &KlondikeMatchInstaller::drawCount)
      .Field("allowRestock", &KlondikeMatchInstaller::allowRestock);
}

void KlondikeMatchInstaller::CheckContent() const {
  // The default of 3 passes; 0 or a negative count throws.
  if (drawCount < 1) throw std::invalid_argument("drawCount must be at least 1");
}

ORVANE_TYPE(SpiderMatchInstaller);
void SpiderMatchInstaller::Describe(Type<SpiderMatchInstaller>& type) {
  type.Base<ClassicMatchInstaller>().Field("suitCount", &SpiderMatchInstaller::suitCount);
}

void SpiderMatchInstaller::CheckContent() const {
  // Spider's eight runs of a suit divide evenly among 1, 2 or 4 suits, but not among 3.
  if (suitCount != 1 && suitCount != 2 && suitCount != 4) throw std::invalid_argument("suitCount must be 1, 2 or 4");
}

}  // namespace Orvane::Solitaire::Klondike
