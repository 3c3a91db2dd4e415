#include "backend/services/mailbox/mailbox_service.h"

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/log.h"

namespace Orvane::Backend {
namespace {

std::string MailboxPath(const std::string& userID) { return fmt::format("users/{0}/mail", userID); }
std::string MessagePath(const std::string& messageID) { return fmt::format("mail/{0}", messageID); }

bool IsMessageID(const std::string& text) { return !text.empty() && text.find('/') == std::string::npos; }
std::string RefusalOf(const std::string& text) { return fmt::format("'{}' is not a message id", text); }

struct MailboxData {
  static void Describe(Type<MailboxData>& type) { type.Field("messages", &MailboxData::messages).Key("m"); }

  std::vector<std::string> messages;
};

class RetrieveMessagesOperation final : public AsyncOperation<MailboxData> {
 public:
  static void Describe(Type<RetrieveMessagesOperation>& type) {
    type.Inject(&RetrieveMessagesOperation::user).Inject(&RetrieveMessagesOperation::storage);
  }

 private:
  Routine Run() override {
    while (!user->HasValue()) co_yield NextFrame{};
    const IAsyncOperation<MailboxData> load = storage->Load<MailboxData>(MailboxPath(user->Value()->ID()));
    while (!load->IsSettled()) co_yield NextFrame{};
    if (load->Result()->HasValue()) Result()->SetValue(load->Result()->Value());
    CheckSuccess(load);
  }

  Handle<UserFuture> user;
  Handle<IStorageService> storage;
};

class SendMessageOperation final : public AsyncOperation<> {
 public:
  SendMessageOperation(Handle<IStorageService> storage, Message message)
      : storage(std::move(storage)), message(std::move(message)) {}

 private:
  Routine Run() override {
    const auto key = storage->GenerateKey(MailboxPath(message.recipient));
    while (!key->HasValue()) co_yield NextFrame{};
    const IAsyncOperation<> save = storage->Save(message, MessagePath(key->Value()));
    while (!save->IsSettled()) co_yield NextFrame{};
    CheckSuccess(save);
  }

  Handle<IStorageService> storage;
  Message message;
};

}  // namespace

void Message::Describe(Type<Message>& type) {
  type.Field("sender", &Message::sender).Key("s");
  type.Field("recipient", &Message::recipient).Key("r");
  type.Field("subject", &Message::subject).Key("t");
  type.Field("body", &Message::body).Key("b");
  type.Field("gifts", &Message::gifts).Key("g");
}

ORVANE_TYPE(MailboxServiceConfig);
void MailboxServiceConfig::Describe(Type<MailboxServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>().Field("pollPeriod", &MailboxServiceConfig::pollPeriod);
}

ORVANE_TYPE(MailboxService);
void MailboxService::Describe(Type<MailboxService>& type) {
  type.Base<AbstractService>()
      .Implements<IMailboxService>()
      .Inject(&MailboxService::operationFactory)
      .Inject(&MailboxService::storage)
      .Inject(&MailboxService::futureUser)
      .Inject(&MailboxService::clock)
      .Inject(&MailboxService::Initialize);
}

void MailboxService::Initialize() {
  futureUser->Subscribe({this, &MailboxService::OnUserChanged});
  if (futureUser->HasValue()) OnUserChanged();
}

void MailboxService::OnUserChanged() {
  const std::optional<std::string> previous = std::exchange(userID, futureUser->Value()->ID());
  if (!previous || previous == userID) return;
  data = nullptr;
  messageIDs.clear();
  messages.clear();
}

IAsyncOperation<> MailboxService::Retrieve() {
  const std::int64_t now = clock->UnixSeconds();
  if (data && now - lastRetrieval < Config().pollPeriod) return data;

  const auto retrieval = operationFactory->CreateAndRun<RetrieveMessagesOperation>();
  const auto keepIDs = [this, result = retrieval->Result()](const AsyncOperation<>& finished) {
    // Otherwise it is the previous user's.
    if (&finished == data.get()) messageIDs = result->Value().messages;
  };
  retrieval->OnSuccess({this, keepIDs});
  lastRetrieval = now;
  return data = retrieval;
}

IAsyncOperation<std::optional<Message>> MailboxService::Retrieve(const std::string& messageID) {
  if (!IsMessageID(messageID)) {
    const auto refused = std::make_shared<NullOperation<std::optional<Message>>>();
    refused->Abort(RefusalOf(messageID));
    return refused;
  }
  auto& retrieval = messages[messageID];
  if (!retrieval) retrieval = storage->Load<std::optional<Message>>(MessagePath(messageID));
  return retrieval;
}

IAsyncOperation<> MailboxService::Send(Message message) {
  return operationFactory->CreateAndRun<SendMessageOperation>(storage, std::move(message));
}

void MailboxService::Delete(const std::string& messageID) {
  if (!IsMessageID(messageID)) return Log::Error(RefusalOf(messageID));
  const auto deleteBoth = [this, messageID](const Handle<IUser>& user) {
    storage->Delete(MailboxPath(user->ID()) + '/' + messageID);
    storage->Delete(MessagePath(messageID));
  };
  futureUser->WithValue({this, deleteBoth});
}

}  // namespace Orvane::Backend
