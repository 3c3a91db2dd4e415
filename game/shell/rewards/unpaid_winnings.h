// The coins of a won level, from the win until its results pay them. The win decides them, and keeps them in the
// player's record in one save with whatever else it changed there (the stars, a used multiplier), before the level
// is recorded as completed. So a crash between the win and its results keeps the coins as surely as the stars, and
// the next start pays them; the results of a run pay only what is still unpaid, so nothing is paid twice, not even
// when another device has paid it meanwhile.
//
// The root container owns it. While nobody is signed in, the coins are paid and kept only in this run.
#pragma once

#include <memory>

#include "backend/services/authentication/user.h"
#include "engine/core/function_ref.h"
#include "engine/core/object.h"

namespace Orvane::Backend {
class IEventService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class PlayerData;

class UnpaidWinnings final : public Object {
 public:
  static void Describe(Type<UnpaidWinnings>& type);

  UnpaidWinnings();
  ~UnpaidWinnings() override;

  // Runs `decide`, which gives the coins that the win is worth, and keeps them unpaid in one write with its saves.
  void Owe(FunctionRef<int()> decide);
  // Gives what is unpaid as a level's reward, in one write with the record that it has been paid.
  void Pay();

 private:
  void Initialize();
  void OnUserChanged();

  Handle<PlayerData> player;
  Handle<Backend::IStorageService> storage;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::UserFuture> futureUser;

  // Between a win and its results, which pay what it owes.
  bool resultsWaiting = false;
  // Owns the callbacks that belong to the signed-in account.
  std::unique_ptr<Object> account;
};

}  // namespace Orvane::Solitaire
