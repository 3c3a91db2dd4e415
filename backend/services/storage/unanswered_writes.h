// The saves of one account that the backend has not acknowledged yet, kept on this device so that a crash, or a quit
// while the backend cannot be reached, does not lose them. Each persistent object hands over its unanswered changes
// whenever they change; they are in Backend/Unanswered/, in a file of the account's own.
//
// An award keeps its id in the same file, written together with the saves that it made, so that whoever gives it can
// tell after a crash whether it has been given: the id stays, the saves answered or not, until it is forgotten.
//
// The file is kept in two copies, each with a checksum (see checked_json_file.h), so that one damaged copy loses
// nothing. When neither can be read, or both name another account, they are logged and set aside, and the account
// starts without them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/function_ref.h"
#include "engine/core/json.h"
#include "engine/core/object.h"

namespace Orvane::Backend {

class ILocalDirectory;

class UnansweredWrites final : public Object {
 public:
  explicit UnansweredWrites(ILocalDirectory& files);
  ~UnansweredWrites() override;

  // From now on keeps the changes of this account, and gives those that an earlier run left: by record name, the
  // changes as a tree. An empty id only forgets the last account, whose file stays for its next sign-in.
  Json Bind(const std::string& userId);

  // Replaces what is kept for the record; null or {} when all of it has been answered.
  void Keep(const std::string& record, const Json& changes);

  // Runs `apply`, and writes what it saves and the award's id at once. Returns the account that holds the award, or
  // an empty id when nobody is signed in, and then nothing is kept. An empty award id keeps only the saves.
  std::string Award(const std::string& id, FunctionRef<void()> apply);
  // This device's name in the marks that its writes leave in the records (see persistent_object_state.h), the same for
  // every account. Made at its first use, and kept in a file of its own.
  const std::string& Device();

  // None when the account is not the bound one; an empty id stands for that.
  std::optional<bool> HoldsAward(const std::string& account, const std::string& id) const;
  // Also of an account that is not bound now; an empty id stands for the bound one.
  void ForgetAward(const std::string& account, const std::string& id);

 private:
  struct Kept;

  std::filesystem::path PathOf(const std::string& userId) const;
  Kept Read(const std::string& account);
  void Write(const std::string& account, const Kept& kept);

  Handle<ILocalDirectory> files;
  std::string userId;
  std::string device;
  std::unique_ptr<Kept> kept;
  // Within Award(), which writes once at its end.
  bool awarding = false;
};

}  // namespace Orvane::Backend
