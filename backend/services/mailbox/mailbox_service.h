// Messages between players, with gifts attached, through the cloud database. Each message is a record under "mail",
// and the backend keeps the list of its recipient's ids. Every operation waits for somebody to sign in. Retrievals are
// remembered, failed ones too, until the user changes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/service/service_config.h"
#include "backend/services/authentication/user.h"
#include "backend/services/reward/reward.h"
#include "engine/core/clock.h"

namespace Orvane::Backend {

class IStorageService;
class MailboxService;

struct Message {
  static void Describe(Type<Message>& type);
  bool operator==(const Message&) const = default;

  // Both are user ids.
  std::string sender;
  std::string recipient;
  std::string subject;
  std::string body;
  std::vector<Reward> gifts;
};

// An id that is empty or holds "/" is refused, since it would name some other record.
class IMailboxService {
 public:
  virtual ~IMailboxService() = default;

  // The ids, as of the last retrieval that succeeded.
  virtual const std::vector<std::string>& Messages() const = 0;
  // Refreshes Messages(). Within the poll period it gives the earlier operation instead.
  virtual IAsyncOperation<> Retrieve() = 0;
  // The result is none when there is no such message.
  virtual IAsyncOperation<std::optional<Message>> Retrieve(const std::string& messageID) = 0;
  virtual IAsyncOperation<> Send(Message message) = 0;
  virtual void Delete(const std::string& messageID) = 0;
};

class MailboxServiceConfig final : public RemoteBackendServiceConfig<MailboxServiceConfig, MailboxService> {
 public:
  static void Describe(Type<MailboxServiceConfig>& type);

  // In seconds.
  std::int64_t pollPeriod = 3600;
};

class MailboxService final : public AbstractService<MailboxServiceConfig>, public IMailboxService {
 public:
  static void Describe(Type<MailboxService>& type);

  const std::vector<std::string>& Messages() const override { return messageIDs; }
  IAsyncOperation<> Retrieve() override;
  IAsyncOperation<std::optional<Message>> Retrieve(const std::string& messageID) override;
  IAsyncOperation<> Send(Message message) override;
  void Delete(const std::string& messageID) override;

 private:
  void Initialize();
  void OnUserChanged();

  Handle<AsyncOperationFactory> operationFactory;
  Handle<IStorageService> storage;
  Handle<UserFuture> futureUser;
  Handle<Clock> clock;

  // Whose mail the rest is; none before the first sign-in.
  std::optional<std::string> userID;
  IAsyncOperation<> data;
  std::int64_t lastRetrieval = 0;
  std::vector<std::string> messageIDs;
  std::map<std::string, IAsyncOperation<std::optional<Message>>> messages;
};

}  // namespace Orvane::Backend
