/*
 * Offers coins to signed-in accounts that have not linked the social provider, and asks the server
 * for them once linking has happened. A click only raises an event that leads to the settings'
 * login; the outcome comes back as an AccountLinkedEvent, which hides the button, sets the local
 * flag and starts the claim. ClaimReward flushes storage before it sends the call, and a failure
 * goes through ClaimLater back to ClaimReward.
 */
#include "game/ui/social/incentivized_social_button.h"

#include "backend/services/functions/async_call.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/ui/settings/show_settings_event.h"
#include "sdk/auth.h"

namespace Orvane::Solitaire {
namespace {

constexpr char kKey[] = "incentivizedFacebookLogin";
constexpr double kSecondsBetweenClaims = 5;

struct AccountLinkCall : Backend::AsyncCall<AccountLinkCall> {
  std::string GetCallURL() const override { return "account/link"; }
};

}  // namespace

ORVANE_TYPE(IncentivizedSocialButton);
void IncentivizedSocialButton::Describe(Type<IncentivizedSocialButton>& type) {
  type.Base<OVBehaviour>()
      .Inject(&IncentivizedSocialButton::futureUser)
      .Inject(&IncentivizedSocialButton::flags)
      .Inject(&IncentivizedSocialButton::callFactory)
      .Inject(&IncentivizedSocialButton::storage)
      .Field("button", &IncentivizedSocialButton::button)
      .Field("text", &IncentivizedSocialButton::text)
      .Field("coinReward", &IncentivizedSocialButton::coinReward);
}

void IncentivizedSocialButton::HandleCreated() {
  text.Set(coinReward);
  button->onClick += {this, &IncentivizedSocialButton::OnButtonClick};
  eventService->AddListener<Backend::AccountLinkedEvent>(this, &IncentivizedSocialButton::OnAccountLinked);
  // The button outlives accounts, and the offer is each account's own.
  futureUser->Subscribe({this, &IncentivizedSocialButton::OnUserChanged});
  // Sets the button for the present user, without waiting for the next change.
  OnUserChanged();
}

void IncentivizedSocialButton::OnButtonClick() { eventService->Raise(ShowSettingsEvent(SettingsAction::LoginSocial)); }

void IncentivizedSocialButton::OnUserChanged() {
  const bool signedIn = futureUser->HasValue() && futureUser->Value()->IsSignedIn();
  // Comes before the flag is read below, so that an account already linked, for instance on
  // another device, is not offered the reward.
  if (signedIn && futureUser->Value()->HasProvider(Sdk::kSocialProvider)) UpdateFlag();
  Owner().SetActive(signedIn && !flags->Value().Get<bool>(kKey));
}

void IncentivizedSocialButton::OnAccountLinked(const Backend::AccountLinkedEvent& event) {
  if (event.provider != Sdk::kSocialProvider) return;
  Owner().SetActive(false);
  UpdateFlag();
  ClaimReward(futureUser->Value()->ID());
}

// The server pays once however often it is asked, so a claim that gets no answer is made again.
void IncentivizedSocialButton::ClaimReward(const std::string& userId) {
  // The retry carries the ID it began with. If A's claim fails and B is signed in five seconds
  // later, the retries end here and nothing is claimed for B.
  if (futureUser->Value()->ID() != userId) return;
  // A save that was still waiting would write the old balance over the reward.
  storage->Flush()
      .Then(this, [this] { return callFactory->Create<AccountLinkCall>()->Send(); })
      .Catch(this,
             [this, userId](const std::exception_ptr&) { GetWorld().Routines().Start(*this, ClaimLater(userId)); });
}

// Takes the ID by value, because the routine resumes after the caller's string may have gone.
Routine IncentivizedSocialButton::ClaimLater(std::string userId) {
  co_yield WaitForRealSeconds{kSecondsBetweenClaims};
  ClaimReward(userId);
}

void IncentivizedSocialButton::UpdateFlag() {
  if (flags->Value().Get<bool>(kKey)) return;
  flags->Value().Set(kKey, true);
  flags->Save();
}

}  // namespace Orvane::Solitaire
