// Lays the table of the classic game that the player chose, while the scene opens.
#pragma once

#include "game/match/loading/blockade_instantiator.h"

namespace Orvane::Solitaire {
class IClassicModesService;
}

namespace Orvane::Solitaire::Klondike {

class ClassicMatchInstantiator final : public BlockadeInstantiator {
 public:
  static void Describe(Type<ClassicMatchInstantiator>& type);

 private:
  Backend::IAsyncOperation<> PerformInstantiation() override;

  Handle<IClassicModesService> classicModesService;
};

}  // namespace Orvane::Solitaire::Klondike
