/*
 * Sells the game's products without charging for them, and keeps paid but unfinished purchases in
 * a text file. After Initialize, a purchase goes from the prompt to Pay, which writes it to the
 * file and then reports it to the listener. It stays on record until the listener answers Finished
 * or the game confirms it later. Whatever is left is reported again after the next successful
 * initialization or on RestoreTransactions.
 */
#include "sdk/simulation/simulated_store.h"

#include <algorithm>
#include <chrono>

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

// A product without an id of its own for this store is sold under its general id.
std::string StoreIdOf(const ProductDefinition& product) {
  const auto own = std::ranges::find(product.storeIds, kSimulatedStore, &ProductDefinition::StoreId::store);
  return own == product.storeIds.end() ? product.id : own->id;
}

// A line of the record: the store's id, then a tab and the transaction.
StoreProduct ParseUnfinished(std::string_view line) {
  // Without a tab the whole line is the store's id and the transaction stays empty. "coins\t5f-1"
  // gives "coins" and "5f-1".
  const auto tab = line.find('\t');
  StoreProduct purchase{.storeSpecificId = std::string(line.substr(0, tab))};
  if (tab != std::string_view::npos) purchase.transactionId = line.substr(tab + 1);
  return purchase;
}

std::string FormatUnfinished(const StoreProduct& purchase) {
  return purchase.transactionId.empty() ? purchase.storeSpecificId
                                        : purchase.storeSpecificId + '\t' + purchase.transactionId;
}

// Unique on this device, across runs.
std::string NewTransactionId() {
  static int count = 0;
  // The clock tells runs apart, and the counter tells apart two purchases within the same
  // microsecond.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return fmt::format("{:x}-{}", std::chrono::duration_cast<std::chrono::microseconds>(now).count(), ++count);
}

Question AskToBuy(const ProductDefinition& product) {
  // A price of 1.99 reads "Buy this item for $1.99?"; a price of zero, which may mean unknown, is
  // left out.
  const std::string price = product.price > 0 ? fmt::format(" for ${:.2f}", product.price) : "";
  return {"Store", fmt::format("Buy this item{}?\nThis is simulated:\nno money is charged.", price), "Buy"};
}

}  // namespace

void SimulatedStore::Describe(Type<SimulatedStore>& type) {
  type.Implements<IPurchasing, IStorePage>().Constructor<MainLoop&, Prompt&, Faults&, Settings>();
}

SimulatedStore::SimulatedStore(MainLoop& loop, Prompt& prompt, const Faults& faults, const Settings& settings)
    : loop(loop), prompt(prompt), faults(faults), file(settings.PathOf("unfinished_purchases.txt")) {
  // SaveUnfinished ends each record with a line break, so the split can leave an empty last piece,
  // which is no purchase.
  for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
    if (!line.empty()) unfinished.push_back(ParseUnfinished(line));
  }
}

std::vector<std::string> SimulatedStore::Unfinished() const {
  std::vector<std::string> storeIds;
  for (const StoreProduct& purchase : unfinished) storeIds.push_back(purchase.storeSpecificId);
  return storeIds;
}

void SimulatedStore::Initialize(Handle<IPurchaseListener> newListener, std::vector<ProductDefinition> newCatalog) {
  listener = std::move(newListener);
  catalog = std::move(newCatalog);
  // Posted to the loop, so the listener is not called from within Initialize.
  Later({this, &SimulatedStore::FinishInitialization});
}

std::optional<StoreProduct> SimulatedStore::FindProduct(const std::string& id) const {
  const ProductDefinition* product = FindDefinition(id);
  if (!product) return std::nullopt;
  // An unavailable product is still found, only marked as such. None is returned for an unknown id
  // and before initialization has succeeded.
  return StoreProduct{id, StoreIdOf(*product), !faults.Has(Fault::ProductsUnavailable)};
}

void SimulatedStore::InitiatePurchase(const StoreProduct& product) {
  const ProductDefinition* definition = FindDefinition(product.id);
  if (!definition || faults.Has(Fault::ProductsUnavailable)) {
    return Later({this, [this, product] { Refuse(product, PurchaseFailure::ProductUnavailable); }});
  }
  // The product is captured by value and the definition is not: it points into the catalog, which
  // another Initialize may replace while the prompt is open.
  const auto onAnswer = [this, product](const Task<bool>& confirmed) {
    confirmed.Result() ? Pay(product) : Refuse(product, PurchaseFailure::UserCancelled);
  };
  prompt.Ask(AskToBuy(*definition)).ContinueWith({this, onAnswer});
}

