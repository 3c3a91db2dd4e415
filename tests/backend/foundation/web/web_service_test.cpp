/*
 * Runs the web service against a real HTTP server on this machine and checks how requests are
 * built, queued and answered. The /echo route returns what it received as text and /refuse answers
 * 403 with a JSON array. Tests queue requests, step the world until the service is idle and then
 * look at what the callbacks recorded. Requests go out one at a time, so replies arrive in the
 * order of asking.
 */
#include "backend/foundation/web/web_service.h"

#include <atomic>

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "tests/engine/net/serving.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using testing::ElementsAre;

class WebServiceTest : public testing::Test {
 protected:
  WebServiceTest() {
    const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
      ++received;
      response.body = fmt::format("{} {}|{}|{}|{}", request.method, request.target,
                                  request.get_header_value("X-HTTP-Method-Override"),
                                  request.get_header_value("Content-Type"), request.body);
    };
    server.Get("/echo", echo).Put("/echo", echo).Patch("/echo", echo).Delete("/echo", echo);
    server.Get("/refuse", [](const httplib::Request&, httplib::Response& response) {
      response.status = 403;
      response.body = "[4, 3]";
    });
    // Allows one request per connection, so no idle connection is kept open between requests.
    server.set_keep_alive_max_count(1);
    serving.emplace(server);
    world.Get<HttpClient>().SetLockstep(true);
  }

  void Note(const IPromise<std::string>& reply) {
    reply.Then([this](const std::string& body) { replies.push_back(body); });
  }

  void Drain() {
    // The limit of 100 frames turns a request that never ends into a failed expectation instead of
    // a hang.
    for (int frame = 0; frame < 100 && !web.IsIdle(); ++frame) world.Step();
  }

  // The handlers raise this on the server's threads while the test reads it, hence the atomic. The
  // order of the members below matters too: they are destroyed in reverse, so the web service goes
  // before its world, and the serving object before its server.
  std::atomic<int> received = 0;
  httplib::Server server;
  std::optional<Testing::Serving> serving;
  World world;
  WebService web{world};
  std::vector<std::string> replies;
};

TEST_F(WebServiceTest, BuildsEachKindOfRequest) {
  const std::string url = serving->Url("/echo");
  Note(web.Get(url));
  Note(web.Put(url, std::vector{1, 2}));
  // The '&' and '=' inside the value must arrive percent-encoded, or the server would read them as
  // separators. PATCH is also the one method here that carries the override header.
  Note(web.Query({RequestMethod::Patch, url, {{"auth", "a&b=c"}, {"n", "1"}}, {}, "{}"}));
  Note(web.Delete(url));
  Drain();
  EXPECT_THAT(replies, ElementsAre("GET /echo|||", "PUT /echo||application/json|[1,2]",
                                   "PATCH /echo?auth=a%26b%3Dc&n=1|PATCH|application/json|{}", "DELETE /echo|||"));
}

TEST_F(WebServiceTest, SendsOneAtATimeAndServesARequestMadeByACallbackLast) {
  std::vector<std::pair<int, int>> frameAndReceived;
  const auto note = [&] { frameAndReceived.emplace_back(world.GetClock().Frame(), received); };
  const std::string url = serving->Url("/echo");
  // This request is made while the second is already waiting, so it goes to the back. The requests
  // reach the server as 1, 2 and 3, and their callbacks run three frames apart.
  web.Get(url).Then(note).Then([&] { web.Get(url).Then(note); });
  web.Get(url).Then(note);
  Drain();
  EXPECT_THAT(frameAndReceived, ElementsAre(std::pair(3, 1), std::pair(6, 2), std::pair(9, 3)));
}

TEST_F(WebServiceTest, RejectsOnlyWhenNoAnswerCameAndThenGoesOn) {
  bool unreachable = false;
  int status = 0;
  std::vector<int> numbers;
  web.Get("http://127.0.0.1:1/").Catch([&](std::exception_ptr error) {
    EXPECT_THROW(std::rethrow_exception(error), WebServiceException);
    unreachable = true;
  });
  // A 403 is still an answer, so the promise resolves and the caller reads the status. The typed
  // Get after it likewise parses the body of the refusal.
  web.Send({.url = serving->Url("/refuse")}).Then([&](const HttpResponse& response) { status = response.status; });
  web.Get<std::vector<int>>(serving->Url("/refuse")).Then([&](const std::vector<int>& body) { numbers = body; });
  Drain();
  EXPECT_TRUE(unreachable);
  EXPECT_EQ(status, 403);
  EXPECT_THAT(numbers, ElementsAre(4, 3));
}

TEST_F(WebServiceTest, RejectsABodyOfTheWrongType) {
  const Testing::ExpectedLog log("");
  // The body is the array [4, 3], which cannot be read as an int, so the promise is rejected
  // although the server answered.
  const auto number = web.Get<int>(serving->Url("/refuse"));
  Drain();
  EXPECT_TRUE(number.IsRejected());
}

}  // namespace
}  // namespace Orvane::Backend
