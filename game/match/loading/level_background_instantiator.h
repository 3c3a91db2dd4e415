// Brings in one of the selected city's backgrounds, which carries the LevelController, and plays the world's music. The
// world's post-level popup follows, without holding the level up.
#pragma once

#include "game/match/loading/blockade_instantiator.h"

namespace Orvane::Solitaire {

class ILevelSelectionService;
class LevelController;
class MusicPlayer;
struct City;

class LevelBackgroundInstantiator : public BlockadeInstantiator {
 public:
  static void Describe(Type<LevelBackgroundInstantiator>& type);

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  const Backend::AssetReference& GetRandomBackground(const City& city);
  void AddPostLevelPopup(Handle<LevelController> controller);

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<MusicPlayer> musicPlayer;
};

}  // namespace Orvane::Solitaire
