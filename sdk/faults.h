// Switches that make an SDK fail, for tests and scripted play. The backend's clients need few: stop the server.
#pragma once

#include <set>

#include "engine/core/object.h"
#include "engine/core/types/enum.h"

namespace Orvane::Sdk {

enum class Fault {
  // The dependency check reports UnavailableOther.
  Dependencies,
  InstanceToken,
  DownloadCanceled,
  KeyStore,
  SocialInitialization,
  // Logging in, sharing and app requests.
  SocialDialogs,
  SocialGraph,
  Invitation,
  // The store's initialisation fails with StoreUnusable, or with Unknown.
  StoreUnusable,
  StoreInitialization,
  ProductsUnavailable,
  PaymentDeclined,
  // The purchase is paid, but the game does not hear of it until the store is next initialised.
  PurchaseInterrupted,
  // No token comes.
  PushToken,
  Notifications,
  AnalyticsThrottled,
  Analytics,
  // No rewarded video fills the ad unit.
  AdNoFill,
};
ORVANE_ENUM(Fault, Dependencies, InstanceToken, DownloadCanceled, KeyStore, SocialInitialization, SocialDialogs,
            SocialGraph, Invitation, StoreUnusable, StoreInitialization, ProductsUnavailable, PaymentDeclined,
            PurchaseInterrupted, PushToken, Notifications, AnalyticsThrottled, Analytics, AdNoFill)

class Faults : public Object {
 public:
  // A fault lasts until it is cleared.
  void Set(Fault fault) { active.insert(fault); }
  void Clear(Fault fault) { active.erase(fault); }
  bool Has(Fault fault) const { return active.contains(fault); }

 private:
  std::set<Fault> active;
};

}  // namespace Orvane::Sdk
