// The one place that chooses what stands behind the interfaces of this folder: clients of our own backend (cloud/)
// and simulations of the other vendors (simulation/).
//
// All of them are for the main thread. Every task that they return ends, with a result, an error or a cancellation,
// and its continuations run in a later frame.
#pragma once

#include <filesystem>
#include <string>

namespace Orvane {
class Container;
}

namespace Orvane::Sdk {

struct Settings {
  std::filesystem::path PathOf(const std::string& file) const { return dataFolder / "Sdk" / file; }

  // Scheme, host and port: "http://127.0.0.1:41234".
  std::string backendAddress;
  std::filesystem::path dataFolder;
  // A session is kept per name, so that a visit to another backend cannot cost a guest the only key to an account.
  // The address will do, unless it changes from run to run as that of the game's own server does.
  std::string backendName = "local";
};

// Binds every interface, Prompt and Faults; each simulation is also bound under its own class. The container must be
// able to resolve World. Nothing is made, read or sent until it is asked for.
void Install(Container& container, const Settings& settings);

}  // namespace Orvane::Sdk
