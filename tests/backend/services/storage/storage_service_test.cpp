/*
 * Runs the storage service of a test device against a test server, then compares what each
 * operation reports with what the server or the disk holds. Tests start work through Storage() and
 * let Finish or the device's run calls carry it on, often starting several requests first so that
 * their order matters. Except where waiting for a user is the point, they sign in before the first
 * request. An ExpectedLog stands before the operation whose message it matches.
 */
#include "backend/services/storage/storage_service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/services/storage/download_file_operation.h"
#include "engine/core/digest.h"
#include "sdk/auth.h"
#include "sdk/faults.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;
using testing::HasSubstr;
using testing::Not;

struct Note {
  // The text is stored under "t", not "text", so raw records and paths in these tests must use the
  // short key.
  static void Describe(Type<Note>& type) { type.Field("text", &Note::text).Key("t"); }
  std::string text;
};

class StorageServiceTest : public ServicesTest {
 protected:
  IStorageService& Storage() { return device.Get<IStorageService>(); }
  std::filesystem::path Target() { return device.DataFolder() / "new" / "file"; }
};

TEST_F(StorageServiceTest, RequestsWaitForAUser) {
  server.Write("stores/note", {{"t", "open"}});
  const auto load = Storage().Load<Note>("stores/note");
  const auto key = Storage().GenerateKey("mail");
  device.Run(1);
  // A second without a user neither starts the load nor fails it, and the key has no value yet.
  // Both stay pending and go on after SignIn.
  EXPECT_EQ(load->State(), OperationState::None);
  EXPECT_FALSE(key->HasValue());

  SignIn();
  EXPECT_EQ(Finish(load)->Result()->Value().text, "open");
  // The later key is read without running the device, so with a user present GenerateKey has its
  // value at once. The earlier key must compare less, which makes keys sort by creation.
  EXPECT_LT(key->Value(), Storage().GenerateKey("mail")->Value());
}

TEST_F(StorageServiceTest, SavesPushesAndDeletesInOrderWhateverTheKey) {
  const std::string home = "users/" + SignIn();
  // A space, '?', '#' and '%2F' each change meaning in an unescaped URL: '?' would begin a query,
  // '#' a fragment, and '%2F' would decode to a slash.
  const std::string odd = home + "/a b?c#d%2F";
  Storage().Save(Note{"first"}, odd);
  Storage().Save(Note{"second"}, odd);
  // Only the push is awaited. Finding "second" afterwards depends on the two earlier saves having
  // run before it, in the order given.
  Finish(Storage().Push(Note{"pushed"}, home + "/log"));
  EXPECT_EQ(server.Read(odd + "/t"), "second");
  EXPECT_EQ(server.Read(home + "/log").size(), 1U);

  Storage().Delete(odd);
  // The delete is not awaited either, so this load must queue behind it. A missing record reads as
  // nullopt for an optional type and as a default Note for a plain one.
  EXPECT_EQ(Finish(Storage().Load<std::optional<Note>>(odd))->Result()->Value(), std::nullopt);
  EXPECT_EQ(Finish(Storage().Load<Note>(odd))->Result()->Value().text, "");
}

TEST_F(StorageServiceTest, ARefusalFailsWithoutShowingTheToken) {
  SignIn();
  const std::string token = device.Await(device.Get<Sdk::IAuth>().IdToken());
  const ExpectedLog refused("status 403");
  // The list is built before the loop body runs, so all four requests are already started when the
  // first is finished. The load is converted because its handle has another type.
  for (const IAsyncOperation<>& operation :
       {Storage().Save(Note{}, "stores/x"), Storage().Push(Note{}, "stores"), Storage().Delete("stores/default"),
        IAsyncOperation<>(Storage().Load<Note>("users/other"))}) {
    EXPECT_EQ(Finish(operation)->State(), OperationState::Failed);
    EXPECT_THAT(operation->ErrorMessage(), Not(HasSubstr(token)));
  }
}

