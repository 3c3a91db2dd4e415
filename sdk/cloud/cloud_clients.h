// The small clients of our own backend; docs/backend.md has the protocol.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "sdk/cloud_app.h"
#include "sdk/file_storage.h"
#include "sdk/functions.h"
#include "sdk/remote_config.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Sdk {

class BackendConnection;
class CloudAuth;
class Faults;
struct Settings;

// Holds its collaborators by reference and owns none of them, so they must outlive it; the same
// goes for the clients below.
class CloudApp : public Object, public ICloudApp {
 public:
  static void Describe(Type<CloudApp>& type);
  CloudApp(MainLoop& loop, BackendConnection& connection, CloudAuth& auth, const Faults& faults,
           const Settings& settings);

  const std::string& Address() const override;
  Task<CloudServiceStatus> CheckDependencies() override;
  Task<std::string> InstanceToken() override;

 private:
  MainLoop& loop;
  BackendConnection& connection;
  CloudAuth& auth;
  const Faults& faults;
  // Holds the installation's token as text. If the file is removed, the next InstanceToken() makes
  // a different one.
  std::filesystem::path instanceFile;
};

// Keeps nothing between calls: what a call needs lives in its own task and handler, so calls do
// not disturb each other.
class CloudFunctions : public Object, public IFunctions {
 public:
  static void Describe(Type<CloudFunctions>& type);
  CloudFunctions(MainLoop& loop, CloudAuth& auth) : loop(loop), auth(auth) {}

  Task<std::string> Call(const std::string& name, const Json& arguments) override;

 private:
  MainLoop& loop;
  CloudAuth& auth;
};

// Values move from fetched to active, with the defaults beneath. Readers therefore see a new set
// only when the game activates it, not when the reply happens to arrive.
class CloudRemoteConfig : public Object, public IRemoteConfigClient {
 public:
  static void Describe(Type<CloudRemoteConfig>& type);
  CloudRemoteConfig(MainLoop& loop, const Clock& clock, CloudAuth& auth) : loop(loop), clock(clock), auth(auth) {}

  void SetDefaults(const Json& values) override;
  ConfigValue GetValue(const std::string& name) const override;
  Task<> Fetch(std::chrono::seconds cacheExpiration) override;
  bool ActivateFetched() override;

 private:
  using Values = std::map<std::string, ConfigValue>;

  static Values ReadValues(const Json& object);

  MainLoop& loop;
  const Clock& clock;
  CloudAuth& auth;
  Values defaults;
  Values active;
  // Empty when nothing waits for activation. A further fetch before that replaces it.
  std::optional<Values> fetched;
  // The clock's real time at the last successful fetch, in seconds. A failed fetch leaves it
  // alone, so failures are not cached.
  std::optional<double> fetchTime;
};

class CloudFileStorage : public Object, public IFileStorage {
 public:
  static void Describe(Type<CloudFileStorage>& type);
  CloudFileStorage(MainLoop& loop, CloudAuth& auth, const Faults& faults) : loop(loop), auth(auth), faults(faults) {}

  Task<> Download(const std::string& location, const std::filesystem::path& destination) override;

 private:
  MainLoop& loop;
  CloudAuth& auth;
  const Faults& faults;
};

}  // namespace Orvane::Sdk
