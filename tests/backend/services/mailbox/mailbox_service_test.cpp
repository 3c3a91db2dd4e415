/*
 * Sends a message from one simulated player to another and follows it through listing, reading and
 * deletion. Receive does the sending from a second device on the same server and returns the new
 * message's id, with which the tests go on. Retrieve without an id fetches the list, and with an
 * id one message; both may hand back an earlier operation, so the tests compare operations as well
 * as results.
 */
#include "backend/services/mailbox/mailbox_service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using Testing::ExpectedLog;
using testing::IsEmpty;

void InstallMailbox(Container& container) { InstallService(container, CreateAsset<MailboxServiceConfig>()); }

class MailboxServiceTest : public Testing::ServicesTest {
 protected:
  MailboxServiceTest() : ServicesTest(&InstallMailbox) {}

  // From a second player; gives the message's id.
  std::string Receive() {
    Testing::TestDevice other(server.Address(), Testing::WithServices(&InstallMailbox));
    letter = {Testing::SignIn(other), uid, "Hello", "For you", {{"coins", 500}}};
    EXPECT_EQ(Testing::Finish(other, other.Get<IMailboxService>().Send(letter))->State(), OperationState::Completed);
    // The list was already fetched when the test began, and a second Retrieve soon after would
    // return that old operation. An hour on the device's clock makes it ask again.
    device.GetWorld().GetClock().Skip(3600);
    Finish(mailbox.Retrieve());
    return mailbox.Messages().at(0);
  }

  IMailboxService& mailbox = device.Get<IMailboxService>();
  // Must stay above `uid`: members are initialised in this order, so the list is requested before
  // the sign-in.
  IAsyncOperation<> beforeSignIn = mailbox.Retrieve();
  std::string uid = SignIn();
  Message letter;
};

TEST_F(MailboxServiceTest, CarriesAMessageBetweenPlayersAndPollsSparingly) {
  EXPECT_EQ(Finish(beforeSignIn)->State(), OperationState::Completed);
  // Too soon for another fetch, so the very same operation comes back.
  EXPECT_EQ(mailbox.Retrieve(), beforeSignIn);
  EXPECT_THAT(mailbox.Messages(), IsEmpty());

  const std::string id = Receive();
  const auto retrieval = Finish(mailbox.Retrieve(id));
  EXPECT_EQ(retrieval->Result()->Value(), letter);
  // A message that has been read is not fetched again.
  EXPECT_EQ(mailbox.Retrieve(id), retrieval);

  mailbox.Delete(id);
  // Delete returns nothing to wait for, so the server is watched until both the message and its
  // entry in the receiver's list are gone.
  device.RunUntil([&] { return server.Read("mail").is_null() && server.Read("users/" + uid + "/mail/m").empty(); });
}

TEST_F(MailboxServiceTest, TheNextUserSeesNothingOfTheLastOnesMail) {
  const std::string id = Receive();
  const IAsyncOperation<> list = mailbox.Retrieve();
  Finish(mailbox.Retrieve(id));

  device.Get<IAuthenticationService>().SignOut();
  SignIn();
  EXPECT_THAT(mailbox.Messages(), IsEmpty());
  // Neither the polling pause nor the stored operation may carry over to another user. The old
  // message is asked for anew as well, and the server refuses it with 403.
  EXPECT_NE(Finish(mailbox.Retrieve()), list);
  const ExpectedLog forbidden("403");
  EXPECT_EQ(Finish(mailbox.Retrieve(id))->State(), OperationState::Failed);
}

TEST_F(MailboxServiceTest, RefusesAnIdThatWouldNameAnotherRecord) {
  const std::string id = Receive();
  // Ids become part of a database path. With "/b" added, the id would name the body inside the
  // message, and deleting that would leave the message without it.
  for (const std::string& bad : {std::string(), id + "/b"}) {
    const ExpectedLog refusal("is not a message id");
    EXPECT_EQ(mailbox.Retrieve(bad)->State(), OperationState::Failed);
    mailbox.Delete(bad);
  }
  // Gives a wrongly sent deletion time to reach the server before the body is checked.
  device.Run(1);
  EXPECT_EQ(server.Read("mail/" + id + "/b"), letter.body);
}

}  // namespace
}  // namespace Orvane::Backend
