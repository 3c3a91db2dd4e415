// An app store in which no money moves. Like a real one, it has a purchase on record before the game hears of it, and
// forgets it only when the game has finished it.
#pragma once

#include <filesystem>

#include "engine/core/task.h"
#include "sdk/purchasing.h"

namespace Orvane::Sdk {

class Faults;
class Prompt;
struct Settings;

class SimulatedStore : public Object, public IPurchasing, public IStorePage {
 public:
  static void Describe(Type<SimulatedStore>& type);
  SimulatedStore(MainLoop& loop, Prompt& prompt, const Faults& faults, const Settings& settings);

  void Initialize(Handle<IPurchaseListener> newListener, std::vector<ProductDefinition> newCatalog) override;
  std::optional<StoreProduct> FindProduct(const std::string& id) const override;
  void InitiatePurchase(const StoreProduct& product) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;
  void RestoreTransactions() override;
  void Open() override;

  // The store's ids of what is paid for and not finished, oldest first.
  std::vector<std::string> Unfinished() const;

 private:
  void Later(Callback<> action);
  void FinishInitialization();
  const ProductDefinition* FindDefinition(const std::string& id) const;
  void Pay(const StoreProduct& product);
  void Refuse(const StoreProduct& product, PurchaseFailure reason);
  void ReportUnfinished();
  void Report(const StoreProduct& purchase);
  void Finish(const StoreProduct& purchase);
  bool SaveUnfinished() const;

  MainLoop& loop;
  Prompt& prompt;
  const Faults& faults;
  std::filesystem::path file;
  Handle<IPurchaseListener> listener;
  std::vector<ProductDefinition> catalog;
  // Each with its transaction, which a record written before transactions were named lacks.
  std::vector<StoreProduct> unfinished;
  bool initialized = false;
};

}  // namespace Orvane::Sdk
