/*
 * Answers analytics parameters from two places: services and player data, read when a parameter is
 * asked for, and the event that a message is sent with. Each Describe binds a parameter's name to
 * a method; a method that takes an event pointer goes through IfPresent, which turns a missing
 * event into an absent value. The player's id is the exception: it is kept from the last change of
 * user, so PlayerDataSource must subscribe before it can give one.
 */
#include "game/shell/analytics/game_data_sources.h"

#include "game/shell/player/player_data.h"
#include "game/shell/scenes/classic_modes_service.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

using Backend::AbstractDataSource;
using Backend::ParameterAttribute;

namespace {

// Null pointers stay absent; a present value is read.
template <class Event, class Read>
auto IfPresent(const Event* event, Read read) -> std::optional<decltype(read(*event))> {
  // An absent value differs from a real zero: Fail gives 0 for a level that did not fail, and
  // nothing at all without an event.
  if (!event) return std::nullopt;
  // The optional takes the exact type that read returns, which is why several callers brace their
  // number into std::int64_t.
  return read(*event);
}

// A null mode gives no value. Both classic mode parameters come through here, so they follow the
// same rule.
std::optional<std::string> ModeIdOf(const IClassicModesService& classicModes) {
  const ClassicModesConfig::Mode* mode = classicModes.Mode();
  return mode ? std::optional(mode->id) : std::nullopt;
}

}  // namespace

ORVANE_TYPE(ClassicModeDataSource);
void ClassicModeDataSource::Describe(Type<ClassicModeDataSource>& type) {
  type.Base<AbstractDataSource>()
      .Inject(&ClassicModeDataSource::classicModes)
      .Attach(ParameterAttribute("classic_mode_id", &ClassicModeDataSource::ModeID));
}

std::optional<std::string> ClassicModeDataSource::ModeID() const { return ModeIdOf(*classicModes); }

ORVANE_TYPE(LevelDataSource);
void LevelDataSource::Describe(Type<LevelDataSource>& type) {
  // The strings are the names that messages in content use, so a rename here has to be made there
  // too.
  type.Base<AbstractDataSource>()
      .Inject(&LevelDataSource::levelSelection)
      .Inject(&LevelDataSource::playerData)
      .Attach(ParameterAttribute("World", &LevelDataSource::World))
      .Attach(ParameterAttribute("City", &LevelDataSource::City))
      .Attach(ParameterAttribute("level", &LevelDataSource::Level))
      .Attach(ParameterAttribute("success", &LevelDataSource::Success))
      .Attach(ParameterAttribute("fail", &LevelDataSource::Fail))
      .Attach(ParameterAttribute("quantity", &LevelDataSource::Quantity))
      .Attach(ParameterAttribute("power_type", &LevelDataSource::PowerType));
}

// World and City follow the current selection, while Level follows the level played last: if the
// player selects another city after a game, the three no longer describe one level.
std::int64_t LevelDataSource::World() const { return levelSelection->SelectedWorld(); }
std::int64_t LevelDataSource::City() const { return levelSelection->SelectedCity(); }
std::int64_t LevelDataSource::Level() const { return levelSelection->GetLevelNumber(playerData->LastPlayed()); }

// The counterpart of Fail: a failed level gives success 0 and fail 1, any other gives 1 and 0.
std::optional<std::int64_t> LevelDataSource::Success(const IFailableEvent* event) const {
  return IfPresent(event, [](const IFailableEvent& e) { return std::int64_t{e.Failed() ? 0 : 1}; });
}

std::optional<std::int64_t> LevelDataSource::Fail(const IFailableEvent* event) const {
  return IfPresent(event, [](const IFailableEvent& e) { return std::int64_t{e.Failed() ? 1 : 0}; });
}

std::optional<std::int64_t> LevelDataSource::Quantity(const IQuantityEvent* event) const {
  return IfPresent(event, [](const IQuantityEvent& e) { return e.Quantity(); });
}

// Asks for one concrete event class and not a shared interface, so events of other kinds give no
// power type.
std::optional<std::string> LevelDataSource::PowerType(const PurchasePowersEvent* event) const {
  return IfPresent(event, [](const PurchasePowersEvent& e) { return e.type; });
}

ORVANE_TYPE(MonetizationDataSource);
void MonetizationDataSource::Describe(Type<MonetizationDataSource>& type) {
  type.Base<AbstractDataSource>()
      .Attach(ParameterAttribute("item_id", &MonetizationDataSource::ItemID))
      .Attach(ParameterAttribute("amount", &MonetizationDataSource::Amount))
      .Attach(ParameterAttribute("balance", &MonetizationDataSource::Balance))
      .Attach(ParameterAttribute("ad_rewarded", &MonetizationDataSource::AdRewarded));
}

std::optional<std::string> MonetizationDataSource::ItemID(const IItemIDEvent* event) const {
  return IfPresent(event, [](const IItemIDEvent& e) { return e.ItemID(); });
}

std::optional<float> MonetizationDataSource::Amount(const IAmountEvent* event) const {
  return IfPresent(event, [](const IAmountEvent& e) { return e.Amount(); });
}

std::optional<float> MonetizationDataSource::Balance(const IBalanceEvent* event) const {
  return IfPresent(event, [](const IBalanceEvent& e) { return e.Balance(); });
}

