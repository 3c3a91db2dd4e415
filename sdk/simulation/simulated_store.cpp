#include "sdk/simulation/simulated_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/types/type.h"
#include "sdk/faults.h"
#include "sdk/install.h"
#include "sdk/prompt.h"

namespace Orvane::Sdk {
namespace {

constexpr AppStore kSimulatedStore = AppStore::GooglePlay;

std::string StoreIdOf(const ProductDefinition& product) {
  const auto own = std::ranges::find(product.storeIds, kSimulatedStore, &ProductDefinition::StoreId::store);
  return own == product.storeIds.end() ? product.id : own->id;
}

Question AskToBuy(const ProductDefinition& product) {
  const std::string price = product.price > 0 ? fmt::format(" for ${:.2f}", product.price) : "";
  return {"Store", fmt::format("Buy this item{}?\nThis is simulated:\nno money is charged.", price), "Buy"};
}

}  // namespace

void SimulatedStore::Describe(Type<SimulatedStore>& type) {
  type.Implements<IPurchasing, IStorePage>().Constructor<MainLoop&, Prompt&, Faults&, Settings>();
}

SimulatedStore::SimulatedStore(MainLoop& loop, Prompt& prompt, const Faults& faults, const Settings& settings)
    : loop(loop),
      prompt(prompt),
      faults(faults),
      file(settings.PathOf("unfinished_purchases.txt")),
      unfinished(Split(ReadFile(file).value_or(""), '\n')) {
  std::erase(unfinished, "");
}

void SimulatedStore::Initialize(Handle<IPurchaseListener> newListener, std::vector<ProductDefinition> newCatalog) {
  listener = std::move(newListener);
  catalog = std::move(newCatalog);
  Later({this, &SimulatedStore::FinishInitialization});
}

std::optional<StoreProduct> SimulatedStore::FindProduct(const std::string& id) const {
  const ProductDefinition* product = FindDefinition(id);
  if (!product) return std::nullopt;
  return StoreProduct{id, StoreIdOf(*product), !faults.Has(Fault::ProductsUnavailable)};
}

void SimulatedStore::InitiatePurchase(const StoreProduct& product) {
  const ProductDefinition* definition = FindDefinition(product.id);
  if (!definition || faults.Has(Fault::ProductsUnavailable)) {
    return Later({this, [this, product] { Refuse(product, PurchaseFailure::ProductUnavailable); }});
  }
  const auto onAnswer = [this, product](const Task<bool>& confirmed) {
    confirmed.Result() ? Pay(product) : Refuse(product, PurchaseFailure::UserCancelled);
  };
  prompt.Ask(AskToBuy(*definition)).ContinueWith({this, onAnswer});
}

void SimulatedStore::ConfirmPendingPurchase(const StoreProduct& product) { Finish(product.storeSpecificId); }

void SimulatedStore::RestoreTransactions() { Later({this, &SimulatedStore::ReportUnfinished}); }

void SimulatedStore::Open() {
  prompt.Ask({"Store", "Thank you for rating Solitaire!\nThis is simulated:\nnothing is published.", "Okay", ""});
}

void SimulatedStore::Later(Callback<> action) { loop.Post(std::move(action)); }

void SimulatedStore::FinishInitialization() {
  if (!listener) return;
  const bool unusable = faults.Has(Fault::StoreUnusable);
  initialized = !unusable && !faults.Has(Fault::StoreInitialization);
  if (!initialized) return listener->OnInitializeFailed(unusable ? StoreFailure::StoreUnusable : StoreFailure::Unknown);
  listener->OnInitialized();
  ReportUnfinished();
}

const ProductDefinition* SimulatedStore::FindDefinition(const std::string& id) const {
  const auto found = std::ranges::find(catalog, id, &ProductDefinition::id);
  return initialized && found != catalog.end() ? &*found : nullptr;
}

void SimulatedStore::Pay(const StoreProduct& product) {
  if (faults.Has(Fault::PaymentDeclined)) return Refuse(product, PurchaseFailure::PaymentDeclined);
  unfinished.push_back(product.storeSpecificId);
  if (!SaveUnfinished()) {
    unfinished.pop_back();
    return Refuse(product, PurchaseFailure::Unknown);
  }
  if (!faults.Has(Fault::PurchaseInterrupted)) Report(product.storeSpecificId);
}

void SimulatedStore::Refuse(const StoreProduct& product, PurchaseFailure reason) {
  if (listener) listener->OnPurchaseFailed(product, reason);
}

void SimulatedStore::ReportUnfinished() {
  if (!initialized) return;
  for (const std::string& storeId : std::vector(unfinished)) Report(storeId);
}

void SimulatedStore::Report(const std::string& storeId) {
  StoreProduct product{.storeSpecificId = storeId};
  if (const auto found = std::ranges::find(catalog, storeId, StoreIdOf); found != catalog.end()) {
    product = {found->id, storeId, true};
  }
  if (listener && listener->ProcessPurchase(product) == PurchaseProcessing::Finished) Finish(storeId);
}

void SimulatedStore::Finish(const std::string& storeId) {
  const auto found = std::ranges::find(unfinished, storeId);
  if (found == unfinished.end()) return;
  unfinished.erase(found);
  SaveUnfinished();
}

bool SimulatedStore::SaveUnfinished() const {
  return Log::Guard("The store cannot record a purchase",
                    [this] { SaveFile(file, fmt::format("{}\n", fmt::join(unfinished, "\n"))); });
}

}  // namespace Orvane::Sdk
