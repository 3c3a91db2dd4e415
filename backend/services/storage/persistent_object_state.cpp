#include "backend/services/storage/persistent_object_state.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/services/database/database_request.h"
#include "backend/services/storage/object_snapshot.h"
#include "backend/services/storage/unanswered_writes.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

using namespace ObjectSnapshot;

namespace {

void Settle(const std::vector<Promise<>>& waiters, const std::exception_ptr& failure = nullptr) {
  for (const Promise<>& waiter : waiters) failure ? waiter.Reject(failure) : waiter.Resolve();
}

std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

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

  ChangeTarget([this] { target->Reset(); });
  // Defaults are not changes, even if Reset() goes through setters that save.
  saveDeferred = false;
  trees->upload = trees->lastKnownState = nullptr;
  TakeSnapshot();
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
  ShowUnanswered();
  target->Notify();
  held = true;
  KeepUnanswered();
}

void PersistentObjectState::ShowUnanswered() {
  Merge(trees->lastKnownState, trees->unconnected);
  ApplySnapshot();
}

void PersistentObjectState::Save() {
  if (dropping || !stream) return;
  if (changingTarget) {
    saveDeferred = true;
    return;
  }
  const Json before = trees->lastKnownState;
  TakeSnapshot();
  const Json changes = Diff(trees->lastKnownState, before);
  if (target->Connected()) {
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

bool PersistentObjectState::IsWriting() const { return write || (!held && failures == 0 && !WaitingDelta().empty()); }

void PersistentObjectState::OnValueChanged(const Json& value) {
  // What has been echoed is the database's to change again, even while the answer is still on its way.
  DropConfirmed(trees->inFlight, value);
  DropStored(trees->upload, value);
  if (!target->Connected() && !trees->unconnected.is_null()) {
    Json onto = value;
    Merge(onto, trees->inFlight);
    Merge(onto, trees->writeBuffer);
    Merge(trees->writeBuffer, Rebase(trees->unconnected, trees->unconnectedBase, onto));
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

Json PersistentObjectState::WaitingDelta() const {
  Json changes = write && write->carriesUpload ? Json() : trees->upload;
  Merge(changes, trees->writeBuffer);
  return GenerateDelta(changes);
}

void PersistentObjectState::Send() {
  writeQueue->Remove(Sender());
  overdue = write != nullptr;
  if (write || held) return;

  const Json delta = WaitingDelta();
  trees->inFlight = std::exchange(trees->writeBuffer, nullptr);
  if (delta.empty()) {
    failures = 0;
    return Settle(std::exchange(waiters, {}));
  }
  write = std::make_unique<Write>();
  write->waiters = std::exchange(waiters, {});
  write->carriesUpload = true;
  stream->Write(delta).Then(
      write.get(), [this] { OnWritten(); }, [this](const std::exception_ptr& failure) { OnWriteFailed(failure); });
}

void PersistentObjectState::OnWritten() {
  const std::unique_ptr<Write> answered = EndWrite();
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
    failed = EndWrite();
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
