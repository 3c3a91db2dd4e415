// The gift dialog, on the root of its template. It has four pages: 0 takes a code, 1 waits for the server, 2 says
// what went wrong, with a button to try again while there is something to go back to, and 3 offers the gifts one at
// a time, with "n of m" while there are several. A redeemed code becomes a gift in GiftData, which the dialog waits
// for on page 1; a claimed gift is paid here, even when the dialog has gone by the time the server answers. The gifts
// offered follow GiftData, which an account's change or a reconnection empties and fills again: when none is left, the
// dialog says so until one comes back.
//
// Each request to show the dialog brings a continuation; every one of them runs once, when the dialog has closed.
// A request to redeem when no code waits leaves a redemption in flight alone, and otherwise shows the gifts when there
// are any, else the page for a code.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/features/gifts/gift_data.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Animator;
class InputField;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class AsyncCallFactory;
class IRewardService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ConsumeGift;
class GiftClaims;
class GroupPaginator;
class RedeemCode;

class GiftRedemptionDialogController final : public Backend::OVBehaviour {
 public:
  using Function = ShowGiftDialogEvent::Function;

  enum Page { EnterCodePage, RedeemingPage, MessagePage, ClaimPage };

  static constexpr const char* kSomethingWentWrong = "Something went wrong.  Please try again later.";
  static constexpr const char* kNoGiftLeft = "There is no gift to claim here any more.";

  static void Describe(Type<GiftRedemptionDialogController>& type);

  void Show(Function function, Callback<> continuation);
  // What the player is told about a claim's answer; empty when the gift was given.
  static std::string ClaimProblem(const ConsumeGift& call);

  // Bound to the template's buttons and clips.
  void RedeemCode();
  void ClaimGift();
  void Retry();
  void Close();
  void Exit();
  void UpdateDisplay();

  const std::vector<Function>& State() const { return state; }
  bool Redeeming() const { return redeeming; }

 private:
  void Initialize();
  void SetCurrentState();
  void SetupEnterCode();
  void SetupRedeem();
  void SetupClaim();
  void OnRedeemed(Solitaire::RedeemCode& call);
  void OnRedeemFailed();
  void CompleteRedemption(GiftData& target);
  void OnConsumed(const ConsumeGift& call);
  void OnGiftsChanged();
  void ShowMessage(const std::string& message);
  void SetPage(Page page);

  Handle<Backend::IRewardService> rewardService;
  Handle<GiftData> giftData;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<GiftClaims> giftClaims;

  Handle<Animator> animator;
  Handle<GroupPaginator> paginator;
  Handle<SceneObject> tryAgainButton;
  Handle<InputField> codeInput;
  FormattedText counterText;
  Handle<Text> giftDescription;
  Handle<Text> messageText;
  CallList<> onRedeemSucceeded;
  CallList<> onRedeemFailed;

  std::vector<Function> state;
  std::vector<Callback<>> continuations;
  int maxGiftCount = 0;
  Page page = EnterCodePage;
  bool redeeming = false;
  // From a claim's tap until its answer has been shown, clip and all: the gift leaves GiftData meanwhile.
  bool claiming = false;
  // The message says that no gift is left, and gives way to the offer when one comes.
  bool missingGift = false;
};

}  // namespace Orvane::Solitaire
