// The player's gifts: rewards that the server has put in users/<ID>/GiftData for the player to claim one at a time,
// and the redeem codes that wait to be sent. Gifts are stored; codes live only in memory, so a pushed code that was
// not yet redeemed is lost when the game ends. A pushed message of the type "gift" adds its code and asks for the
// gift dialog. One object lives for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/reward/reward.h"
#include "backend/services/storage/persistent_object.h"
#include "engine/core/callback.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Backend {
class IEventService;
struct NotificationReceivedEvent;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

struct Gift {
  static void Describe(Type<Gift>& type);
  bool operator==(const Gift&) const = default;

  static Gift Create(std::string source, std::string message, const Backend::Reward& reward, std::int64_t now);

  Backend::Reward Reward() const { return {rewardType, rewardQuantity}; }
  const std::string& Source() const { return source; }
  const std::string& Message() const { return message; }
  std::int64_t ReceivedTime() const { return receivedTime; }

  // The reward provider's name.
  std::string rewardType;
  std::int32_t rewardQuantity = 0;
  // Either may be empty.
  std::string source;
  std::string message;
  // Unix seconds.
  std::int64_t receivedTime = 0;
};

// Asks for the gift dialog. The continuation, when there is one, runs once the dialog has closed.
struct ShowGiftDialogEvent : Backend::IGameEvent {
  enum class Function { Claim, Redeem, EnterCode };

  Callback<> continuation;
  Function function = Function::Claim;
};

class GiftData final : public Backend::AbstractPersistentObject<GiftData> {
 public:
  static void Describe(Type<GiftData>& type);

  const std::vector<Gift>& Gifts() const { return gifts; }
  const std::vector<std::string>& Codes() const { return codes; }
  int GiftCount() const { return static_cast<int>(gifts.size()); }
  int CodeCount() const { return static_cast<int>(codes.size()); }

  // Appends a gift received now, and saves.
  void Add(std::string source, std::string message, const Backend::Reward& reward);
  // A code that is waiting already is not added twice.
  void Add(const std::string& code);
  // Saves only when the gift was there.
  void Remove(const Gift& gift);
  // The first equal code.
  void Remove(const std::string& code);
  // Empties the gifts; the codes stay.
  void Reset() override { gifts.clear(); }

 private:
  void Initialize(Backend::IEventService& events);
  void OnNotification(const Backend::NotificationReceivedEvent& event);

  Handle<Backend::IEventService> eventService;
  Handle<Clock> clock;
  std::vector<Gift> gifts;
  std::vector<std::string> codes;
};

}  // namespace Orvane::Solitaire
