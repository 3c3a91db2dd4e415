/*
 * Changes a text in one or more random rounds, each either on the plain text or on the tree of a
 * JSON value found in it. A tree change picks one node, alters it and writes the tree back over
 * its old place; when no usable JSON turns up, the round falls back to a text change. Strings
 * inside the tree go through the same text changes. Every choice draws from the caller's Random,
 * so adding, dropping or reordering a draw changes all inputs that follow for a seed.
 */
#include "tests/fuzz/mutator.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace Orvane::Fuzz {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kLongestInput = 1 << 14;
// Deeper JSON is only changed as text, which takes no stack.
constexpr int kDeepestTree = 40;
constexpr std::string_view kPunctuation = " \r\n/.,:?&=\"[]{}";

// All are valid JSON.
constexpr std::array kEdgeValues{"null"sv,
                                 "true"sv,
                                 "false"sv,
                                 "[]"sv,
                                 "{}"sv,
                                 "[null]"sv,
                                 R"("")"sv,
                                 R"("\u0000")"sv,
                                 "0"sv,
                                 "1"sv,
                                 "2"sv,
                                 "-1"sv,
                                 "-0.0"sv,
                                 "0.5"sv,
                                 "5.0"sv,
                                 "128"sv,
                                 "256"sv,
                                 "1e39"sv,
                                 "-1e308"sv,
                                 "1e-320"sv,
                                 "2147483647"sv,
                                 "2147483648"sv,
                                 "-2147483648"sv,
                                 "4294967296"sv,
                                 "9223372036854775807"sv,
                                 "9223372036854775808"sv,
                                 "-9223372036854775808"sv,
                                 "18446744073709551615"sv,
                                 "18446744073709551616"sv};

// The sv suffix keeps the length, so "\0"sv is one character long and not empty.
constexpr std::array kEdgeTexts{""sv,     " "sv,        "/"sv,           ".."sv,  "+"sv,  "-"sv,
                                "\""sv,   "\\"sv,       "\0"sv,          "\r"sv,  "\n"sv, "{}"sv,
                                "%"sv,    "'"sv,        "nan"sv,         "inf"sv, "é"sv,  "\xF0\x9F\x82\xA1"sv,
                                "\xFF"sv, "\xE2\x82"sv, "\xED\xA0\x80"sv};

// From the bracket at the start to its partner; empty when there is none.
std::string_view Bracketed(std::string_view text) {
  // Counts both kinds of bracket alike, even inside strings. For {"a":"}"} it stops at the first
  // closing brace, and the parser then rejects the piece.
  int depth = 0;
  for (std::size_t i = 0; i < text.size() && depth <= kDeepestTree; ++i) {
    if (text[i] == '{' || text[i] == '[') ++depth;
    if ((text[i] == '}' || text[i] == ']') && --depth == 0) return text.substr(0, i + 1);
  }
  return {};
}

// The pointers lead into the tree itself, root included, and hold only until the tree is changed.
// Recursion is bounded because Bracketed gives up beyond kDeepestTree.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
  nodes.push_back(&node);
  if (!node.is_structured()) return;
  for (Json& child : node) CollectNodes(child, nodes);
}

// A list becomes an object keyed by index, and an object the list of its values.
Json OtherContainer(const Json& container) {
  Json other = container.is_array() ? Json::object() : Json::array();
  for (const auto& child : container.items())
    (other.is_array() ? other.emplace_back() : other[child.key()]) = child.value();
  return other;
}

// The length is checked before each piece is added, so the result can run past kLongestInput by
// less than one piece. Mutate cuts off the excess.
std::string Repeated(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0 && text.size() < kLongestInput) text += piece;
  return text;
}

}  // namespace

std::string Mutator::Mutate(std::string text, const std::string& donor) {
  do {
    // MutateJsonIn leaves the text untouched when it returns false, so MutateText starts from the
    // same text.
    if (random.Next(2) == 0 || !MutateJsonIn(text, donor)) MutateText(text, donor);
    text.resize(std::min(text.size(), kLongestInput));
  } while (random.Next(2) == 0);
  return text;
}

