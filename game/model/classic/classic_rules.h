// The bindings of each game: its conditions, and its model as the container's AbstractMatchModel. The container, or a
// parent, supplies the Deck and the event bus. The first request for the model deals the game.
#pragma once

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire::Klondike {

void InstallKlondikeRules(Container& container, int drawCount, bool allowRestock);
void InstallYukonRules(Container& container);
void InstallFreeCellRules(Container& container);
void InstallSpiderRules(Container& container, int suitCount);
void InstallPyramidRules(Container& container);
void InstallGolfRules(Container& container);
void InstallClockRules(Container& container);

}  // namespace Orvane::Solitaire::Klondike
