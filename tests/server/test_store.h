// The store that a server test runs on: the SQLite file by default, and with SOLITAIRE_TEST_STORE=postgresql a schema
// of its own in the PostgreSQL server at SOLITAIRE_TEST_POSTGRESQL, dropped at the end. Without that server the test is
// skipped with a message, except under CI=true, where it fails.
#pragma once

#include <string>

namespace Orvane::Server {

class TestStore {
 public:
  TestStore();
  ~TestStore();
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  static bool WantsPostgresql();

  // Every row of every table in the PostgreSQL schema, as text.
  std::string Dump() const;

  // For ServerOptions::database: empty for SQLite.
  std::string address;
  // Why the test cannot run here; empty when it can.
  std::string skipped;

 private:
  std::string server;
  std::string schema;
};

}  // namespace Orvane::Server
