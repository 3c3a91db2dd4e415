// The backend as a program of its own, for several devices. It runs until it is interrupted or terminated.

#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/backend_server.h"

int main(int argc, char** argv) {
  Orvane::Server::ServerOptions options;
  CLI::App app("The solitaire game's backend: accounts, cloud saves, functions and files.", "solitaire-server");
  app.add_option("--data", options.dataFolder, "Folder of the database; made when missing")->required();
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "Port to listen on; a free one by default")->check(CLI::Range(0, 65535));
  app.add_option("--bundles", options.bundleFolder, "Folder of bundles to serve")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's threads exist, so that they inherit the mask and only sigwait sees the signals.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  try {
    const Orvane::Server::BackendServer server(options);
    std::cout << "Listening on " << server.Address() << std::endl;
    int received = 0;
    sigwait(&endSignals, &received);
  } catch (const Orvane::Server::StartError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
