// The backend as a program of its own, for several devices. It runs until it is interrupted or terminated.

#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "server/backend_server.h"

namespace {

using Orvane::Server::Rate;

// Every connection takes a descriptor, and the system's usual allowance of 1024 would cap the players there.
void RaiseOpenFilesLimit() {
  // Raises the soft limit to the hard one, which needs no privilege: 1024 of 4096 becomes 4096. A
  // failure is passed over, and the server then runs with the allowance it has.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// Takes two numbers after the name, so --guests-per-source 5 60 sets a count of 5 and a period of
// 60 seconds. The callback writes through a reference during parsing, so the rate must live until
// then; the default in the help text is read here, before that.
void AddRate(CLI::App& app, const std::string& name, Rate& rate, const std::string& what) {
  app.add_option_function<std::vector<int>>(
         name,
         [&rate](const std::vector<int>& values) {
           rate = {values[0], std::chrono::seconds(values[1])};
         },
         what + ": COUNT at once, refilled over SECONDS (default " + std::to_string(rate.count) + " " +
             std::to_string(rate.period.count()) + ")")
      ->expected(2)
      ->check(CLI::PositiveNumber);
}

// Duration must not be coarser than milliseconds, or the assignment will not compile. The default
// is printed as a bare count(), so the help text is right only for milliseconds themselves.
template <class Duration>
void AddMilliseconds(CLI::App& app, const std::string& name, Duration& duration, const std::string& what) {
  app.add_option_function<int>(
         name, [&duration](int value) { duration = std::chrono::milliseconds(value); },
         what + ", in milliseconds (default " + std::to_string(duration.count()) + ")")
      ->check(CLI::PositiveNumber);
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::Server::ServerOptions options;
  // An option that is not given leaves its member as it is, so the defaults are those of
  // ServerOptions.
  Orvane::Server::Limits& limits = options.limits;
  CLI::App app("The solitaire game's backend: accounts, cloud saves, functions and files.", "solitaire-server");
  auto* data = app.add_option("--data", options.dataFolder, "Folder of the SQLite database; made when missing");
  auto* database = app.add_option("--database", options.database,
                                  "A PostgreSQL database to share with other servers, as postgresql://user@host/name");
  data->excludes(database);
  database->excludes(data);
  // Writes the same member as --data, but the two cannot meet: this one needs --database, which
  // excludes --data.
  app.add_option("--events", options.dataFolder, "With --database: a folder whose events.json holds the schedule")
      ->needs(database);
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "Port to listen on; a free one by default")->check(CLI::Range(0, 65535));
  app.add_option("--bundles", options.bundleFolder, "Folder of bundles to serve")->check(CLI::ExistingDirectory);

  app.add_option("--io-threads", limits.ioThreads, "Threads that serve the connections")->capture_default_str();
  app.add_option("--request-threads", limits.requestThreads, "Threads that carry out requests")->capture_default_str();
  app.add_option("--hashing-threads", limits.hashingThreads, "Threads that hash secrets")->capture_default_str();
  app.add_option("--hashing-queue", limits.hashingQueue, "Sign-ins that may wait for them")->capture_default_str();
  app.add_option("--database-connections", limits.databaseConnections, "Connections to a PostgreSQL database")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--max-connections", limits.maxConnections, "Connections in all")->capture_default_str();
  app.add_option("--max-connections-per-source", limits.maxConnectionsPerSource, "Connections from one address")
      ->capture_default_str();
  AddMilliseconds(app, "--head-timeout", limits.headTimeout, "Time for a request's head");
  AddMilliseconds(app, "--body-timeout", limits.bodyTimeout, "Time for a request's body after its head");
  AddMilliseconds(app, "--idle-timeout", limits.idleTimeout, "Time a connection may wait between requests");
  AddMilliseconds(app, "--send-timeout", limits.sendTimeout, "Time for a reply or an event to leave");
  AddRate(app, "--sign-ins-per-account", limits.signInsPerAccount, "Sign-in attempts for one address");
  AddRate(app, "--sign-ins-per-source", limits.signInsPerSource, "Sign-in attempts from one network address");
  AddRate(app, "--guests-per-source", limits.guestsPerSource, "New guests from one network address");
  app.add_option("--player-data-bytes", limits.playerDataBytes, "What one player may keep stored")
      ->capture_default_str();
  app.add_option("--storage-bytes", limits.storageBytes, "What the files in storage may take")->capture_default_str();
  app.add_flag("--development", options.developmentMode, "Let testers reset a player's daily prizes");
  // Returns from main by itself for --help or a bad option, before anything has been opened or
  // changed.
  CLI11_PARSE(app, argc, argv);
  // The parser rules out both together but not neither, so that is checked here. With --database
  // alone the folder may stay empty.
  if (options.database.empty() && options.dataFolder.empty()) {
    std::cerr << "Name a --data folder, or a --database.\n";
    return 2;
  }

  RaiseOpenFilesLimit();
  // Blocked before the server's threads exist, so that they inherit the mask and only sigwait sees the signals.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  // A signal that comes while the server starts stays pending, and sigwait then returns at once.
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  try {
    // Lives until the end of this block, so a signal leads to the server's destruction before main
    // returns 0. A StartError makes the exit status 1 instead.
    const Orvane::Server::BackendServer server(options);
    // The endl flushes, so that a program reading the output through a pipe learns the address at
    // once.
    std::cout << "Listening on " << server.Address() << std::endl;
    int received = 0;
    sigwait(&endSignals, &received);
  } catch (const Orvane::Server::StartError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
