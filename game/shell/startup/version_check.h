// Tells, as the first scene starts, whether the backend still accepts this version of the game. The answer needs remote
// configuration, which waits for a user, so signing in must not wait for it.
//
// One of the two outcomes always follows the refresh. A refresh that gets no answer leaves the values fetched before,
// so the check then decides against the minimum known from earlier in the run, or else the default "0", which passes
// every version: a start without the server is not locked out, and a version turned away earlier in the run stays so.
#pragma once

#include <string>

#include "backend/foundation/service/remote_config.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace Orvane::Backend {
class IConfigService;
}

namespace Orvane::Solitaire {

class AppVersionConfig final : public Backend::ObservableAsset<AppVersionConfig>, public Backend::IRemoteConfig {
 public:
  static void Describe(Type<AppVersionConfig>& type);

  std::string minimumVersion = "0";
};

class VersionCheck final : public Component {
 public:
  static void Describe(Type<VersionCheck>& type);

  CallList<> onPass;
  CallList<> onFail;

 protected:
  void HandleStarted() override;

 private:
  void Compare();

  Handle<Backend::IConfigService> configService;
  Handle<AppVersionConfig> versionConfig;
};

}  // namespace Orvane::Solitaire
