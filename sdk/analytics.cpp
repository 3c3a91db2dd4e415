/*
 * Turns the CamelCase names of standard analytics events and parameters into snake_case. Both
 * public functions go through Spell, which checks the name against their own table and then
 * derives the spelling, so the tables need no second column.
 */
#include "sdk/analytics.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Orvane::Sdk {
namespace {

// clang-format off
constexpr std::string_view kEvents[] = {
    "AddPaymentInfo", "AddToCart", "AddToWishlist", "AppOpen", "BeginCheckout", "CampaignDetails",
    "CheckoutProgress", "EarnVirtualCurrency", "EcommercePurchase", "GenerateLead", "JoinGroup", "LevelEnd",
    "LevelStart", "LevelUp", "Login", "PostScore", "PresentOffer", "PurchaseRefund", "RemoveFromCart", "Search",
    "SelectContent", "SetCheckoutOption", "Share", "SignUp", "SpendVirtualCurrency", "TutorialBegin",
    "TutorialComplete", "UnlockAchievement", "ViewItem", "ViewItemList", "ViewSearchResults"};

// An entry's capitals decide where its words split, so they matter as much as its letters.
constexpr std::string_view kParameters[] = {
    "AchievementId", "AdNetworkClickID", "Affiliation", "CP1", "Campaign", "Character", "CheckoutOption",
    "CheckoutStep", "Content", "ContentType", "Coupon", "CreativeName", "CreativeSlot", "Currency", "Destination",
    "EndDate", "FlightNumber", "GroupId", "Index", "ItemBrand", "ItemCategory", "ItemId", "ItemList",
    "ItemLocationId", "ItemName", "ItemVariant", "Level", "LevelName", "Location", "Medium", "NumberOfNights",
    "NumberOfPassengers", "NumberOfRooms", "Origin", "Price", "Quantity", "Score", "SearchTerm", "Shipping",
    "SignUpMethod", "Source", "StartDate", "Success", "Tax", "Term", "TransactionId", "TravelClass", "Value",
    "VirtualCurrencyName"};
// clang-format on

bool IsUpper(unsigned char letter) { return std::isupper(letter); }

// The lookup is exact and case-sensitive: "Level" passes as a parameter, "level" throws.
std::string Spell(std::string_view name, std::span<const std::string_view> known) {
  if (std::ranges::find(known, name) == known.end()) {
    throw std::out_of_range(fmt::format("'{}' is not a standard analytics name", name));
  }
  std::string words;
  for (const char letter : name) {
    // An underscore goes before a capital that follows something other than a capital, so a run of
    // them stays one word: "AdNetworkClickID" becomes "ad_network_click_id", and "CP1" becomes
    // "cp1". Lowering has to wait until the end, because this test looks at the case of the letter
    // before.
    if (IsUpper(letter) && !words.empty() && !IsUpper(words.back())) words += '_';
    words += letter;
  }
  return ToLower(words);
}

}  // namespace

std::string StandardEventName(std::string_view name) { return Spell(name, kEvents); }

std::string StandardParameterName(std::string_view name) { return Spell(name, kParameters); }

}  // namespace Orvane::Sdk