void Mutator::MutateText(std::string& text, const std::string& donor) {
  // The start is at most the text's size, as insert, erase and replace require. It fits the text
  // only until the first edit, so each case makes just one.
  const auto [start, size] = SpanBetween(text, kPunctuation);
  const auto pieceOfDonor = [&](std::string_view separators) {
    const Span piece = SpanBetween(donor, separators);
    return donor.substr(piece.start, piece.size);
  };
  switch (random.Next(10)) {
    case 0: {
      const auto byte = static_cast<char>(random.Next(256));
      text.replace(PlaceIn(text), random.Next(2) == 0 ? 0 : 1, 1, byte);
      break;
    }
    case 1:
      // Erases 1 to 64 characters, or fewer where the text ends.
      text.erase(start, 1 << random.Next(7));
      break;
    case 2:
      text.insert(start, Word());
      break;
    case 3:
      // Repeats the separator in front, so that the word becomes an element of its own: with X,
      // a,b can become a,X,b.
      text.insert(start, Word() + (start > 0 ? text[start - 1] : ' '));
      break;
    case 4:
      text.replace(start, size, pieceOfDonor(kPunctuation));
      break;
    case 5:
      text.insert(SpanBetween(text, "\n").start, pieceOfDonor("\n") + '\n');
      break;
    case 6: {
      // Long chains and deep nests. Most are kept short, because long inputs are slow.
      const std::string piece = text.substr(start, 1 + random.Next(12));
      // Usually 1 to 32 copies; one time in eight the limit rises to 8192.
      text.insert(start, Repeated(piece, 1 << random.Next(random.Next(8) == 0 ? 14 : 6)));
      break;
    }
    default:
      text.replace(start, size, Word());
  }
}

bool Mutator::MutateJsonIn(std::string& text, const std::string& donor) {
  // Looks from the start of a random line onwards, so words in front of the JSON stay as they are.
  const std::size_t start = text.find_first_of("{[", SpanBetween(text, "\n").start);
  if (start == std::string::npos) return false;
  const std::string_view source = Bracketed(std::string_view(text).substr(start));
  Json tree = Json::parse(source, nullptr, /*allow_exceptions=*/false);
  if (tree.is_discarded()) return false;

  std::vector<Json*> nodes;
  CollectNodes(tree, nodes);
  Json& node = *Pick(random, nodes);
  // The other node may lie inside this one or around it, so it is copied before the node is
  // overwritten.
  if (const Json& other = *Pick(random, nodes); random.Next(8) == 0) {
    node = Json(other);
  } else {
    MutateNode(node, donor);
  }
  // Text changes can leave broken UTF-8 in a string, on which a strict dump would throw. The
  // replace handler writes a substitute character instead.
  text.replace(start, source.size(), tree.dump(-1, ' ', false, Json::error_handler_t::replace));
  return true;
}

void Mutator::MutateNode(Json& node, const std::string& donor) {
  // For a list or object, 1 switches its kind, 2 drops a child, 3 and 4 move one, 5 and 6 add one,
  // and 7 replaces the whole. An empty one has no child to drop or move, so 2 leaves it alone and
  // 3 and 4 add a value.
  const int choice = random.Next(8);
  if (choice == 0) {
    Json outer;
    (random.Next(2) == 0 ? outer[0] : outer[Word()]) = node;
    node = outer;
  } else if (choice <= 4 && node.is_string()) {
    MutateText(node.get_ref<std::string&>(), donor);
  } else if (choice == 1 && node.is_structured()) {
    node = OtherContainer(node);
  } else if (choice <= 6 && node.is_structured()) {
    // Adds a child, or moves one to another key.
    Json child = AnyValue();
    if (choice <= 4 && !node.empty()) {
      const auto old = std::next(node.begin(), random.Next(static_cast<int>(node.size())));
      // Copied first, because erasing ends the life of the child that the iterator points to.
      child = *old;
      node.erase(old);
    }
    if (choice != 2) (node.is_array() ? node.emplace_back() : node[Word()]) = child;
  } else {
    node = AnyValue();
  }
}

Mutator::Span Mutator::SpanBetween(const std::string& text, std::string_view separators) {
  // A separator at the chosen place itself counts as the one before. In ab,cd the places 2 to 4
  // all give cd.
  const std::size_t before = text.find_last_of(separators, PlaceIn(text));
  const std::size_t start = before == std::string::npos ? 0 : before + 1;
  // With no separator ahead, find_first_of gives npos, the largest value, and min turns it into
  // the end of the text.
  return {start, std::min(text.find_first_of(separators, start), text.size()) - start};
}

std::size_t Mutator::PlaceIn(const std::string& text) { return random.Next(static_cast<int>(text.size())); }

std::string Mutator::Word() {
  // The dictionary must not be empty, since Pick has to index an element.
  if (random.Next(2) == 0) return Pick(random, dictionary);
  return std::string(random.Next(2) == 0 ? Pick(random, kEdgeValues) : Pick(random, kEdgeTexts));
}

// One time in four the word stays a string, so null can come out as the text "null" as well as the
// JSON value.
Json Mutator::AnyValue() { return random.Next(4) == 0 ? Json(Word()) : Json::parse(Pick(random, kEdgeValues)); }

}  // namespace Orvane::Fuzz
