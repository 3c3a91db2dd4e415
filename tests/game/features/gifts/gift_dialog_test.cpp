/*
 * Tests the gift dialog with a real gift store and a test server behind it. A request to Show
 * picks a page from what is waiting: a code is redeemed, a gift is offered for claiming, and with
 * neither the player is asked for a code. Requests may overlap while the dialog is open, so the
 * tests check which page stays and that each request's continuation runs on Exit. The last test
 * empties the store under an open offer.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/features/gifts/gift_calls.h"
#include "game/features/gifts/gift_claims.h"
#include "game/features/gifts/gift_redemption_dialog_controller.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using Function = ShowGiftDialogEvent::Function;

TEST(GiftClaimProblem, OnlyAnAnswerWithTheGiftGivesIt) {
  struct Case {
    bool success;
    std::string error;
    bool withGift;
    std::string shown;
  };
  // The general text stands in wherever there is nothing better to say: a success without its
  // gift, or a failure without a reason. A failure with a reason shows that reason after a fixed
  // heading.
  const std::string wrong = GiftRedemptionDialogController::kSomethingWentWrong;
  const std::vector<Case> cases{
      {true, "", true, ""},
      {true, "", false, wrong},
      {false, "", false, wrong},
      {false, "No gift", false, "There was an error while claiming this reward:\nNo gift"},
  };
  for (const Case& c : cases) {
    ConsumeGift call;
    call.success = c.success;
    call.error = c.error;
    if (c.withGift) call.gift = Gift{"coins", 5};
    EXPECT_EQ(GiftRedemptionDialogController::ClaimProblem(call), c.shown) << c.success << c.error << c.withGift;
  }
}

void InstallGifts(Container& container) {
  container.BindAll<GiftData>().Eager();
  container.Bind<GiftClaims>().Eager();
}

class GiftDialogTest : public ShellTest {
 protected:
  GiftDialogTest() : ShellTest(&InstallGifts) {}

  GiftData& Data() { return device.Get<GiftData>(); }

  GiftRedemptionDialogController& MakeDialog() {
    World& world = device.GetWorld();
    // The objects come before the controller, whose JSON fields name them by path, and the parent
    // comes before its children.
    for (const char* part : {"Dialog", "Dialog/Description", "Dialog/Message"}) {
      Testing::AddComponent<RectTransform>(world, part);
    }
    Testing::AddComponent<Text>(world, "Dialog/Description");
    Testing::AddComponent<Text>(world, "Dialog/Message");
    auto& dialog = Testing::AddComponent<GiftRedemptionDialogController>(
        world, "Dialog", R"({"giftDescription": "Dialog/Description", "messageText": "Dialog/Message"})");
    device.Run(0.1);
    return dialog;
  }

  // The component pointer is used unchecked, so ask only for a part that MakeDialog gave a Text.
  Text& Shown(const char* part) { return *Testing::ObjectAt(device.GetWorld(), part).GetComponent<Text>(); }
};

TEST_F(GiftDialogTest, EveryRequestsContinuationRunsOnceWhenTheDialogCloses) {
  auto& dialog = MakeDialog();
  int first = 0;
  int second = 0;
  dialog.Show(Function::EnterCode, [&] { ++first; });
  // A placement that finds no code while the dialog is open: the code page stays.
  dialog.Show(Function::Redeem, [&] { ++second; });
  EXPECT_THAT(dialog.State(), testing::ElementsAre(Function::EnterCode));
  dialog.Exit();
  // The second Exit must find no continuations left; otherwise the counts below would be 2.
  dialog.Exit();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(GiftDialogTest, ARequestToRedeemWithoutACodeLeavesTheRedemptionUnderWayAlone) {
  auto& dialog = MakeDialog();
  Data().Add("WELCOME");
  dialog.Show(Function::Redeem, {});
  ASSERT_TRUE(dialog.Redeeming());
  // The code leaves the store as soon as its redemption begins, so the next request finds none
  // waiting.
  EXPECT_EQ(Data().CodeCount(), 0);
  int placement = 0;
  // With no code left this request could fall back to another page, which would cut off the
  // running redemption. Its continuation is still kept for the Exit.
  dialog.Show(Function::Redeem, [&] { ++placement; });
  EXPECT_TRUE(dialog.Redeeming());

  // The dialog has no page while it redeems; the first one appears when the answer is in.
  device.RunUntil([&] { return !dialog.State().empty(); });
  EXPECT_THAT(dialog.State(), testing::ElementsAre(Function::Claim));
  EXPECT_EQ(Data().GiftCount(), 1);
  // The dialog is given no reward formats here, so it shows this fallback, whose reward name still
  // tells which gift is offered.
  EXPECT_EQ(Testing::ObjectAt(device.GetWorld(), "Dialog/Description").GetComponent<Text>()->GetText(),
            "Missing reward format for 'coins'");
  dialog.Exit();
  EXPECT_EQ(placement, 1);
}

TEST_F(GiftDialogTest, ARedeemRequestWithNothingWaitingOffersTheGiftsThereAre) {
  auto& dialog = MakeDialog();
  dialog.Show(Function::Redeem, {});
  EXPECT_THAT(dialog.State(), testing::ElementsAre(Function::EnterCode));
  Data().Add("", "", {"coins", 5});
  // The same request now replaces the open code page, because there is a gift to claim.
  dialog.Show(Function::Redeem, {});
  EXPECT_THAT(dialog.State(), testing::ElementsAre(Function::Claim));
}

// An account's change or a reconnection empties the gifts under an open offer, and may fill them again.
TEST_F(GiftDialogTest, AnOfferWhoseGiftHasGoneSaysSoUntilOneComes) {
  auto& dialog = MakeDialog();
  Data().Add("", "", {"coins", 5});
  dialog.Show(Function::Claim, {});
  ASSERT_EQ(Shown("Dialog/Description").GetText(), "Missing reward format for 'coins'");

  // Emptied without a word: the claim's tap finds nothing to take.
  Data().Reset();
  dialog.ClaimGift();
  EXPECT_EQ(Shown("Dialog/Message").GetText(), GiftRedemptionDialogController::kNoGiftLeft);

  // The new gift refreshes the open offer without another Show.
  Data().Add("", "", {"gems", 7});
  EXPECT_EQ(Shown("Dialog/Description").GetText(), "Missing reward format for 'gems'");

  // Cleared so that the check below can pass only if the text is written anew.
  Shown("Dialog/Message").SetText("");
  Data().Reset();
  // Reset alone is silent; Notify is what tells the open dialog, so no tap on the claim is needed
  // this time.
  Data().Notify();
  EXPECT_EQ(Shown("Dialog/Message").GetText(), GiftRedemptionDialogController::kNoGiftLeft);
  EXPECT_THAT(dialog.State(), testing::ElementsAre(Function::Claim));
}

}  // namespace
}  // namespace Orvane::Solitaire
