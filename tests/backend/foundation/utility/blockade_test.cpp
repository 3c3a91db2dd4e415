/*
 * Exercises blocking by tokens: a target stays blocked while a token still holds it, and callbacks
 * run on the change from free to blocked and back. The fixture's callbacks append their text to
 * one shared string, so a single comparison checks which of them ran, how often and in what order.
 */
#include "backend/foundation/utility/blockade.h"

#include <gtest/gtest.h>

namespace Orvane::Backend {
namespace {

enum class Gate { Input, Loading };
// Has the same underlying value as Gate::Input, so it shows that targets are told apart by type as
// well as by number.
enum class Other { Input };

class Blockades : public testing::Test {
 protected:
  Callback<> Note(const char* text) {
    return [this, text] { calls += text; };
  }

  Blockade blockade;
  Object owner;
  std::string calls;
};

TEST_F(Blockades, ATargetIsBlockedFromItsFirstTokenToItsLast) {
  blockade.OnBlock(Gate::Input, Note("+input"));
  blockade.OnUnblock(Gate::Input, Note("-input"));
  blockade.OnUnblock(Gate::Loading, Note("-loading"));
  const auto both = blockade.Block(&owner, {Gate::Input, Gate::Loading, Gate::Input});
  const auto second = blockade.Block(&owner, Gate::Input);
  EXPECT_FALSE(blockade.IsBlocked(Other::Input));

  both.Unblock();
  // A second Unblock on the same token must do nothing. If it released again, it would take away
  // the hold of the other token.
  both.Unblock();
  EXPECT_FALSE(both);
  EXPECT_TRUE(blockade.IsBlocked(Gate::Input));
  EXPECT_EQ(calls, "+input-loading");

  second.Unblock();
  EXPECT_FALSE(blockade.IsBlocked(Gate::Input));
  EXPECT_EQ(calls, "+input-loading-input");
}

TEST_F(Blockades, NeedsAnOwnerAndATargetAndOutlastsADroppedToken) {
  const Object* nothing = nullptr;
  EXPECT_FALSE(blockade.Block(nullptr, Gate::Input));
  EXPECT_FALSE(blockade.Block(&owner, nothing));
  EXPECT_FALSE(blockade.IsBlocked(Gate::Input));
  // The returned token is dropped at once, yet the target stays blocked: release takes an explicit
  // Unblock.
  EXPECT_TRUE(blockade.Block(&owner, &owner));
  EXPECT_TRUE(blockade.IsBlocked(&owner));
}

TEST_F(Blockades, OneShotCallbacksRunOnceEvenWhenAnEarlierOneBlocksAndFreesAgain) {
  blockade.WhenNotBlocked(Gate::Input, Note("now "));
  const auto token = blockade.Block(&owner, Gate::Input);
  const auto removed = Note("removed ");
  blockade.OnUnblock(Gate::Input, removed);
  blockade.RemoveOnUnblock(Gate::Input, removed);
  // Blocks and frees the gate again while its unblock callbacks are still running. The inner round
  // triggers "blocked ", and "later " must still appear once, although both the inner and the
  // outer release could reach it.
  blockade.OnUnblockOnce(Gate::Input, [&] { blockade.Block(&owner, Gate::Input).Unblock(); });
  blockade.WhenNotBlocked(Gate::Input, Note("later "));
  blockade.OnBlockOnce(Gate::Input, Note("blocked "));

  token.Unblock();
  blockade.Block(&owner, Gate::Input).Unblock();

  EXPECT_EQ(calls, "now blocked later ");
}

}  // namespace
}  // namespace Orvane::Backend