TEST_F(StorageServiceTest, AnUnreachableServerIsAnOutageAndNoFault) {
  SignIn();
  server.Stop();
  const ExpectedLog unreachable("The server cannot be reached");
  // Declared outside the loop so that it outlives the operations whose callbacks are tied to it.
  Object listener;
  for (const IAsyncOperation<>& operation :
       {Storage().Save(Note{}, "stores/x"), Storage().Push(Note{}, "stores"), Storage().Delete("stores/default"),
        IAsyncOperation<>(Storage().Load<Note>("stores/x"))}) {
    bool toldOfFailure = false;
    operation->OnFail({&listener, [&] { toldOfFailure = true; }});
    // An outage ends as TimedOut rather than Failed, yet OnFail listeners must still hear of it.
    EXPECT_EQ(Finish(operation)->State(), OperationState::TimedOut);
    EXPECT_TRUE(toldOfFailure);
  }
}

TEST_F(StorageServiceTest, APathCannotLeadElsewhere) {
  const std::string notes = "users/" + SignIn() + "/notes";
  server.Write(notes + "/kept", 1);
  const ExpectedLog invalid("Invalid database path");
  // Joined to notes + "/", these give a trailing slash, "." for the folder itself, "x/.." leading
  // back to it, and the doubled slash of "notes//kept". Resolved leniently, they could delete the
  // kept record or the whole folder.
  for (const char* id : {"", ".", "x/..", "/kept"}) {
    EXPECT_EQ(Finish(Storage().Delete(notes + "/" + id))->State(), OperationState::Failed) << id;
  }
  EXPECT_EQ(server.Read(notes + "/kept"), 1);
}

TEST_F(StorageServiceTest, ARecordOfTheWrongShapeFailsTheLoad) {
  SignIn();
  server.Write("stores/note", {{"t", {1, 2}}});
  const ExpectedLog anyError("");
  EXPECT_EQ(Finish(Storage().Load<Note>("stores/note"))->State(), OperationState::Failed);
}

TEST_F(StorageServiceTest, ADownloadTakesItsNameOnlyOnceItIsVerified) {
  SignIn();
  const ExpectedLog mismatch("Checksum mismatch");
  // Four bytes, just like "good", so the size check passes and only the checksum can refuse it.
  server.AddFile("file", "b4d!");
  const auto download = Storage().Download("file", Target(), 4, ToHex(Sha256("good")));
  device.RunUntil([&] {
    // Checked at each poll up to the first mismatch, so unverified bytes may never appear under
    // the final name.
    EXPECT_FALSE(std::filesystem::exists(Target()));
    return mismatch.Count() == 1;
  });
  server.AddFile("file", "good");
  EXPECT_EQ(Finish(download)->State(), OperationState::Completed);
  EXPECT_EQ(ReadFile(Target()), "good");
  EXPECT_EQ(std::dynamic_pointer_cast<DownloadFileOperation>(download)->Attempts(), 2);
}

TEST_F(StorageServiceTest, ADownloadGivesUpAfterThreeAttemptsAndLeavesNothing) {
  SignIn();
  server.AddFile("file", "bytes");
  const ExpectedLog failed("Unable to download and verify file: " + Target().string());
  struct Case {
    const char* name;
    int size;
    std::string checksum;
    const char* complaint;
  };
  // "bytes" has five bytes: a size of 4 trips the size check, 5 with another text's hash reaches
  // the checksum, and "missing" was never added to the server.
  for (const auto& [name, size, checksum, complaint] :
       {Case{"file", 4, "", "Size mismatch"}, Case{"file", 5, ToHex(Sha256("other")), "Checksum mismatch"},
        Case{"missing", 0, "", "Failed while downloading"}}) {
    const ExpectedLog attempts(complaint);
    const auto download = Finish(Storage().Download(name, Target(), size, checksum));
    EXPECT_EQ(download->State(), OperationState::Failed);
    EXPECT_EQ(attempts.Count(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<DownloadFileOperation>(download)->Attempts(), 3);
    // is_empty throws for a folder that does not exist, so the download must have created it and
    // removed its partial file.
    EXPECT_TRUE(std::filesystem::is_empty(Target().parent_path()));
  }
}

TEST_F(StorageServiceTest, ACanceledDownloadIsNotRepeated) {
  SignIn();
  server.AddFile("file", "bytes");
  device.Get<Sdk::Faults>().Set(Sdk::Fault::DownloadCanceled);
  const ExpectedLog attempts("Download canceled");
  EXPECT_EQ(Finish(Storage().Download("file", Target()))->State(), OperationState::Canceled);
  // One message instead of the three a failing download logs: cancellation ends the attempts.
  EXPECT_EQ(attempts.Count(), 1);
}

}  // namespace
}  // namespace Orvane::Testing
