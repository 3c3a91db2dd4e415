/*
 * Gives a test a PostgreSQL schema of its own, or leaves everything empty when the test runs on
 * SQLite or has to be skipped. The constructor creates the schema and builds the address that
 * leads into it, and the destructor drops it. A filled schema name is what tells Dump and the
 * destructor that there is something to work on.
 */
#include "tests/server/test_store.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <libpq-fe.h>

#include "server/common/crypto.h"

namespace Orvane::Server {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Only names that this file makes, so nothing needs quoting.
Result Execute(const std::string& server, const std::string& statement) {
  // PQconnectdb hands back an object even when connecting fails, and it holds the error message,
  // so it is owned before the status is checked.
  const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(server.c_str()), &PQfinish);
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    throw std::runtime_error("No PostgreSQL at SOLITAIRE_TEST_POSTGRESQL: " +
                             std::string(PQerrorMessage(connection.get())));
  }
  // PQexec returns the result of the last command in the string, so the SET has to come first.
  Result result(PQexec(connection.get(), ("SET client_min_messages = warning; " + statement).c_str()), &PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK && PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
    throw std::runtime_error(statement + ": " + PQresultErrorMessage(result.get()));
  }
  return result;
}

}  // namespace

bool TestStore::WantsPostgresql() { return Variable("SOLITAIRE_TEST_STORE") == "postgresql"; }

TestStore::TestStore() {
  if (!WantsPostgresql()) return;
  server = Variable("SOLITAIRE_TEST_POSTGRESQL");
  if (server.empty()) {
    if (Variable("CI") == "true") throw std::runtime_error("CI runs the server's tests on PostgreSQL, and has none.");
    skipped = "No PostgreSQL: set SOLITAIRE_TEST_POSTGRESQL, or run scripts/test, which starts one.";
    return;
  }
  schema = "test_" + RandomHex(8);
  Execute(server, "CREATE SCHEMA " + schema);
  // The %3D is an encoded equals sign inside the options value. The search path lets connections
  // through this address find the tables by their bare names, while Dump connects without it and
  // must prefix the schema.
  address = server + (server.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

std::string TestStore::Dump() const {
  if (schema.empty()) return "";
  std::string rows;
  const Result tables = Execute(server, "SELECT tablename FROM pg_tables WHERE schemaname = '" + schema + "'");
  for (int table = 0; table < PQntuples(tables.get()); ++table) {
    const std::string name = schema + "." + PQgetvalue(tables.get(), table, 0);
    // Casting the whole row to text gives one column, whatever the table's columns are.
    const Result all = Execute(server, "SELECT t::text FROM " + name + " t");
    for (int row = 0; row < PQntuples(all.get()); ++row) rows += std::string(PQgetvalue(all.get(), row, 0)) + "\n";
  }
  return rows;
}

TestStore::~TestStore() {
  if (schema.empty()) return;
  // An exception that left a destructor would end the whole test process.
  try {
    Execute(server, "DROP SCHEMA " + schema + " CASCADE");
  } catch (const std::exception&) {
    // Left for the end of the PostgreSQL server, which goes with its folder.
  }
}

}  // namespace Orvane::Server
