// Stored data on its way into a record, through the mapper and as typed JSON. Each line of the input is one update of
// the same record. Whatever state they leave it in, it must come back the same from being saved and loaded.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/mapper/type_inspector.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"
#include "tests/fuzz/sample_record.h"
#include "tests/fuzz/target.h"

namespace Orvane::Fuzz {
namespace {

using Load = FunctionRef<void(SampleRecord&, const std::string&)>;
using Save = FunctionRef<std::string(const SampleRecord&)>;

// Gives the member and the kind of the last refusal, if there was one.
std::string Exercise(const std::string& input, Load load, Save save) {
  SampleRecord record;
  std::string outcome;
  for (const std::string& update : Split(input, '\n')) {
    try {
      load(record, update);
    } catch (const DataError& error) {
      const auto& path = error.Path();
      outcome = fmt::format("{} {} {:.10}", path.empty() ? "" : path.front(), path.size(),
                            Split(error.Problem(), '\'').front());
    }
  }

  const std::string saved = save(record);
  SampleRecord loaded;
  load(loaded, saved);
  Require(save(loaded) == saved, "what is saved loads as the same record");
  return outcome;
}

class MapperTarget : public Target {
 public:
  std::vector<std::string> Seeds() const override {
    return {R"({"coins":9500,"time":1700000000,"seed":7,"spent":0.99,"rated":true,"name":"Ann","item":1})",
            R"({"best":{"stars":3,"times":[1.5,2]},"last":{"stars":1},"shared":{"times":[]},"pair":[1,2]})",
            R"({"scores":[[{"stars":2}],[]],"streak":4}
{"scores":{"1":{"2":{"stars":3}}},"streak":{"value":5}})",
            R"({"items":{"2":5,"0":1},"levels":{"a":{"stars":1}},"days":{"-3":"x"}}
{"items":[null,4],"levels":{"a":null},"days":null})",
            R"({"item":["Undo","Wild"],"items":{"Wild":2},"pair":3,"name":null})"};
  }

  std::vector<std::string> Dictionary() const override {
    return Split(
        "coins|time|seed|spent|rated|name|item|streak|value|Value|best|last|shared|pair|scores|items|levels|"
        "days|stars|times|type|Undo|Wild|+1| 2|-32769|70000",
        '|');
  }

  std::string Run(const std::string& input) override {
    const auto mapIn = [&](SampleRecord& record, const std::string& text) {
      mapper.WriteInto(record, ParseJson(text));
    };
    const auto mapOut = [&](const SampleRecord& record) {
      Json tree;
      mapper.ReadInto(tree, record);
      return tree.dump();
    };
    const auto readTyped = [](SampleRecord& record, const std::string& text) { PopulateFromText(record, text); };
    const auto writeTyped = [](const SampleRecord& record) { return ToJsonText(record); };
    return Exercise(input, mapIn, mapOut) + '\n' + Exercise(input, readTyped, writeTyped);
  }

 private:
  Backend::TypeInspectorFactory mapper;
};

}  // namespace

std::unique_ptr<Target> MakeMapperTarget() { return std::make_unique<MapperTarget>(); }

}  // namespace Orvane::Fuzz
