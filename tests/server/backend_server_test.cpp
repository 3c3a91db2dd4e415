/*
 * Starts servers, in this process and as child processes, to check what survives a kill, which
 * damage stops a start, and how connections are limited and cut off. The damage tests work on
 * copies of the data folder: one taken while the fixture's server runs looks like the folder after
 * a crash, one taken after it has ended like that of a clean end. A refused start must leave every
 * file as it was.
 */
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/server/server_fixture.h"
#include "tests/server/server_process.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Starts a server just to see whether it can. Nothing returned means that it started; it has then
// also been ended again, which may change the folder. Exceptions other than StartError pass
// through.
std::optional<StartError::Reason> FailureOf(const ServerOptions& options) {
  try {
    BackendServer server(options);
    return std::nullopt;
  } catch (const StartError& error) {
    return error.reason;
  }
}

// Without empty files: merely reading a database makes an empty journal.
std::map<fs::path, std::string> DigestsOf(const fs::path& folder) {
  // Keyed by path, so a file that was added or removed shows up as well as one that changed.
  std::map<fs::path, std::string> digests;
  for (const auto& file : fs::directory_iterator(folder)) {
    if (file.file_size() > 0) digests[file] = Sha256(BytesOf(file));
  }
  return digests;
}

void Scribble(const fs::path& file, std::streamoff offset, std::size_t count) {
  // Opened for reading and writing, because opening for writing alone would empty the file first.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(count, '\xa5');
}

using BackendServerTest = ServerFixture;

TEST_F(BackendServerTest, NoAcknowledgedWriteIsLostToAKill) {
  // The child processes need the data folder, and a second server on a folder in use is refused.
  server.reset();
  int acknowledged = 0;
  for (int round = 0; round < 8; ++round) {
    ServerProcess process({"--data", options.dataFolder});
    TestClient device(process.port);
    device.Authenticate("refresh", {{"refreshToken", ann.refreshToken}});
    ASSERT_EQ(device.uid, ann.uid);
    if (round > 0) {
      const Json stored = device.Get("~/Record");
      // The stored number may be higher than the acknowledged one, as a kill can fall between
      // storing a write and answering it. Both fields must agree, because a patch is stored whole
      // or not at all.
      ASSERT_GE(stored.at("a"), acknowledged);
      ASSERT_EQ(stored.at("a"), stored.at("z"));
    }

    const auto write = [&] {
      const Json delta = {{"/a", acknowledged + 1}, {"/z", acknowledged + 1}};
      // Counts a write only after a 200. The count is then at least 1, so the expression is true
      // exactly when the write was acknowledged.
      return device.Rest("PATCH", "~/Record", delta.dump()).status == 200 && ++acknowledged;
    };
    // One write has to succeed before the killer starts, so that the next round finds a record
    // even after round 0, which kills without delay.
    ASSERT_TRUE(write());
    const std::jthread killer([&] {
      // The delay grows from 0 to 21.7 ms over the eight rounds, so that the kills hit different
      // moments of a write.
      std::this_thread::sleep_for(round * 3100us);
      process.End(SIGKILL);
    });
    // Ends when the killed server no longer answers. The killer is declared after the process and
    // is therefore joined before the process is destroyed.
    while (write()) {
    }
  }
  EXPECT_EQ(ServerProcess({"--data", options.dataFolder}).End(SIGTERM), 0);
}

TEST_F(BackendServerTest, ADamagedDatabaseIsReportedAndLeftAsItIs) {
  const fs::path folder = root / "copy";
  const fs::path file = folder / "backend.sqlite";
  const fs::path journal = folder / "backend.sqlite-wal";
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"emptied", [&] { fs::resize_file(file, 0); }},
      {"cut within a page", [&] { fs::resize_file(file, fs::file_size(file) - 100); }},
      {"cut between pages", [&] { fs::resize_file(file, 2 * 4096); }},
      {"all noise", [&] { Scribble(file, 0, fs::file_size(file)); }},
      {"noise after the first page", [&] { Scribble(file, 4096, fs::file_size(file) - 4096); }},
      {"noise for a journal", [&] { std::ofstream(journal) << "no journal at all"; }},
  };
  const auto expectReports = [&](const char* when) {
    for (const auto& [name, damage] : damages) {
      // Every damage starts from a fresh copy, so that none builds on the one before.
      fs::remove_all(folder);
      fs::copy(options.dataFolder, folder);
      damage();
      // Taken after the damage but before the start, so that any attempt at repair shows as a
      // difference.
      const auto before = DigestsOf(folder);
      EXPECT_EQ(FailureOf({.dataFolder = folder}), StartError::Reason::DatabaseDamaged) << name << when;
      EXPECT_EQ(DigestsOf(folder), before) << name << when;
    }
  };
  ann.Rest("PUT", "~/x", "1");
  expectReports(" after a crash");
  server.reset();
  expectReports(" after a clean end");
}

