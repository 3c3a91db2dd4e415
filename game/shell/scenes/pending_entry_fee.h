// The entry fee of a start whose charge the server has not answered yet, kept on this device so that a quit or a crash
// before the answer does not lose it: the server may have taken the fee for a level that was never played. It is in
// Backend/EntryFees/, in a file of the account's own, and the level selection service settles it at the account's next
// start.
//
// The file is kept in two copies, each with a checksum (see checked_json_file.h), so that one damaged copy loses
// nothing. When neither can be read, or both name another account, they are logged and set aside, and the account
// starts without them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/shell/player/progression.h"

namespace Orvane::Backend {
class ILocalDirectory;
}

namespace Orvane::Solitaire {

struct EntryFeeCharge {
  // The payment's id, under which the server charges once at most.
  std::string id;
  std::string scene;
  Progression level;
  int fee = 0;
};

class PendingEntryFee final {
 public:
  explicit PendingEntryFee(Backend::ILocalDirectory& files);

  // From now on keeps the charge of this account, and reads the one that an earlier run left. An empty id only forgets
  // the last account, whose file stays for its next sign-in.
  void Bind(const std::string& userId);
  const std::optional<EntryFeeCharge>& Charge() const { return charge; }

  // Replaces the one kept. Does nothing while nobody is signed in.
  void Keep(const EntryFeeCharge& next);
  // Once its answer has been adopted; another payment's id leaves the kept one alone.
  void Forget(const std::string& id);

 private:
  std::filesystem::path PathOf(const std::string& id) const;
  std::optional<EntryFeeCharge> Read() const;
  void Write();

  Handle<Backend::ILocalDirectory> files;
  std::string userId;
  std::optional<EntryFeeCharge> charge;
};

}  // namespace Orvane::Solitaire
