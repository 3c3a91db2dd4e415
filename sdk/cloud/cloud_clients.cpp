/*
 * Turns calls to the backend's services into requests, and the replies into the outcome of a task.
 * Function calls, configuration and downloads go through CloudAuth::SendAsUser, so they carry the
 * current user's token and fail when nobody is signed in. CloudApp instead probes the connection
 * itself and uses CloudAuth to test the kept session. A method creates its task, gives a copy to
 * the reply handler and returns it, and the handler settles it later. Fetched configuration takes
 * effect only in a second step, ActivateFetched.
 */
#include "sdk/cloud/cloud_clients.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"
#include "engine/core/types/type.h"
#include "sdk/cloud/cloud_auth.h"
#include "sdk/faults.h"
#include "sdk/install.h"
#include "sdk/secrets.h"

namespace Orvane::Sdk {
namespace {

// The name stays below the prefix, whatever it holds.
std::string PathBelow(std::string prefix, std::string_view name) {
  // Empty segments are dropped, so the leading slash that WithoutBucket leaves does not double:
  // "/bundles/3fa9" below "/storage" gives "/storage/bundles/3fa9". Segments are encoded one by
  // one to keep the slashes between them.
  for (const std::string& segment : Split(name, '/')) {
    if (segment.empty()) continue;
    prefix += '/' + (segment == ".." ? "%2E%2E" : PercentEncode(segment));
  }
  return prefix;
}

std::string_view WithoutBucket(std::string_view location) {
  const auto scheme = location.find("://");
  if (scheme == std::string_view::npos) return location;
  return location.substr(std::min(location.find('/', scheme + 3), location.size()));
}

// The backend's own failures, a busy backend and an expired sign-in may go another way when asked again.
bool IsRefusal(const BackendReply& reply) {
  static const std::set<std::string, std::less<>> passing = {"internal", "too-many-requests", "invalid-token",
                                                             "invalid-session"};
  // Without a code nothing shows that the backend turned the call down, so it counts as a passing
  // failure.
  return !reply.errorCode.empty() && !passing.contains(reply.errorCode);
}

}  // namespace

void CloudApp::Describe(Type<CloudApp>& type) {
  type.Implements<ICloudApp>().Constructor<MainLoop&, BackendConnection&, CloudAuth&, Faults&, Settings>();
}

CloudApp::CloudApp(MainLoop& loop, BackendConnection& connection, CloudAuth& auth, const Faults& faults,
                   const Settings& settings)
    : loop(loop), connection(connection), auth(auth), faults(faults), instanceFile(settings.PathOf("instance")) {}

const std::string& CloudApp::Address() const { return connection.Address(); }

// Every path ends in finish, which takes no notice of how the token's renewal went. A session
// loaded from its file has no ID token, so IdToken() must ask the backend, and CloudAuth drops an
// unknown session before it answers. When the probe fails, that step is left out.
Task<CloudServiceStatus> CloudApp::CheckDependencies() {
  using enum CloudServiceStatus;
  Task<CloudServiceStatus> task(loop);
  const auto finish = [this, task] { task.Complete(faults.Has(Fault::Dependencies) ? UnavailableOther : Available); };
  const auto onProbed = [this, finish](const BackendReply& health) {
    if (!health.Succeeded()) return finish();
    // Renewing the token is what shows whether the backend still knows a kept session.
    auth.IdToken().ContinueWith({this, finish});
  };
  connection.Probe({this, onProbed});
  return task;
}

Task<std::string> CloudApp::InstanceToken() {
  Task<std::string> task(loop);
  try {
    if (faults.Has(Fault::InstanceToken)) throw std::runtime_error("There is no instance token.");
    auto token = ReadFile(instanceFile);
    // The first call makes 16 random bytes, 32 hex digits, and later calls read them back. The
    // token is saved before it is given out: if saving throws, the task fails, and nobody gets a
    // name that would differ at the next call.
    if (!token) SaveFile(instanceFile, token.emplace(ToHex(RandomBytes(16))));
    task.Complete(*token);
  } catch (const std::runtime_error& error) {
    task.Fail(error.what());
  }
  return task;
}

void CloudFunctions::Describe(Type<CloudFunctions>& type) {
  type.Implements<IFunctions>().Constructor<MainLoop&, CloudAuth&>();
}

Task<std::string> CloudFunctions::Call(const std::string& name, const Json& arguments) {
  Task<std::string> task(loop);
  auth.SendAsUser(BackendRequest::Post(PathBelow("/functions", name), arguments), [task](const BackendReply& reply) {
    if (reply.Succeeded()) return task.Complete(reply.body);
    // "bad-request" becomes a FunctionRefused with its code, while "internal" or a missing code
    // ends as a plain failure that may be tried again.
    if (IsRefusal(reply)) return task.Fail({std::make_exception_ptr(FunctionRefused(reply.error, reply.errorCode))});
    task.Fail(reply.error);
  });
  return task;
}

void CloudRemoteConfig::Describe(Type<CloudRemoteConfig>& type) {
  type.Implements<IRemoteConfigClient>().Constructor<MainLoop&, Clock&, CloudAuth&>();
}

void CloudRemoteConfig::SetDefaults(const Json& values) { defaults = ReadValues(values); }

// An active value hides the default of the same name. Values fetched but not yet activated are not
// looked at, and an unknown name gives an empty ConfigValue.
ConfigValue CloudRemoteConfig::GetValue(const std::string& name) const {
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(name); found != values->end()) return found->second;
  }
  return {};
}

