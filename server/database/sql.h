// Prepared statements in one expression. Values reach SQL only through these.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace Orvane::Server {

template <class... Values>
SQLite::Statement Query(SQLite::Database& sql, const char* text, const Values&... values) {
  SQLite::Statement statement(sql, text);
  SQLite::bind(statement, values...);
  return statement;
}

template <class... Values>
void Execute(SQLite::Database& sql, const char* text, const Values&... values) {
  Query(sql, text, values...).exec();
}

}  // namespace Orvane::Server
