// The server's folder on disk: a lock that keeps a second server out, and the one SQLite file.
//
// Opening throws StartError. The file is checked before anything is written, and one that fails is left untouched.
#pragma once

#include <filesystem>
#include <memory>

#include "server/common/descriptor.h"

namespace SQLite {
class Database;
}

namespace Orvane::Server {

class DataFolder {
 public:
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();

  SQLite::Database& Sql() { return *sql; }

 private:
  Descriptor lock;
  std::unique_ptr<SQLite::Database> sql;
};

}  // namespace Orvane::Server
