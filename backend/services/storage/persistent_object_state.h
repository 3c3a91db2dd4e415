// Keeps one persistent object in step with its record. This is where saves are kept from being lost:
//
//  - A saved change waits, then is in flight, and is forgotten only when the backend has answered or echoed it.
//  - One write is in flight at a time, so a repeated write can never land on top of a newer one.
//  - A write that failed goes back beneath the newer saves and is sent again, unless the backend refused it for good.
//  - Unanswered changes are laid over whatever arrives from the database, so the object never steps back.
//  - Saves made before the record has come count from the defaults, so they are made again on its values: a number
//    moves by as much, a list that only grew gets the same elements. Nothing is written before the record is known.
//  - An empty record is filled from the object, but only where nobody else has filled it meanwhile.
//  - A counter (kCounter) that waits keeps the value that it counts from. When the record shows that another device
//    moved it meanwhile, it is moved again from the record's value by as much, so neither change is lost: a save made
//    offline, or left by a crash, adds its coins to those earned elsewhere rather than setting the old balance.
//  - A write that carries a counter also leaves a mark of its own in the record, under this device's name in "_w". The
//    mark is kept on this device before the write leaves, so whoever finds the write unanswered, after a lost answer
//    or a crash, reads in the record whether it was carried out, and never counts it twice. A record that lacks the
//    mark of this device's last answered write is older than that write, and nothing is counted from it.
//  - A balance that the backend answered with, such as that after a charge, is newer than a record that does not show
//    it yet, such as the late echo of a write that went before the charge: no counter is moved from that record.
//
// Unanswered changes belong to the account: DropWrites() ends them. They are also kept on this device, in case the game
// ends before the backend answers, and Restore() brings them back at the next start.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/mapper/type_inspector.h"
#include "backend/services/database/database_stream.h"
#include "backend/services/storage/database_write_queue.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Backend {

class UnansweredWrites;

class PersistentObjectState final : public Object, public IStorageAdapter {
 public:
  PersistentObjectState(IPersistentObject& target, TypeInspectorFactory& inspectors, DatabaseWriteQueue& writeQueue,
                        UnansweredWrites& unanswered);
  ~PersistentObjectState() override;

  IPersistentObject& Target() const { return *target; }

  // Disconnects and resets the object, which the stream then fills. Unanswered changes carry over, so call
  // DropWrites() first when the record is another account's.
  void SetStream(std::shared_ptr<IDatabaseStream> newStream);
  // Also for the saves that are made from now until the next SetStream().
  void DropWrites();
  // Right after SetStream() to another account: brings back what an earlier run left unanswered, as kept by
  // UnansweredWrites. It leaves once the record has come.
  void Restore(const Json& left);

  void Save() override { Save(false); }
  void SaveStored() override { Save(true); }
  IPromise<> Flush() override;
  // Whether there is an answer worth waiting for: false again once an attempt has failed.
  bool IsWriting() const;

 private:
  struct Trees;
  using Waiters = std::vector<Promise<>>;

  // Lasts until it is answered; dropping it earlier silences the answer.
  struct Write : Object {
    Waiters waiters;
    bool carriesUpload = false;
    // Its mark in the record; empty when it carries no counter.
    std::string mark;
  };

  void Save(bool stored);
  void OnValueChanged(const Json& value);
  void ApplySnapshot();
  void TakeSnapshot();
  void ChangeTarget(FunctionRef<void()> change);
  void KeepUnanswered();
  void ShowUnanswered();

  Json Counters(const Json& changes) const;
  void KeepWaitingOn(const Json& answered, Json& changes);
  void CountFrom(const Json& state, const Json& changes);
  void CarriedOut();
  void PruneBase();

  Json WaitingChanges() const;
  Callback<> Sender() { return {this, &PersistentObjectState::Send}; }
  void Send();
  void OnWritten();
  void OnWriteFailed(const std::exception_ptr& failure);
  std::unique_ptr<Write> EndWrite();

  Handle<IPersistentObject> target;
  Instance subject;
  const TypeInspector& inspector;
  Handle<DatabaseWriteQueue> writeQueue;
  std::shared_ptr<IDatabaseStream> stream;
  Handle<UnansweredWrites> unanswered;

  std::unique_ptr<Trees> trees;
  std::unique_ptr<Write> write;
  // Of the changes that have not left yet.
  Waiters waiters;
  int failures = 0;
  // The next write's time came while one was in flight.
  bool overdue = false;
  // Changes were saved before the record was known, and wait for it.
  bool held = false;
  bool dropping = false;
  // The record has come since the stream was set, and the last mark is the one that it held.
  bool markKnown = false;
  // The last marked write that left after the balances that the backend answered with.
  std::string markAfterAnswers;
  // The fields are half written, so a Save() from one of their observers has to wait.
  bool changingTarget = false;
  bool saveDeferred = false;
};

}  // namespace Orvane::Backend