Task<> CloudRemoteConfig::Fetch(std::chrono::seconds cacheExpiration) {
  Task<> task(loop);
  // With a fetch at 100 and an expiration of 60 seconds, a call at 150 completes without a request
  // and one at 160 asks again. An expiration of zero always asks.
  if (fetchTime && std::chrono::duration<double>(clock.RealTime() - *fetchTime) < cacheExpiration) {
    task.Complete();
    return task;
  }
  const auto onReply = [this, task](const BackendReply& reply) {
    if (!reply.Succeeded()) return task.Fail(reply.error);
    Json values;
    try {
      // Bounded in depth: each value is printed, which recurses.
      values = ParseJson(reply.body);
    } catch (const DataError&) {
      // Left null, so refused below.
    }
    // Refused before anything is stored, so values from an earlier fetch stay and the next call is
    // not held back by the cache.
    if (!values.is_object()) return task.Fail(BackendReply::Garbled().error);
    fetched = ReadValues(values);
    fetchTime = clock.RealTime();
    task.Complete();
  };
  auth.SendAsUser(BackendRequest::Get("/config"), {this, onReply});
  return task;
}

bool CloudRemoteConfig::ActivateFetched() {
  if (!fetched) return false;
  // The active values are replaced as a whole, so a name that the new set lacks falls back to its
  // default. Taking them out makes a second call return false until another fetch succeeds.
  active = *std::exchange(fetched, std::nullopt);
  return true;
}

CloudRemoteConfig::Values CloudRemoteConfig::ReadValues(const Json& object) {
  Values values;
  for (const auto& [name, value] : object.items()) {
    // A null is left out, so that the default shows through. A string is stored without its
    // quotes, anything else as its JSON text: 5 as "5", true as "true".
    if (!value.is_null()) values.emplace(name, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return values;
}

void CloudFileStorage::Describe(Type<CloudFileStorage>& type) {
  type.Implements<IFileStorage>().Constructor<MainLoop&, CloudAuth&, Faults&>();
}

Task<> CloudFileStorage::Download(const std::string& location, const std::filesystem::path& destination) {
  Task<> task(loop);
  const auto onReply = [this, task, destination](const BackendReply& reply) {
    // Looked up when the reply comes, and before its outcome, so the switch wins over success and
    // failure alike and the destination is not touched.
    if (faults.Has(Fault::DownloadCanceled)) return task.Cancel();
    if (!reply.Succeeded()) return task.Fail(reply.error);
    try {
      SaveFile(destination, reply.body);
      task.Complete();
    } catch (const std::system_error& error) {
      task.Fail(error.what());
    }
  };
  auth.SendAsUser(BackendRequest::Get(PathBelow("/storage", WithoutBucket(location))), {this, onReply});
  return task;
}

}  // namespace Orvane::Sdk
