// A persistent object for the tests of storage and accounts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/foundation/mapper/type_inspector.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Testing {

struct Wallet : Backend::AbstractPersistentObject<Wallet> {
  static constexpr int kFirstCoins = 10;

  // Mark applies to the field named just before it, so items and coins are counters while gems and
  // history are not.
  static void Describe(Type<Wallet>& type) {
    type.Base<AbstractPersistentObject>()
        .Field("gems", &Wallet::gems)
        .Field("items", &Wallet::items)
        .Mark(Backend::kCounter)
        .Field("coins", &Wallet::coins)
        .Mark(Backend::kCounter)
        .Field("history", &Wallet::history);
  }

  // A reset wallet has 10 coins and a merely constructed one has 0, so a test can tell the two
  // apart.
  void Reset() override {
    gems.Set(0);
    items.clear();
    coins = kFirstCoins;
    history.clear();
  }

  void SetCoins(int amount) {
    coins = amount;
    Save();
  }

  Backend::IntProperty gems;
  std::map<std::string, int> items;
  int coins = 0;
  std::vector<int> history;
};

}  // namespace Orvane::Testing
