// The tournament's panels: the choice of team, the standings and the award, of which at most one shows at a time, in
// one container made together with the indicator. The indicator's state actions and the buttons call the container.
//
// The container takes its turn at the screen before a panel shows, and gives it back when it hides, so that a panel and
// a popup that placements bring never show at once: whichever asks later waits.
//
// Suit teams are "Clubs", "Diamonds", "Hearts" and "Spades", in that order wherever a list follows the teams.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/placements/popup_turn.h"
#include "backend/services/reward/reward.h"
#include "engine/scene/call_list.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class IEventService;
class IRewardService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GroupPaginator;
class ISceneService;
class ITournamentQuery;
class ITournamentService;
class TournamentStatusPanelView;

inline const std::vector<std::string>& SuitTeams() {
  static const std::vector<std::string> teams{"Clubs", "Diamonds", "Hearts", "Spades"};
  return teams;
}

class TournamentTeamPanelView final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<TournamentTeamPanelView>& type);

  // While the server has not answered, the panel says that it waits. A failed join lets the player choose again.
  void JoinTeam(const std::string& teamId);

 protected:
  // The panel comes again for the next tournament's choice, maybe in the same visit: the teams take taps again, and
  // why an earlier join failed is no longer said.
  void HandleEnabled() override;

 private:
  void ShowWaiting(bool shown);

  Handle<ITournamentService> tournamentService;
  Handle<CanvasGroup> canvasGroup;
  // Optional: says why a join failed.
  Handle<Text> errorText;
  // Optional: stands from a tap on a team until the server answers.
  Handle<SceneObject> waiting;
  CallList<> onJoin;
  bool joining = false;
};

class TournamentAwardPanelView final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<TournamentAwardPanelView>& type);

  // A collection whose answer has not come, also one of an earlier run, is asked again when the panel shows.
  void Initialize();
  // While a collection waits for the server, the panel says so and gives the award once the answer comes, from
  // whichever call brings it.
  void Collect();

 private:
  // The prize leaves the panel for its counter on the top bar.
  void FlyPrize(Backend::IEventService& events, const std::string& name) const;
  static void AwaitAward(const Handle<TournamentAwardPanelView>& alive, const Handle<Backend::IEventService>& events,
                         const Backend::IPromise<std::optional<Backend::Reward>>& award, int standing);
  void OnCollectFailed(const std::exception_ptr& error);
  // Empty hides the note.
  void ShowWaiting(bool shown, const std::string& note);

  Handle<ITournamentService> tournamentService;
  Handle<Backend::IRewardService> rewardService;
  // {0} "Your team" or "You", {1} the standing, {2} the number of positions.
  FormattedText bodyText;
  // {0} the prize's quantity.
  FormattedText prizeText;
  Handle<Image> prizeImage;
  Handle<Button> collectButton;
  Handle<GroupPaginator> paginator;
  std::vector<Handle<SceneObject>> trophyBases;
  std::vector<Handle<SceneObject>> coinSprays;
  CallList<> onCollect;
  // Optional: turns while the panel waits for the server.
  Handle<SceneObject> waiting;
  // Optional: says what the panel waits for, or why the award could not be collected.
  Handle<Text> noteText;
  std::string waitingMessage = "Waiting for the server…";
  std::string unreachableMessage = "We can't reach the server. Your prize comes once it answers.";

  Backend::IPromise<std::shared_ptr<ITournamentQuery>> query;
  std::optional<Backend::Reward> reward;
  // Someone listens for the answer that gives the award: it is heard once.
  bool awaiting = false;
};

class TournamentPanelView final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<TournamentPanelView>& type);

  void ShowTeam();
  void ShowStatus();
  void ShowAward();
  void Hide();
  void ShowTeamPanelIfNeeded();

 protected:
  void HandleDestroyed() override;

 private:
  void TakeTurn(void (TournamentPanelView::*show)());
  void OpenTeam();
  void OpenStatus();
  void OpenAward();
  void SwitchPanels(bool team, bool status, bool award);
  void StopWaiting();

  Handle<ITournamentService> service;
  Handle<ISceneService> sceneService;
  Handle<Backend::IBlockade> blockade;
  Handle<SceneObject> content;
  Handle<TournamentTeamPanelView> teamPanel;
  Handle<TournamentStatusPanelView> statusPanel;
  Handle<TournamentAwardPanelView> awardPanel;
  int tutorialCounter = 0;
  bool matchStarted = false;
  bool waiting = false;
  Backend::PopupTurn turn;
};

}  // namespace Orvane::Solitaire
