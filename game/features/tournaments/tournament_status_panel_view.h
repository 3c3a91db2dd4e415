// The standings: the teams, and when the server lists them the players of the player's own team, one row each, the
// player's own row picked out and scrolled to. A list shows at most maxPlayersToDisplay rows, and the player's own
// row below them. A row that cannot be made (a name that the cache lacks) is logged and left out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/async/future.h"
#include "backend/services/reward/reward.h"
#include "engine/core/routine_runner.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Container;
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class IRewardService;
}

namespace Orvane::Solitaire {

class GroupPaginator;
class ITournamentQuery;
class ITournamentService;
class TournamentState;

enum class TournamentPlayerType { Self = 0, Other = 1 };

struct TournamentPlayer {
  TournamentPlayerType Type = TournamentPlayerType::Other;
  std::shared_ptr<Backend::Future<std::shared_ptr<Sprite>>> Icon;
  std::optional<Backend::Reward> Reward;
  std::shared_ptr<Sprite> RewardSprite;
  std::shared_ptr<Sprite> Flair;
  std::string Name;
  int Standing = 0;
  int Score = 0;
};

// One row.
class TournamentPlayerView final : public Component {
 public:
  static void Describe(Type<TournamentPlayerView>& type);

  void Initialize(const TournamentPlayer& player);

 private:
  Handle<Image> flairImage;
  // {0} the standing, thousands as "1k".
  FormattedText standingText;
  Handle<Image> iconImage;
  Handle<Text> nameText;
  Handle<Image> rewardImage;
  Handle<SceneObject> rewardLabel;
  // {0} the prize's quantity.
  FormattedText rewardText;
  // {0} the points.
  FormattedText scoreText;
};

class TournamentStatusPanelView final : public Component {
 public:
  struct Layout {
    static void Describe(Type<Layout>& type);

    Handle<SceneObject> teamContainer;
    Handle<SceneObject> userContainer;
    Handle<ScrollView> scrollView;
    // {0} the time until the end, in its two largest units: "16d 15h", "5h 12m".
    FormattedText timerText;
  };
  using FlairSelector = std::function<std::shared_ptr<Sprite>(ITournamentQuery&)>;

  static void Describe(Type<TournamentStatusPanelView>& type);

  void Show(TournamentState& state);
  void Hide();
  void Clear();

 private:
  void ListRows(SceneObject& parent, ITournamentQuery& query, const FlairSelector& flair, bool compact);
  void AddRow(SceneObject& parent, ITournamentQuery& query, const FlairSelector& flair, bool compact);
  std::shared_ptr<Sprite> TeamFlair(ITournamentQuery& query) const;
  std::shared_ptr<Sprite> TrophyFlair(ITournamentQuery& query) const;
  void ShowPanel();
  Routine CountDown();
  Routine Scroll();

  Handle<ITournamentService> tournamentService;
  Handle<Backend::IRewardService> rewardService;
  Handle<Container> container;
  Handle<TournamentPlayerView> playerTemplate;
  Handle<TournamentPlayerView> selfTemplate;
  Handle<TournamentPlayerView> compactTemplate;
  // Optional: the row of the player's own team in the list of teams, picked out like the player's own row. Without it
  // the team's row is like any other.
  Handle<TournamentPlayerView> ownTeamTemplate;
  Handle<GroupPaginator> paginator;
  std::vector<Layout> layouts;
  std::vector<std::shared_ptr<Sprite>> trophyFlair;
  std::vector<std::shared_ptr<Sprite>> teamFlair;
  CallList<> onHide;

  const Layout* layout = nullptr;
  // Where the list scrolls to: 0 the top, 1 the bottom.
  float scrollTarget = 0;
};

}  // namespace Orvane::Solitaire
