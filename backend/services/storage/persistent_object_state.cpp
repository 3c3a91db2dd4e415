#include "backend/services/storage/persistent_object_state.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/services/database/database_request.h"
#include "backend/services/storage/object_snapshot.h"
#include "backend/services/storage/unanswered_writes.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "sdk/secrets.h"

namespace Orvane::Backend {

using namespace ObjectSnapshot;

namespace {

void Settle(const std::vector<Promise<>>& waiters, const std::exception_ptr& failure = nullptr) {
  for (const Promise<>& waiter : waiters) failure ? waiter.Reject(failure) : waiter.Resolve();
}

std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

constexpr const char* kMarks = "_w";
constexpr std::size_t kMarkBytes = 8;

const Json& MarkIn(const Json& record, const std::string& device) {
  static const Json none;
  if (!record.is_object()) return none;
  const auto marks = record.find(kMarks);
  if (marks == record.end() || !marks->is_object()) return none;
  const auto mark = marks->find(device);
  return mark != marks->end() ? *mark : none;
}

Json NumbersIn(const Json& tree) {
  if (tree.is_number()) return tree;
  Json numbers;
  if (!tree.is_object()) return numbers;
  for (const auto& [key, value] : tree.items()) {
    if (Json nested = NumbersIn(value); !nested.is_null()) numbers[key] = std::move(nested);
  }
  return numbers;
}

}  // namespace

struct PersistentObjectState::Trees {
  // The record with every save laid over it; what the next save is compared with.
  Json lastKnownState;
  // Saved changes, older and newer.
  Json inFlight;
  Json writeBuffer;
  // What an empty record still lacks.
  Json upload;
  // Saves made before the record came: the fields as they were at the reset, and as they were saved. They count from
  // the defaults, so they are made again on the record's values once these are known.
  Json unconnectedBase;
  Json unconnected;
  // The unanswered changes as they were last handed over.
  Json kept;
  // For each counter among the unanswered changes, the record's value that it counts from.
  Json base;
  // The balances that the backend has answered with and the record has not shown yet. A record under this device's
  // last mark that shows another value there is older than the answer, such as the late echo of a write that went
  // before it, and nothing is counted from it there.
  Json answered;
  // The last write that carried a mark and whose outcome is not known: {"device", "id", "writes"}.
  Json sent;
  // This device's mark in the record once every write whose answer came is in it.
  Json lastMark;
  // What the object holds where the record has nothing.
  Json defaults;
};

PersistentObjectState::PersistentObjectState(IPersistentObject& target, TypeInspectorFactory& inspectors,
                                             DatabaseWriteQueue& writeQueue, UnansweredWrites& unanswered)
    : target(&target),
      subject(InstanceOf(target)),
      inspector(inspectors.CreateTypeInspector(*subject.type)),
      writeQueue(&writeQueue),
      unanswered(&unanswered),
      trees(std::make_unique<Trees>()) {
  target.SetStorageAdapter(this);
}

PersistentObjectState::~PersistentObjectState() {
  if (stream) stream->Unsubscribe();
}

void PersistentObjectState::SetStream(std::shared_ptr<IDatabaseStream> newStream) {
  if (stream) {
    Log::Guard("Disconnecting " + target->StoredTypeName(), [this] { target->Disconnect(); });
    stream->Unsubscribe();
  }
  stream = std::move(newStream);
  dropping = false;
  markKnown = false;
  trees->answered = nullptr;

  ChangeTarget([this] { target->Reset(); });
  // Defaults are not changes, even if Reset() goes through setters that save.
  saveDeferred = false;
  trees->upload = trees->lastKnownState = nullptr;
  TakeSnapshot();
  trees->defaults = trees->lastKnownState;
  // Until the record comes, the object shows what is known of it: the defaults, and the saves still on their way.
  const bool unanswered = !trees->inFlight.is_null() || !trees->writeBuffer.is_null() || !trees->unconnected.is_null();
  Merge(trees->lastKnownState, trees->inFlight);
  Merge(trees->lastKnownState, trees->writeBuffer);
  if (trees->unconnected.is_null()) trees->unconnectedBase = trees->lastKnownState;
  if (unanswered) ShowUnanswered();

  target->Notify();
  stream->Subscribe({this, &PersistentObjectState::OnValueChanged});
}

void PersistentObjectState::DropWrites() {
  dropping = true;
  held = overdue = false;
  failures = 0;
  trees->inFlight = trees->writeBuffer = trees->upload = trees->kept = nullptr;
  trees->base = trees->sent = trees->lastMark = trees->answered = nullptr;
  trees->unconnected = trees->unconnectedBase = nullptr;
  writeQueue->Remove(Sender());

  const std::exception_ptr failure = Failure("The account changed before the save was answered.");
  if (const std::unique_ptr<Write> dropped = std::move(write)) Settle(dropped->waiters, failure);
  Settle(std::exchange(waiters, {}), failure);
}

void PersistentObjectState::Restore(const Json& left) {
  if (!left.is_object() || left.empty()) return;
  const Json writes = left.value("writes", Json());
  Merge(trees->writeBuffer, writes);
  Merge(trees->lastKnownState, writes);
  Merge(trees->unconnectedBase, writes);
  Merge(trees->unconnectedBase, left.value("from", Json()));
  Merge(trees->unconnected, left.value("to", Json()));
  // A file of a version that kept no bases sends its counters as they stand.
  Merge(trees->base, left.value("base", Json()));
  if (const Json sent = left.value("sent", Json()); sent.is_object()) trees->sent = sent;
  ShowUnanswered();
  target->Notify();
  held = true;
  KeepUnanswered();
}

void PersistentObjectState::ShowUnanswered() {
  Merge(trees->lastKnownState, trees->unconnected);
  ApplySnapshot();
}

void PersistentObjectState::Save(bool stored) {
  if (dropping || !stream) return;
  if (changingTarget) {
    saveDeferred = true;
    return;
  }
  const Json before = trees->lastKnownState;
  TakeSnapshot();
  Json changes = Diff(trees->lastKnownState, before);
  if (target->Connected()) {
    const Json answered = stored ? Counters(changes) : Json();
    if (stored) KeepWaitingOn(answered, changes);
    CountFrom(before, changes);
    Merge(trees->base, answered);
    Merge(trees->answered, answered);
    Merge(trees->writeBuffer, changes);
    writeQueue->Enqueue(Sender());
  } else if (!changes.is_null()) {
    Merge(trees->unconnected, changes);
    held = true;
  }
  KeepUnanswered();
}

IPromise<> PersistentObjectState::Flush() {
  if (dropping) return Promise<>::Rejected(Failure("Nobody is signed in."));
  if (held) return Promise<>::Rejected(Failure("The record has not been loaded yet."));

  const Promise<> stored;
  waiters.push_back(stored);
  Send();
  return stored;
}

bool PersistentObjectState::IsWriting() const {
  return write || (!held && failures == 0 && !GenerateDelta(WaitingChanges()).empty());
}

void PersistentObjectState::OnValueChanged(const Json& value) {
  const Json& sent = trees->sent;
  if (sent.is_object() && MarkIn(value, sent.value("device", "")) == sent.at("id")) CarriedOut();
  const Json& mark = MarkIn(value, unanswered->Device());
  if (!std::exchange(markKnown, true)) trees->lastMark = mark;
  if (mark == trees->lastMark) {
    Json shown = trees->defaults;
    Merge(shown, value);
    DropConfirmed(trees->answered, shown);
    Json counted = trees->base;
    DropStored(counted, trees->answered);
    const Json waiting = trees->writeBuffer;
    Recount(trees->writeBuffer, counted, shown, write ? trees->inFlight : Json());
    Merge(trees->base, counted);
    // Only the numbers, as the saves may hold a session's token.
    if (trees->writeBuffer != waiting) {
      Log::Info("The record of {} has moved, and its counts that wait move with it: {} become {}",
                target->StoredTypeName(), Counters(waiting).dump(), Counters(trees->writeBuffer).dump());
    }
  }
  // What has been echoed is the database's to change again, even while the answer is still on its way. A counter with
  // nothing left waiting counts from nothing: should the answer be lost, the next save counts from the record as it is
  // then, not from a base that the record has moved on from meanwhile.
  DropConfirmed(trees->inFlight, value);
  PruneBase();
  DropStored(trees->upload, value);
  if (!target->Connected() && !trees->unconnected.is_null()) {
    Json onto = value;
    Merge(onto, trees->inFlight);
    Merge(onto, trees->writeBuffer);
    const Json rebased = Rebase(trees->unconnected, trees->unconnectedBase, onto);
    CountFrom(onto, rebased);
    Merge(trees->writeBuffer, rebased);
    trees->unconnected = trees->unconnectedBase = nullptr;
  }
  KeepUnanswered();

  Merge(trees->lastKnownState, value);
  Merge(trees->lastKnownState, trees->inFlight);
  Merge(trees->lastKnownState, trees->writeBuffer);
  if (value.is_null() && !dropping) {
    // Without empty lists and deletions, which an empty record has already.
    trees->upload = nullptr;
    Merge(trees->upload, trees->lastKnownState);
    DropConfirmed(trees->upload, value);
    if (write) write->carriesUpload = false;
  }
  if (!value.is_null() || !trees->inFlight.empty() || !trees->writeBuffer.empty()) {
    ApplySnapshot();
    target->Notify();
  }

  if (std::exchange(held, false) || value.is_null()) writeQueue->Enqueue(Sender());
  // The backend is evidently back.
  if (failures > 0) writeQueue->Enqueue(Sender(), 0);
  target->Connect();
}

void PersistentObjectState::ApplySnapshot() {
  bool whole = true;
  ChangeTarget([&] {
    // One member at a time, so that a damaged one does not leave the others at their defaults.
    for (const auto& [key, value] : trees->lastKnownState.items()) {
      Json member;
      member[key] = value;
      try {
        inspector.WriteInto(subject, member);
      } catch (const std::exception& error) {
        Log::Error("Exception while updating database object `{0}`: {1}", target->StoredTypeName(), error.what());
        whole = false;
      }
    }
  });
  // Otherwise the next save would delete whatever could not be read.
  if (!whole) TakeSnapshot();
  if (std::exchange(saveDeferred, false)) Save();
}

void PersistentObjectState::KeepUnanswered() {
  if (dropping) return;
  Json left;
  Json writes = trees->inFlight;
  Merge(writes, trees->writeBuffer);
  if (writes.is_object() && !writes.empty()) left["writes"] = std::move(writes);
  if (trees->unconnected.is_object() && !trees->unconnected.empty()) {
    left["from"] = Pick(trees->unconnectedBase, trees->unconnected);
    left["to"] = trees->unconnected;
  }
  if (left.contains("writes")) {
    if (trees->base.is_object() && !trees->base.empty()) left["base"] = trees->base;
    if (trees->sent.is_object()) left["sent"] = trees->sent;
  }
  if (left == trees->kept) return;
  trees->kept = left;
  unanswered->Keep(target->StoredTypeName(), left);
}

void PersistentObjectState::TakeSnapshot() { inspector.ReadInto(trees->lastKnownState, subject); }

void PersistentObjectState::ChangeTarget(FunctionRef<void()> change) {
  changingTarget = true;
  Log::Guard(target->StoredTypeName(), change);
  changingTarget = false;
}

Json PersistentObjectState::WaitingChanges() const {
  Json changes = write && write->carriesUpload ? Json() : trees->upload;
  Merge(changes, trees->writeBuffer);
  return changes;
}

Json PersistentObjectState::Counters(const Json& changes) const {
  Json counted;
  if (!changes.is_object()) return counted;
  for (const Member* member : inspector.Children()) {
    const auto change = changes.find(member->key);
    if (change == changes.end() || !member->HasMark(kCounter)) continue;
    if (Json numbers = NumbersIn(*change); !numbers.is_null()) counted[member->key] = std::move(numbers);
  }
  return counted;
}

// The backend answered with its record's balance, which cannot hold a change that has not left yet: that change
// moves the answered balance by as much as it moved its own base, and the object shows the sum. One that is on its
// way, or whose answer was lost, may have reached the record before the answer, or not, and is left as it was.
void PersistentObjectState::KeepWaitingOn(const Json& answered, Json& changes) {
  Json waiting = Within(Within(trees->writeBuffer, answered), trees->base);
  DropStored(waiting, trees->inFlight);
  if (trees->sent.is_object()) DropStored(waiting, trees->sent.at("writes"));
  if (!waiting.is_object() || waiting.empty()) return;
  Json from = trees->base;
  Json record = trees->base;
  Merge(record, answered);
  Recount(waiting, from, record, Json());
  Merge(changes, waiting);
  Merge(trees->lastKnownState, waiting);
  // Whole members, since a map's member is written as a whole.
  Json shown = Json::object();
  for (const auto& [key, value] : waiting.items()) shown[key] = trees->lastKnownState.at(key);
  ChangeTarget([&] { inspector.WriteInto(subject, shown); });
}

// A counter's base is the value that the state showed before its first change that waits.
void PersistentObjectState::CountFrom(const Json& state, const Json& changes) {
  const Json counted = Counters(changes);
  if (counted.is_null()) return;
  Json from = Pick(state, counted);
  Merge(from, trees->base);
  trees->base = std::move(from);
}

// The record holds the last marked write: what waits counts from what it left, and what it carried that has not
// changed since need not go again, where it could undo what another device did after it.
void PersistentObjectState::CarriedOut() {
  const Json written = trees->sent.at("writes");
  trees->lastMark = trees->sent.at("id");
  // It left after the answers, so the record that holds it holds them too.
  if (trees->lastMark == markAfterAnswers) trees->answered = nullptr;
  trees->sent = nullptr;
  DropConfirmed(trees->writeBuffer, written);
  Merge(trees->base, Counters(written));
  PruneBase();
}

void PersistentObjectState::PruneBase() {
  Json waiting = trees->inFlight;
  Merge(waiting, trees->writeBuffer);
  trees->base = Within(trees->base, Counters(waiting));
}

void PersistentObjectState::Send() {
  writeQueue->Remove(Sender());
  overdue = write != nullptr;
  if (write || held) return;

  const Json changes = WaitingChanges();
  Json delta = GenerateDelta(changes);
  trees->inFlight = std::exchange(trees->writeBuffer, nullptr);
  if (delta.empty()) {
    failures = 0;
    return Settle(std::exchange(waiters, {}));
  }
  write = std::make_unique<Write>();
  write->waiters = std::exchange(waiters, {});
  write->carriesUpload = true;
  if (!Counters(changes).is_null()) {
    // Kept before it leaves: a crash a moment later must not leave a write that was carried out looking new.
    write->mark = ToHex(Sdk::RandomBytes(kMarkBytes));
    const std::string& device = unanswered->Device();
    delta[fmt::format("/{}/{}", kMarks, device)] = write->mark;
    trees->sent = {{"device", device}, {"id", write->mark}, {"writes", changes}};
    if (trees->answered.is_object() && !trees->answered.empty()) markAfterAnswers = write->mark;
    KeepUnanswered();
  }
  stream->Write(delta).Then(
      write.get(), [this] { OnWritten(); }, [this](const std::exception_ptr& failure) { OnWriteFailed(failure); });
}

void PersistentObjectState::OnWritten() {
  if (!write->mark.empty() && trees->sent.is_object() && trees->sent.at("id") == write->mark) CarriedOut();
  const std::unique_ptr<Write> answered = EndWrite();
  PruneBase();
  KeepUnanswered();
  if (overdue) Send();
  Settle(answered->waiters);
}

void PersistentObjectState::OnWriteFailed(const std::exception_ptr& failure) {
  std::unique_ptr<Write> failed;
  if (IsWorthRepeating(failure)) {
    if (++failures == 1) {
      Log::Warning("Could not save {}, and will keep trying: {}", target->StoredTypeName(), Log::MessageOf(failure));
    }
    Merge(trees->inFlight, trees->writeBuffer);
    trees->writeBuffer = std::exchange(trees->inFlight, nullptr);
    failed = std::move(write);
    writeQueue->Enqueue(Sender(), RetrySeconds(failures));
  } else {
    Log::Error("Could not save {}: {}", target->StoredTypeName(), Log::MessageOf(failure));
    // Refused, so not carried out.
    if (!write->mark.empty()) trees->sent = nullptr;
    failed = EndWrite();
    PruneBase();
    KeepUnanswered();
    if (overdue) writeQueue->Enqueue(Sender(), 0);
  }
  // Those who asked later were waiting for these changes too.
  const Waiters later = std::exchange(waiters, {});
  Settle(failed->waiters, failure);
  Settle(later, failure);
}

std::unique_ptr<PersistentObjectState::Write> PersistentObjectState::EndWrite() {
  failures = 0;
  trees->inFlight = nullptr;
  if (write->carriesUpload) trees->upload = nullptr;
  return std::move(write);
}

}  // namespace Orvane::Backend
