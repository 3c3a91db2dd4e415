// Brings in the selected world's map, and plays its music.
#pragma once

#include "game/match/loading/blockade_instantiator.h"

namespace Orvane::Solitaire {

class ILevelSelectionService;
class MusicPlayer;

class WorldInstantiator : public BlockadeInstantiator {
 public:
  static void Describe(Type<WorldInstantiator>& type);

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<MusicPlayer> musicPlayer;
};

}  // namespace Orvane::Solitaire