// After a crash the journal holds what the file lacks, and SQLite would take a damaged one for an empty one.
TEST_F(BackendServerTest, ADamagedJournalAfterACrashIsReportedAndLeftAsItIs) {
  const fs::path folder = root / "copy";
  const fs::path journal = folder / "backend.sqlite-wal";
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"deleted", [&] { fs::remove(journal); }},
      {"emptied", [&] { fs::resize_file(journal, 0); }},
      {"zeroed", [&] { std::ofstream(journal, std::ios::binary) << std::string(fs::file_size(journal), '\0'); }},
      {"cut in half", [&] { fs::resize_file(journal, fs::file_size(journal) / 2 + 7); }},
      {"a bit of its header changed", [&] { Scribble(journal, 17, 1); }},
      {"a page in the middle changed", [&] { Scribble(journal, 32 + 24 + 100, 1); }},
  };
  for (int write = 0; write < 20; ++write) ann.Rest("PUT", fmt::format("~/x/{}", write), "1");
  for (const auto& [name, damage] : damages) {
    fs::remove_all(folder);
    fs::copy(options.dataFolder, folder);
    // Makes sure that the writes are still in the journal. Had they been moved into the file
    // already, damaging the journal would test nothing.
    ASSERT_GT(fs::file_size(journal), 20 * 4096U);
    damage();
    const auto before = DigestsOf(folder);
    EXPECT_EQ(FailureOf({.dataFolder = folder}), StartError::Reason::DatabaseDamaged) << name;
    EXPECT_EQ(DigestsOf(folder), before) << name;
  }

  // A kill in the middle of a frame's page leaves the journal ending where a page of the system's cache ends, as it
  // copies a write a page at a time: only the frame that was being written is lost.
  fs::remove_all(folder);
  fs::copy(options.dataFolder, folder);
  // A frame is a header of 24 bytes and a page of 4096, 4120 together.
  const std::uintmax_t frameSize = 24 + 4096, lastFrame = fs::file_size(journal) - frameSize;
  // The last multiple of 4096 below the size. With 20 frames after the header of 32 bytes the
  // journal has 82432 bytes: the last frame starts at 78312 and the cut falls at 81920, inside its
  // page.
  const std::uintmax_t cut = (fs::file_size(journal) - 1) / 4096 * 4096;
  ASSERT_GT(cut, lastFrame + 24);
  fs::resize_file(journal, cut);
  EXPECT_EQ(FailureOf({.dataFolder = folder}), std::nullopt);
  // Write 19 was in the frame that was cut, so write 18 is the last that must still be there.
  EXPECT_EQ(BackendServer({.dataFolder = folder}).Read(fmt::format("users/{}/x/18", ann.uid)), 1);

  // A journal that a kill has left whole loses nothing, and a clean end folds it into the file.
  fs::remove_all(folder);
  fs::copy(options.dataFolder, folder);
  {
    // The block ends this server before the journal is looked at.
    BackendServer again({.dataFolder = folder});
    EXPECT_EQ(again.Read(fmt::format("users/{}/x/19", ann.uid)), 1);
  }
  EXPECT_FALSE(fs::exists(journal) && fs::file_size(journal) > 0);
  // The journal is now gone or empty, which was refused as damage above. After a clean end it is
  // the normal state and must not stop a start.
  EXPECT_EQ(FailureOf({.dataFolder = folder}), std::nullopt);
}

TEST_F(BackendServerTest, SaysWhyItCannotStart) {
  std::ofstream(root / "file") << "in the way";
  // The fixture's server is still running, so its folder and, further down, its port are taken.
  EXPECT_EQ(FailureOf(options), StartError::Reason::FolderInUse);
  EXPECT_EQ(FailureOf({.dataFolder = root / "file"}), StartError::Reason::FolderUnusable);
  EXPECT_EQ(FailureOf({.dataFolder = root / "other", .port = server->Port()}), StartError::Reason::AddressUnavailable);
  // The failed starts must not have disturbed the running server.
  EXPECT_EQ(ann.Rest("PUT", "~/x", "1").status, 200);
}

TEST_F(BackendServerTest, GoesOfflineAtOnceAndComesBackOnTheSamePort) {
  const int port = server->Port();
  for (int round = 1; round <= 3; ++round) {
    EventStream stream = ann.Listen();
    stream.Next();
    // A request that is never finished; Stop must not wait for the rest of it.
    const RawConnection idle(port, "GET /hea");

    const auto start = std::chrono::steady_clock::now();
    server->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_TRUE(stream.AwaitEnd());
    // Status 0 stands for no answer at all.
    EXPECT_EQ(TestClient(port).Send("GET", "/health").status, 0);

    // Writing works while the server is offline, and the first event after the start shows the new
    // value to a client whose token is still valid.
    server->Write(ann.Node("~/x"), round);
    server->Start();
    EXPECT_EQ(ann.Listen().Next(), fmt::format(R"(put {{"data":{{"x":{}}},"path":"/"}})", round));
  }
}

