/*
 * Checks, through client requests, what players may read and write around the store: the catalog,
 * the hot offer and the daily purchase history. The tests take a known state from the seed or from
 * their own writes, send requests as ann or a guest, and compare the answers with it. Where writes
 * are refused, the data is read again at the end, since a 403 alone would not show that nothing
 * changed.
 */
#include "server/common/seed.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using StoreTest = ServerFixture;

TEST_F(StoreTest, EverySignedInPlayerReadsTheCatalogAndNoneWritesIt) {
  const Json catalog = ann.Get("stores/default");
  EXPECT_EQ(catalog.at("id"), 0);
  EXPECT_FALSE(catalog.at("i").empty());
  EXPECT_EQ(Guest().Get("stores/default"), catalog);
  EXPECT_EQ(Device().Rest("GET", "stores/default").status, 401);

  for (const char* path : {"stores/default", "stores/default/i", "stores/other"}) {
    for (const char* verb : {"PUT", "POST", "PATCH", "DELETE"}) {
      // Only PATCH has an A as its second letter, so it alone gets a body whose key starts with a
      // slash.
      EXPECT_EQ(ann.Rest(verb, path, verb[1] == 'A' ? R"({"/id": 5})" : R"({"id": 5})").status, 403) << verb << path;
    }
  }
  EXPECT_EQ(ann.Get("stores/default"), catalog);
}

TEST_F(StoreTest, TheHotOfferIsOneThePlayerHasNotBought) {
  const Json& offers = Seed("offers").at("hot");
  ASSERT_GE(offers.size(), 2u);
  EXPECT_EQ(ann.Call("store/offer"), (Json{{"o", offers[0]}}));
  EXPECT_EQ(ann.Call("game/config").at("d").at("store").at("offer"), ann.Call("store/offer"));

  // An id listed under po counts as bought, for this player alone: the guest below still gets the
  // first offer.
  ann.Rest("PATCH", "~/PurchaseData", Json{{"/po", {offers[0].at("id")}}}.dump());
  EXPECT_EQ(ann.Call("store/offer"), (Json{{"o", offers[1]}}));
  EXPECT_EQ(Guest().Call("store/offer"), (Json{{"o", offers[0]}}));

  Json all = Json::array();
  for (const Json& offer : offers) all.push_back(offer.at("id"));
  ann.Rest("PATCH", "~/PurchaseData", Json{{"/po", all}}.dump());
  EXPECT_EQ(ann.Call("store/offer"), Json::object());
  for (const Json& offer : offers) EXPECT_NE(offer.at("id"), 0);
}

TEST_F(StoreTest, TheDailyHistoryTakesEachPlayersOwnEntriesAndShowsThemToNobody) {
  TestClient eve = Guest();
  const std::string day = "purchases/daily/2024/3/9";
  const std::string key = ann.Rest("POST", day, Json{{"uid", ann.uid}, {"sku", "coins_1"}}.dump()).Body().at("name");
  EXPECT_EQ(eve.Rest("POST", day, Json{{"uid", eve.uid}}.dump()).status, 200);
  // Taken after both accepted posts, so a later difference can only come from the refused
  // requests.
  const Json before = server->Read("purchases");

  // Ann owns the entry, yet may neither read nor replace it. The refused posts carry another
  // player's uid or none, or use a path one level too high or too deep.
  const std::tuple<TestClient*, const char*, std::string, std::string> refused[] = {
      {&ann, "GET", day, ""},
      {&ann, "GET", day + "/" + key, ""},
      {&eve, "GET", day + "/" + key, ""},
      {&eve, "PUT", day + "/" + key, Json{{"uid", eve.uid}}.dump()},
      {&eve, "PATCH", day + "/" + key, R"({"/sku": "coins_6"})"},
      {&eve, "DELETE", day + "/" + key, ""},
      {&ann, "PUT", day + "/" + key, Json{{"uid", ann.uid}}.dump()},
      {&ann, "DELETE", day, ""},
      {&eve, "POST", day, Json{{"uid", ann.uid}}.dump()},
      {&eve, "POST", day, R"({"sku": "coins_1"})"},
      {&ann, "POST", "purchases/daily/2024/3", Json{{"uid", ann.uid}}.dump()},
      {&ann, "POST", day + "/" + key, Json{{"uid", ann.uid}}.dump()},
      {&ann, "GET", "purchases/succeeded/" + ann.uid, ""},
      {&ann, "POST", "purchases/succeeded/" + eve.uid, R"({"sku": "coins_1"})"},
      {&ann, "POST", "purchases/failed/" + eve.uid, R"({"sku": "coins_1"})"},
  };
  for (const auto& [client, verb, path, body] : refused) {
    EXPECT_EQ(client->Rest(verb, path, body).status, 403) << verb << " " << path;
  }
  EXPECT_EQ(server->Read("purchases"), before);
  EXPECT_EQ(before.at("daily").at("2024").at("3").at("9").at(key).at("uid"), ann.uid);
}

}  // namespace
}  // namespace Orvane::Server
