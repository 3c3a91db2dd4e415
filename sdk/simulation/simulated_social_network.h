// A social network that lives on this device: one invented identity per installation, kept between runs, and the
// invented friends that the backend knows too. App events go to the analytics log.
#pragma once

#include <filesystem>

#include "sdk/social_network.h"

namespace Orvane::Sdk {

class Faults;
class IKeyStore;
class LoggedAnalytics;
class Prompt;
struct Question;
struct Settings;

class SimulatedSocialNetwork : public Object, public ISocialNetwork {
 public:
  static void Describe(Type<SimulatedSocialNetwork>& type);
  SimulatedSocialNetwork(MainLoop& loop, Prompt& prompt, IKeyStore& keyStore, LoggedAnalytics& analytics,
                         const Faults& faults, const Settings& settings);

  Task<> Initialize() override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override;

  Task<AccessToken> LogIn(const std::vector<std::string>& readPermissions) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentAccessToken() const override;

  Task<GraphResult> Graph(const std::string& path) override;
  Task<std::string> AppRequest(const AppRequestOptions& options) override;
  Task<std::string> ShareLink(const std::string& url, const std::string& title) override;

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json& parameters) override;
  void LogPurchase(float cost, const std::string& currency) override;

 private:
  // Asks the player. A refusal cancels the task, and an exception from `confirmed` fails it.
  void ShowDialog(const Question& question, const TaskBase& task, Callback<> confirmed);
  GraphResult Answer(const std::string& path) const;
  void Load();
  void Save(const AccessToken& identity, bool isLoggedIn) const;

  MainLoop& loop;
  Prompt& prompt;
  IKeyStore& keyStore;
  LoggedAnalytics& analytics;
  const Faults& faults;
  std::filesystem::path file;

  // Made at the first login. It outlives a log-out, as an account at a real network would.
  std::optional<AccessToken> player;
  bool loggedIn = false;
  bool initialized = false;
  int openDialogs = 0;
};

}  // namespace Orvane::Sdk
