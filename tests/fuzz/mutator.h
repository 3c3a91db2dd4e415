// Makes a new input out of an old one. Where the text holds JSON, about half of the changes are made to its tree, so
// that the result gets past the parser and reaches the code behind it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace Orvane::Fuzz {

template <class Items>
auto& Pick(Random& random, Items& items) {
  return items[random.Next(static_cast<int>(std::size(items)))];
}

class Mutator {
 public:
  Mutator(Random& random, std::vector<std::string> dictionary) : random(random), dictionary(std::move(dictionary)) {}

  // Pieces of the donor may be spliced in.
  std::string Mutate(std::string text, const std::string& donor);

 private:
  struct Span {
    std::size_t start = 0;
    std::size_t size = 0;
  };

  void MutateText(std::string& text, const std::string& donor);
  // False when it has hit on no JSON.
  bool MutateJsonIn(std::string& text, const std::string& donor);
  void MutateNode(Json& node, const std::string& donor);

  // From one of the separators to the next, or to an end of the text.
  Span SpanBetween(const std::string& text, std::string_view separators);
  std::size_t PlaceIn(const std::string& text);
  std::string Word();
  Json AnyValue();

  Random& random;
  std::vector<std::string> dictionary;
};

}  // namespace Orvane::Fuzz
