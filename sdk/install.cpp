/*
 * Registers the settings, the fault switches, the backend's clients and the simulated services
 * with the container, which builds them from the constructor types given in their Describe
 * methods. The order of the bindings does not follow the dependencies: CloudApp is bound before
 * the CloudAuth that its constructor takes.
 */
#include "sdk/install.h"

#include "engine/core/container.h"
#include "sdk/cloud/backend_connection.h"
#include "sdk/cloud/cloud_auth.h"
#include "sdk/cloud/cloud_clients.h"
#include "sdk/faults.h"
#include "sdk/prompt.h"
#include "sdk/simulation/file_key_store.h"
#include "sdk/simulation/logged_analytics.h"
#include "sdk/simulation/simulated_invitations.h"
#include "sdk/simulation/simulated_mediation.h"
#include "sdk/simulation/simulated_notifications.h"
#include "sdk/simulation/simulated_social_network.h"
#include "sdk/simulation/simulated_store.h"

namespace Orvane::Sdk {

void Install(Container& container, const Settings& settings) {
  // The settings are bound as a finished value, because constructors such as those of CloudAuth
  // and CloudApp ask for them.
  container.BindValue(settings);
  container.Bind<Faults>();
  container.Bind<Prompt>();

  container.BindAll<BackendConnection>();
  container.BindAll<CloudApp>();
  container.BindAll<CloudAuth>();
  container.BindAll<CloudFunctions>();
  container.BindAll<CloudRemoteConfig>();
  container.BindAll<CloudFileStorage>();

  container.BindAll<FileKeyStore>();
  container.BindAll<LoggedAnalytics>();
  container.BindAll<SimulatedInvitations>();
  container.BindAll<SimulatedMediation>();
  container.BindAll<SimulatedNotificationPlugin>();
  container.BindAll<SimulatedPushMessaging>();
  container.BindAll<SimulatedSocialNetwork>();
  container.BindAll<SimulatedStore>();
}

}  // namespace Orvane::Sdk