// Absent and false differ here: no value means that the message had no such event, false that the
// event itself said no.
std::optional<bool> MonetizationDataSource::AdRewarded(const IAdRewardEvent* event) const {
  return IfPresent(event, [](const IAdRewardEvent& e) { return e.Rewarded(); });
}

ORVANE_TYPE(OnboardingDataSource);
void OnboardingDataSource::Describe(Type<OnboardingDataSource>& type) {
  type.Base<AbstractDataSource>()
      .Attach(ParameterAttribute("tutorial_id", &OnboardingDataSource::TutorialID))
      .Attach(ParameterAttribute("tutorial_step", &OnboardingDataSource::TutorialStep));
}

std::optional<std::string> OnboardingDataSource::TutorialID(const ITutorialIDEvent* event) const {
  return IfPresent(event, [](const ITutorialIDEvent& e) { return e.TutorialID(); });
}

// A step 0 is given as 0, since IfPresent tests the pointer and not the number.
std::optional<int> OnboardingDataSource::TutorialStep(const ITutorialStepEvent* event) const {
  return IfPresent(event, [](const ITutorialStepEvent& e) { return e.TutorialStep(); });
}

ORVANE_TYPE(PlayerDataSource);
void PlayerDataSource::Describe(Type<PlayerDataSource>& type) {
  type.Base<AbstractDataSource>()
      .Inject(&PlayerDataSource::playerData)
      .Inject(&PlayerDataSource::futureUser)
      .Inject(&PlayerDataSource::Initialize)
      .Attach(ParameterAttribute("player_id", &PlayerDataSource::PlayerID))
      .Attach(ParameterAttribute("bankroll", &PlayerDataSource::Bankroll))
      .Attach(ParameterAttribute("free_plays", &PlayerDataSource::FreePlays));
}

// Uses futureUser, which is therefore listed ahead of Initialize in Describe.
void PlayerDataSource::Initialize() { futureUser->Subscribe({this, &PlayerDataSource::OnUserChanged}); }

void PlayerDataSource::OnUserChanged() {
  const Handle<Backend::IUser>& user = futureUser->Value();
  // The null test comes first, as the handle may be empty. Signing out clears the id, so later
  // messages do not carry the previous player's.
  playerID = user && user->IsSignedIn() ? std::optional(user->ID()) : std::nullopt;
}

// A float holds each whole number exactly only up to 16,777,216; above that the balance is
// rounded, so 16,777,217 coins give 16,777,216.
float PlayerDataSource::Bankroll() const { return static_cast<float>(playerData->Coins()); }
int PlayerDataSource::FreePlays() const { return playerData->FreePlays(); }

ORVANE_TYPE(ProgressionDataSource);
void ProgressionDataSource::Describe(Type<ProgressionDataSource>& type) {
  type.Base<AbstractDataSource>()
      .Inject(&ProgressionDataSource::levelSelection)
      .Inject(&ProgressionDataSource::playerData)
      .Inject(&ProgressionDataSource::classicModes)
      .Attach(ParameterAttribute("level_number", &ProgressionDataSource::LevelNumber))
      .Attach(ParameterAttribute("classic_mode", &ProgressionDataSource::ClassicMode));
}

// The same number as LevelDataSource's "level", given as an int under another name.
int ProgressionDataSource::LevelNumber() const { return levelSelection->GetLevelNumber(playerData->LastPlayed()); }
std::optional<std::string> ProgressionDataSource::ClassicMode() const { return ModeIdOf(*classicModes); }

ORVANE_TYPE(PurchaseDataSource);
void PurchaseDataSource::Describe(Type<PurchaseDataSource>& type) {
  type.Base<AbstractDataSource>().Attach(ParameterAttribute("price", &PurchaseDataSource::Price));
}

std::optional<std::int64_t> PurchaseDataSource::Price(const AbstractPurchaseEvent* event) const {
  // Braces forbid a narrowing conversion, so a price type that std::int64_t cannot hold would not
  // pass unnoticed.
  return IfPresent(event, [](const AbstractPurchaseEvent& e) { return std::int64_t{e.price}; });
}

ORVANE_TYPE(RewardsDataSource);
void RewardsDataSource::Describe(Type<RewardsDataSource>& type) {
  type.Base<AbstractDataSource>()
      .Attach(ParameterAttribute("reward_coins", &RewardsDataSource::Coins))
      .Attach(ParameterAttribute("reward_stars", &RewardsDataSource::Stars))
      .Attach(ParameterAttribute("reward_free_plays", &RewardsDataSource::FreePlays));
}

// Coins, stars and free plays each ask for their own interface: an event that gives coins alone
// fills reward_coins and leaves the other two absent.
std::optional<std::int64_t> RewardsDataSource::Coins(const ICoinRewardEvent* event) const {
  return IfPresent(event, [](const ICoinRewardEvent& e) { return std::int64_t{e.Coins()}; });
}

std::optional<std::int64_t> RewardsDataSource::Stars(const IStarRewardEvent* event) const {
  return IfPresent(event, [](const IStarRewardEvent& e) { return std::int64_t{e.Stars()}; });
}

std::optional<std::int64_t> RewardsDataSource::FreePlays(const IFreePlayRewardEvent* event) const {
  return IfPresent(event, [](const IFreePlayRewardEvent& e) { return std::int64_t{e.FreePlays()}; });
}

}  // namespace Orvane::Solitaire