TEST_F(BackendServerTest, AHundredOpenStreamsStarveNobody) {
  // All clients here share one source, so its limits have to make room for them.
  options.limits.maxConnectionsPerSource = 1000;
  options.limits.guestsPerSource = {1000, 1s};
  Restart();
  std::vector<EventStream> streams;
  for (int i = 0; i < 100; ++i) streams.push_back(Guest().Listen());
  // Waiting for an event from each stream makes sure that all hundred are open before the next
  // guest asks for something.
  for (EventStream& stream : streams) ASSERT_NE(stream.Next(), "");
  EXPECT_EQ(Guest().Call("play/stars")["v"], 0);
}

TEST_F(BackendServerTest, ClientsThatTrickleAreCutOffWhileOthersAreServed) {
  options.limits.headTimeout = 300ms;
  options.limits.bodyTimeout = 300ms;
  Restart();
  // Announces 40 bytes, of which the first is sent along. The loop adds at most 39, one every 25
  // ms, so no byte comes late by itself: the timeouts must apply to the whole head or body. Odd
  // connections trickle a head, even ones a body.
  const std::string put = "PUT " + ann.Url("~/x") + " HTTP/1.1\r\nContent-Length: 40\r\n\r\n";
  std::vector<RawConnection> tricklers;
  for (int i = 0; i < 10; ++i) tricklers.emplace_back(server->Port(), i % 2 ? "G" : put + "1");

  const auto start = std::chrono::steady_clock::now();
  std::vector<bool> cutOff(tricklers.size());
  for (int byte = 0; byte < 39 && !std::ranges::all_of(cutOff, std::identity()); ++byte) {
    std::this_thread::sleep_for(25ms);
    // Once a send has failed, the connection counts as cut off and gets no more bytes.
    for (std::size_t i = 0; i < tricklers.size(); ++i) cutOff[i] = cutOff[i] || !tricklers[i].Send(i % 2 ? "E" : "1");
    EXPECT_EQ(Device().Send("GET", "/health").status, 200);
  }
  // Sent a byte each 25 ms, neither the head nor the body would have ended before a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 975ms);
  for (RawConnection& trickler : tricklers) EXPECT_TRUE(trickler.AwaitEnd());
  // A body that never became complete must not have been stored.
  EXPECT_EQ(ann.Get("~/x"), nullptr);
  // Nor does a connection that says nothing at all stay.
  EXPECT_TRUE(RawConnection(server->Port(), "").AwaitEnd());
}

TEST_F(BackendServerTest, ASourceWithTooManyConnectionsIsToldToWait) {
  options.limits.maxConnectionsPerSource = 3;
  Restart();
  // Optional, so that it can be closed before the test ends.
  std::optional<EventStream> first = ann.Listen();
  EventStream second = ann.Listen();
  const RawConnection third(server->Port(), "GET /heal");
  // Two streams and half a request fill the three places, so this one is refused before it has
  // sent a byte.
  RawConnection fourth(server->Port(), "");
  const std::string refusal = fourth.ReadUntil("\r\n\r\n").value_or("");
  EXPECT_TRUE(refusal.starts_with("HTTP/1.1 429 ")) << refusal;
  EXPECT_THAT(refusal, testing::HasSubstr("Retry-After: "));
  EXPECT_THAT(fourth.ReadUntil("}}").value_or(""), testing::HasSubstr(R"("code":"too-many-requests")"));
  EXPECT_EQ(Device().Send("GET", "/health").status, 429);

  // A connection that ends makes room at once.
  first.reset();
  // Gives the server a moment to notice that the stream was closed.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(Device().Send("GET", "/health").status, 200);
}

TEST_F(BackendServerTest, ServesStoredFilesAndBundlesButNothingElse) {
  // The length is given because the bytes begin with a zero, where a plain literal would end.
  const std::string bytes("\0\xff\r\nbundle", 10);
  const std::string checksum = server->AddBundle(bytes);
  EXPECT_EQ(ann.Send("GET", "/storage/bundles/" + checksum).text, bytes);
  // Not found yet; the same checksum is served below, once a file with this content exists.
  EXPECT_EQ(ann.Send("GET", "/storage/bundles/" + Sha256("abc")).status, 404);

  fs::create_directories(options.bundleFolder);
  // A file placed in the bundle folder is served under the SHA-256 of its content, here that of
  // "abc", and not under its own name.
  std::ofstream(options.bundleFolder / "extra.zip") << "abc";
  EXPECT_EQ(ann.Send("GET", "/storage/bundles/ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad").text,
            "abc");
  for (const char* name : {"bundles/extra.zip", "bundles/../data/backend.sqlite", "..%2Fdata%2Fbackend.sqlite",
                           "backend.sqlite", "/etc/passwd"}) {
    EXPECT_THAT(ann.Send("GET", std::string("/storage/") + name).status, testing::AnyOf(400, 404)) << name;
  }
}

}  // namespace
}  // namespace Orvane::Server
