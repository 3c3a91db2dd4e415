// How the level track bends, and which of its levels give a prize when they are first won. Bound as an injected copy
// of the designer's asset; the prize handlers are shared by all screens.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "engine/core/asset.h"

namespace Orvane {
class Container;
class RectTransform;
class SceneObject;
}  // namespace Orvane

namespace Orvane::Solitaire {

enum class LevelPrizeGame;

class AbstractLevelTrackPrize : public Asset {
 public:
  static void Describe(Type<AbstractLevelTrackPrize>& type);

  // The level is left once the promise resolves.
  virtual Backend::IPromise<> AwardPrize() = 0;
  // Gets ready, under `owner`, whatever the award will show.
  virtual void PreparePrize(RectTransform& /*owner*/) {}
  // The prize game that the award plays, which the win owes until that game's claim has given something: a game that
  // ends before the award offers it at the next start. None for a prize that the win itself gives.
  virtual std::optional<LevelPrizeGame> Game() const { return std::nullopt; }
};

class LevelTrackConfig final : public Asset, public IContentCheck {
 public:
  struct Prize {
    static void Describe(Type<Prize>& type);

    int firstLevel = 0;
    // 0 for no end.
    int lastLevel = 0;
    // 0 for the first level alone.
    int period = 0;
    // Where the icon stands round the level's button, in degrees anticlockwise from the right.
    float buttonGiftPosition = 0;
    // The icon, on the track and after the level. Its animator, if any, has the bool "Completed".
    Handle<SceneObject> iconTemplate;
    std::shared_ptr<AbstractLevelTrackPrize> prizeHandler;
  };

  static void Describe(Type<LevelTrackConfig>& type);
  static bool IsValidLevel(int level, const Prize& prize);

  void CheckContent() const override;
  // The first that fits; null for none.
  const Prize* GetPrizeAtLevel(int levelNumber) const;

  int curveSegments = 2;
  std::vector<Prize> prizes;

 private:
  void Initialize(Container& container);
};

}  // namespace Orvane::Solitaire
