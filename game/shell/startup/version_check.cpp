/*
 * Compares the running version with the remote minimum once the refresh requested in HandleStarted
 * has reported success, then runs onPass or onFail.
 */
#include "game/shell/startup/version_check.h"

#include "backend/foundation/utility/version.h"
#include "backend/services/config/config_service.h"
#include "engine/application/application.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(AppVersionConfig);
void AppVersionConfig::Describe(Type<AppVersionConfig>& type) {
  type.Base<ObservableAsset>().Implements<Backend::IRemoteConfig>().Field("minimumVersion",
                                                                          &AppVersionConfig::minimumVersion);
}

ORVANE_TYPE(VersionCheck);
void VersionCheck::Describe(Type<VersionCheck>& type) {
  type.Base<Component>()
      .Inject(&VersionCheck::configService)
      .Inject(&VersionCheck::versionConfig)
      .Field("onPass", &VersionCheck::onPass)
      .Field("onFail", &VersionCheck::onFail);
}

void VersionCheck::HandleStarted() { configService->Update()->OnSuccess({this, &VersionCheck::Compare}); }

void VersionCheck::Compare() {
  const std::string& minimum = versionConfig->minimumVersion;
  // A slip of the pen on the server must not lock every player out.
  const bool readable = minimum.find_first_not_of("0123456789.") == std::string::npos;
  // The && keeps an unreadable minimum from being parsed at all: "1.2b" contains a letter, so
  // outdated is false and onPass runs. The comparison is strict, so a version equal to the minimum
  // passes too.
  const bool outdated = readable && Backend::Version(GetWorld().Get<Application>().version) < Backend::Version(minimum);
  outdated ? onFail() : onPass();
}

}  // namespace Orvane::Solitaire
