// What is on one element of the carousel: the button that enters it, and a world's count of stars.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
class Image;
class Sprite;
}  // namespace Orvane

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IScoreService;

class WorldSelectionButton final : public Component {
 public:
  static void Describe(Type<WorldSelectionButton>& type);

  CallList<>& OnClick() const;
  bool Locked() const;
  void SetLocked(bool locked);
  // Says on the lock which level has to be won to open it.
  void SetUnlockLevel(int levelNumber) { unlockLevel.Set(levelNumber); }

  void FadeInImage(std::shared_ptr<Sprite> sprite) { StartRoutine(FadeIn(buttonBase, std::move(sprite))); }
  void FadeInLogo(std::shared_ptr<Sprite> sprite) { StartRoutine(FadeIn(worldLogo, std::move(sprite))); }

  // The carousel's caption while this element is in the centre.
  std::string text;
  // -1 for an element that is no world.
  int worldIndex = -1;

 private:
  Routine FadeIn(Handle<Image> image, std::shared_ptr<Sprite> sprite);

  Handle<Image> buttonBase;
  Handle<Image> worldLogo;
  Handle<Button> button;
  Handle<SceneObject> worldLock;
  // Takes the lock's place once it is open.
  Handle<SceneObject> progress;
  FormattedText unlockLevel;
  float fadeSeconds = 0.5f;
};

class WorldStarCounter final : public Component {
 public:
  static void Describe(Type<WorldStarCounter>& type);

  void SetWorld(int index) { worldIndex = index; }
  // Takes effect once the world's scores are there.
  void UpdateCounterText();

 protected:
  void HandleStarted() override;

 private:
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IScoreService> scoreService;

  // {0} stars earned, of {1}.
  FormattedText text;
  // Counts the selected world.
  bool setOnStart = false;
  int worldIndex = 0;
};

}  // namespace Orvane::Solitaire
