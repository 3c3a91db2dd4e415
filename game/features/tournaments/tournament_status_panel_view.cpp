/*
 * Fills one of two layouts with rows and keeps a countdown running until the tournament ends. Show
 * waits for the cursor over players, then for the one over teams, and activates the panel only
 * after the rows are built. Each row is copied from its cursor into a TournamentPlayer and given
 * to a new TournamentPlayerView. The layout chosen by Show and the scroll target set by ListRows
 * are kept in members, which the routines read later. Show does not remove old rows; Clear does.
 */
#include "game/features/tournaments/tournament_status_panel_view.h"

#include <algorithm>

#include "backend/services/reward/reward_provider.h"
#include "backend/services/reward/reward_service.h"
#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/features/tournaments/tournament_panel_view.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/widgets/layout/group_paginator.h"
#include "game/widgets/text/countdown_text.h"

namespace Orvane::Solitaire {
namespace {

std::string StandingText(int standing) {
  // Whole thousands, rounded down: 999 gives "999", while 1000 and 1999 both give "1k".
  return standing < 1000 ? std::to_string(standing) : Format("{0}k", standing / 1000);
}

}  // namespace

ORVANE_TYPE(TournamentPlayerView);
void TournamentPlayerView::Describe(Type<TournamentPlayerView>& type) {
  type.Base<Component>()
      .Field("flairImage", &TournamentPlayerView::flairImage)
      .Field("standingText", &TournamentPlayerView::standingText)
      .Field("iconImage", &TournamentPlayerView::iconImage)
      .Field("nameText", &TournamentPlayerView::nameText)
      .Field("rewardImage", &TournamentPlayerView::rewardImage)
      .Field("rewardLabel", &TournamentPlayerView::rewardLabel)
      .Field("rewardText", &TournamentPlayerView::rewardText)
      .Field("scoreText", &TournamentPlayerView::scoreText);
}

void TournamentPlayerView::Initialize(const TournamentPlayer& player) {
  flairImage->sprite = player.Flair;
  flairImage->Owner().SetActive(player.Flair != nullptr);
  standingText.Set(StandingText(player.Standing));
  nameText->SetText(player.Name);
  if (player.Icon) {
    player.Icon->WithValue({this, [this](const std::shared_ptr<Sprite>& icon) { iconImage->sprite = icon; }});
  }
  const bool hasReward = player.Reward.has_value();
  rewardText.target->Owner().SetActive(hasReward);
  rewardImage->Owner().SetActive(hasReward);
  if (rewardLabel) rewardLabel->SetActive(hasReward);
  if (hasReward) {
    rewardText.Set(player.Reward->quantity);
    rewardImage->sprite = player.RewardSprite;
  }
  scoreText.Set(player.Score);
}

void TournamentStatusPanelView::Layout::Describe(Type<Layout>& type) {
  type.Field("teamContainer", &Layout::teamContainer)
      .Field("userContainer", &Layout::userContainer)
      .Field("scrollView", &Layout::scrollView)
      .Field("timerText", &Layout::timerText);
}

ORVANE_TYPE(TournamentStatusPanelView);
void TournamentStatusPanelView::Describe(Type<TournamentStatusPanelView>& type) {
  type.Base<Component>()
      .Inject(&TournamentStatusPanelView::tournamentService)
      .Inject(&TournamentStatusPanelView::rewardService)
      .Inject(&TournamentStatusPanelView::container)
      .Field("playerTemplate", &TournamentStatusPanelView::playerTemplate)
      .Field("selfTemplate", &TournamentStatusPanelView::selfTemplate)
      .Field("compactTemplate", &TournamentStatusPanelView::compactTemplate)
      .Field("ownTeamTemplate", &TournamentStatusPanelView::ownTeamTemplate)
      .Field("paginator", &TournamentStatusPanelView::paginator)
      .Field("layouts", &TournamentStatusPanelView::layouts)
      .Field("trophyFlair", &TournamentStatusPanelView::trophyFlair)
      .Field("teamFlair", &TournamentStatusPanelView::teamFlair)
      .Field("onHide", &TournamentStatusPanelView::onHide)
      .Method("Hide", &TournamentStatusPanelView::Hide)
      .Method("Clear", &TournamentStatusPanelView::Clear);
}

// Page 0 lists only teams and is used when there are no players; page 1 lists the players and a
// compact list of teams. Nothing is shown when layouts lacks the chosen page.
void TournamentStatusPanelView::Show(TournamentState& state) {
  state.QueryUsers().Then(this, [this, &state](const std::shared_ptr<ITournamentQuery>& users) {
    const std::size_t page = users->Count() == 0 ? 0 : 1;
    if (page >= layouts.size()) return;
    if (paginator) paginator->SetPage(static_cast<int>(page));
    layout = &layouts[page];
    const auto byTeam = [this](ITournamentQuery& query) { return TeamFlair(query); };
    const auto byStanding = [this](ITournamentQuery& query) { return TrophyFlair(query); };
    if (page == 1) ListRows(*layout->userContainer, *users, byTeam, false);
    state.QueryTeams().Then(this, [this, page, byStanding](const std::shared_ptr<ITournamentQuery>& teams) {
      ListRows(*layout->teamContainer, *teams, byStanding, page == 1);
      ShowPanel();
    });
  });
}

// Walks the whole list even past the limit, since the user's own row may stand lower: with a limit
// of 20 and the user at index 34, rows 0 to 19 and then row 34 are added. Seek moves the one
// cursor that AddRow and the flair selector read, so it must come before both.
void TournamentStatusPanelView::ListRows(SceneObject& parent, ITournamentQuery& query, const FlairSelector& flair,
                                         bool compact) {
  const std::string& own = tournamentService->UserID();
  const int most = tournamentService->Configuration().MaxPlayersToDisplay();
  std::optional<int> ownIndex;
  for (int index = 0; index < query.Count(); ++index) {
    query.Seek(index);
    const bool isOwn = query.Id() == own;
    if (index < most || isOwn) AddRow(parent, query, flair, compact);
    if (isOwn) ownIndex = index;
  }
  // The user's place as a share of the list: index 3 of 7 rows gives 3 / 6 = 0.5. A single row
  // gives 0, which avoids a division by zero. A list without the user's id leaves the target
  // alone, so teams listed after the players do not undo theirs.
  if (ownIndex) scrollTarget = query.Count() < 2 ? 0.f : static_cast<float>(*ownIndex) / (query.Count() - 1);
}

// Gathers everything from the cursor before it instantiates anything, so an id that the cache
// lacks throws from Name while no row exists yet. The exception ends here, and the rows after it
// are still added.
void TournamentStatusPanelView::AddRow(SceneObject& parent, ITournamentQuery& query, const FlairSelector& flair,
                                       bool compact) {
  try {
    // By the user's id in the list of teams too, where only a player without a team stands.
    const bool isOwn = query.Id() == tournamentService->UserID();
    TournamentPlayer player;
    player.Type = isOwn ? TournamentPlayerType::Self : TournamentPlayerType::Other;
    player.Name = query.Name();
    player.Icon = tournamentService->GetTeamIcon(query.Id(), query.PhotoUrl());
    player.Reward = query.Reward();
    if (player.Reward) {
      if (const auto provider = rewardService->GetProvider(*player.Reward))
        player.RewardSprite = provider->GetRewardSprite(0);
    }
    player.Flair = flair(query);
    player.Standing = query.Standing();
    player.Score = query.Score();
    // Comparing the parent keeps this to the list of teams; a player's row whose id equals the
    // team's would otherwise match too.
    const bool isOwnTeam = !isOwn && ownTeamTemplate && query.Id() == tournamentService->TeamID() &&
                           &parent == layout->teamContainer.Get();
    // The order matters: the user's own row and that of the own team win over compact, so both
    // stay picked out in the compact list of teams on page 1.
    const TournamentPlayerView& source = isOwn       ? *selfTemplate
                                         : isOwnTeam ? *ownTeamTemplate
                                         : compact   ? *compactTemplate
                                                     : *playerTemplate;
    Instantiate(*container, source, parent).Initialize(player);
  } catch (const std::exception& error) {
    Log::Error("{}: a row of the standings was left out: {}", Owner().Path(), error.what());
  }
}

std::shared_ptr<Sprite> TournamentStatusPanelView::TeamFlair(ITournamentQuery& query) const {
  // teamFlair runs parallel to SuitTeams(): the team at position 2 there takes teamFlair[2]. A
  // team that is not in that list, or has no sprite, gives null, and Initialize then hides the
  // flair image.
  const auto found = std::ranges::find(SuitTeams(), query.Team());
  const auto index = static_cast<std::size_t>(found - SuitTeams().begin());
  return found != SuitTeams().end() && index < teamFlair.size() ? teamFlair[index] : nullptr;
}

std::shared_ptr<Sprite> TournamentStatusPanelView::TrophyFlair(ITournamentQuery& query) const {
  // Standing 1 takes the first sprite. With three sprites, standing 4 gets none; tied teams share
  // one.
  const int standing = query.Standing();
  return standing >= 1 && standing <= static_cast<int>(trophyFlair.size()) ? trophyFlair[standing - 1] : nullptr;
}

void TournamentStatusPanelView::ShowPanel() {
  Owner().SetActive(true);
  StartRoutine(CountDown());
  StartRoutine(Scroll());
}

Routine TournamentStatusPanelView::CountDown() {
  // Read once, so a later change of the end time takes effect only when ShowPanel starts the
  // routine again.
  const std::int64_t end = tournamentService->State().EndTime();
  for (;;) {
    const std::int64_t now = GetWorld().GetClock().UnixSeconds();
    if (now >= end) {
      Hide();
      co_return;
    }
    if (layout && layout->timerText.target) {
      const std::int64_t left = end - now;
      layout->timerText.Set(CountdownText::Spell(left));
    }
    co_yield WaitForSeconds{0.5};
  }
}

Routine TournamentStatusPanelView::Scroll() {
  co_yield NextFrame{};
  // scrollTarget counts from the top and the scroll view from the bottom, so a target of 0.25
  // becomes position 0.75.
  if (layout && layout->scrollView) layout->scrollView->SetVerticalPosition(1 - scrollTarget);
}

void TournamentStatusPanelView::Hide() {
  StopAllRoutines();
  onHide();
}

void TournamentStatusPanelView::Clear() {
  StopAllRoutines();
  if (!layout) return;
  if (layout->teamContainer) layout->teamContainer->DestroyChildren();
  if (layout->userContainer) layout->userContainer->DestroyChildren();
}

}  // namespace Orvane::Solitaire
