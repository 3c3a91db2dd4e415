// The saves of one account that the backend has not acknowledged yet, kept on this device so that a crash, or a quit
// while the backend cannot be reached, does not lose them. Each persistent object hands over its unanswered changes
// whenever they change; they are in Backend/Unanswered/, in a file of the account's own.
//
// The file is written beside its old copy and renamed. One that cannot be read, or that names another account, is
// logged and set aside, and the account starts without it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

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

 private:
  std::filesystem::path PathOf(const std::string& userId) const;
  Json Read();
  void Write();

  Handle<ILocalDirectory> files;
  std::string userId;
  std::unique_ptr<Json> records;
};

}  // namespace Orvane::Backend