void SimulatedStore::ConfirmPendingPurchase(const StoreProduct& product) { Finish(product); }

void SimulatedStore::RestoreTransactions() { Later({this, &SimulatedStore::ReportUnfinished}); }

void SimulatedStore::Open() {
  prompt.Ask({"Store", "Thank you for rating Solitaire!\nThis is simulated:\nnothing is published.", "Okay", ""});
}

void SimulatedStore::Later(Callback<> action) { loop.Post(std::move(action)); }

void SimulatedStore::FinishInitialization() {
  if (!listener) return;
  // An unusable store is reported as such even if the initialization fault is set too.
  const bool unusable = faults.Has(Fault::StoreUnusable);
  initialized = !unusable && !faults.Has(Fault::StoreInitialization);
  if (!initialized) return listener->OnInitializeFailed(unusable ? StoreFailure::StoreUnusable : StoreFailure::Unknown);
  listener->OnInitialized();
  // Comes after OnInitialized, so the listener knows that the store is ready before old purchases
  // arrive.
  ReportUnfinished();
}

const ProductDefinition* SimulatedStore::FindDefinition(const std::string& id) const {
  const auto found = std::ranges::find(catalog, id, &ProductDefinition::id);
  return initialized && found != catalog.end() ? &*found : nullptr;
}

void SimulatedStore::Pay(const StoreProduct& product) {
  if (faults.Has(Fault::PaymentDeclined)) return Refuse(product, PurchaseFailure::PaymentDeclined);
  StoreProduct purchase = product;
  purchase.transactionId = NewTransactionId();
  // On record before the listener hears of it, so a game that ends in between does not lose what
  // was paid for. If the file cannot be written, the entry is taken back and the purchase fails.
  unfinished.push_back(purchase);
  if (!SaveUnfinished()) {
    unfinished.pop_back();
    return Refuse(product, PurchaseFailure::Unknown);
  }
  // An interrupted purchase stays on record unreported, as if the game had stopped right after
  // paying.
  if (!faults.Has(Fault::PurchaseInterrupted)) Report(purchase);
}

void SimulatedStore::Refuse(const StoreProduct& product, PurchaseFailure reason) {
  if (listener) listener->OnPurchaseFailed(product, reason);
}

void SimulatedStore::ReportUnfinished() {
  if (!initialized) return;
  // Runs over a copy, because Report may finish a purchase and erase it from the list.
  for (const StoreProduct& purchase : std::vector(unfinished)) Report(purchase);
}

void SimulatedStore::Report(const StoreProduct& purchase) {
  StoreProduct product{.storeSpecificId = purchase.storeSpecificId, .transactionId = purchase.transactionId};
  // The record holds only the store's id, so the game's own id is looked up again. A purchase
  // whose product has left the catalog is still reported, but without that id.
  if (const auto found = std::ranges::find(catalog, purchase.storeSpecificId, StoreIdOf); found != catalog.end()) {
    product.id = found->id;
    product.isAvailable = true;
  }
  // Any answer but Finished leaves the purchase on record until ConfirmPendingPurchase. Without a
  // listener it stays too.
  if (listener && listener->ProcessPurchase(product) == PurchaseProcessing::Finished) Finish(product);
}

void SimulatedStore::Finish(const StoreProduct& purchase) {
  // With a transaction, exactly that purchase is meant; without one, the oldest of that product.
  // Given "coins" with transactions A and B, B removes the second and an empty transaction removes
  // A.
  const auto found = std::ranges::find_if(unfinished, [&](const StoreProduct& each) {
    return each.storeSpecificId == purchase.storeSpecificId &&
           (purchase.transactionId.empty() || each.transactionId == purchase.transactionId);
  });
  if (found == unfinished.end()) return;
  unfinished.erase(found);
  SaveUnfinished();
}

bool SimulatedStore::SaveUnfinished() const {
  std::string text;
  for (const StoreProduct& purchase : unfinished) text += FormatUnfinished(purchase) + '\n';
  // A failed write is logged and returned as false, which Pay needs to undo its entry.
  return Log::Guard("The store cannot record a purchase", [&] { SaveFile(file, text); });
}

}  // namespace Orvane::Sdk
