// A placement's condition, parsed and then evaluated against a data source.

#include <bit>

#include <fmt/core.h>

#include "backend/services/placements/conditions/condition_parser.h"
#include "backend/services/placements/placement_handler.h"
#include "engine/core/text.h"
#include "tests/fuzz/sample_record.h"
#include "tests/fuzz/target.h"

namespace Orvane::Fuzz {
namespace {

using namespace Backend;

// The object that conditions read. Describe sets the names that a path may use after "Hero".
struct Hero : Object, IPlacementDataSource {
  static void Describe(Type<Hero>& type) {
    type.Field("data", &Hero::data).Field("self", &Hero::self).Field("gone", &Hero::gone).Property("Copy", &Hero::Copy);
  }
  // Returns by value, so a path such as Hero.Copy.stars goes through a temporary.
  SampleScore Copy() const { return data.best; }

  SampleRecord data{.name = "Ann Lee", .shared = std::make_shared<SampleScore>()};
  // Points back at this object, so paths can loop without end; gone stays empty, for paths that
  // lead nowhere.
  Handle<Hero> self = this;
  Handle<Hero> gone;
};
ORVANE_TYPE(Hero);

class ConditionTarget : public Target {
 public:
  // Besides ordinary comparisons, these reach the ends of the 64-bit range and a remainder by
  // zero.
  std::vector<std::string> Seeds() const override {
    return {"true",
            "Hero.data.coins >= 150",
            "( Hero.data.coins - 5 ) * 3 / 2 % 7 == 1 + Hero.Copy.stars",
            "-9223372036854775808 / 3 < 9223372036854775807 % -2",
            "7 % 0 - 7 / -1 > 0",
            "Hero.self.data.name != \"Ann Lee\"",
            "Hero.data.last.stars <= Hero.data.shared.times"};
  }

  std::vector<std::string> Dictionary() const override {
    return Split(
        "==|!=|<|<=|>|>=|+|-|*|/|%|(|)|( |.|Hero|data|self|gone|Copy|coins|seed|spent|rated|name|item|streak|"
        "value|best|last|shared|stars|scores|levels",
        '|');
  }

  std::string Run(const std::string& input) override {
    const std::string verdict = Evaluate(input);
    Require(verdict == Evaluate(" \t" + input), "leading blanks change nothing");

    // Kept coarse, so that few inputs count as new: the verdict, the bit width of the length, and
    // which of these characters occur. "7 % 0 - 7 / -1 > 0" has 18 characters and adds "5 -/%".
    std::string outcome = fmt::format("{} {} ", verdict, std::bit_width(input.size()));
    std::ranges::copy_if(std::string_view("+-*/%(\""), std::back_inserter(outcome),
                         [&](char c) { return input.find(c) != std::string::npos; });
    return outcome;
  }

 private:
  std::string Evaluate(const std::string& text) {
    const ConditionExpression statement = ConditionParser::Parse(text);
    if (!statement) return "unreadable";
    ConditionState state({&hero});
    try {
      // An std::invalid_argument is an accepted answer and its text becomes the verdict. Other
      // exceptions leave Run.
      return std::get<bool>(statement(state)) ? "true" : "false";
    } catch (const std::invalid_argument& error) {
      return error.what();
    }
  }

  Hero hero;
};

}  // namespace

std::unique_ptr<Target> MakeConditionTarget() { return std::make_unique<ConditionTarget>(); }

}  // namespace Orvane::Fuzz
