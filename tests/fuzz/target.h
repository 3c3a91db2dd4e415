// What is fuzzed: a piece of code that reads outside input, with the promises that it must keep whatever that input is.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Fuzz {

class Target {
 public:
  virtual ~Target() = default;

  // Well-formed inputs to start from.
  virtual std::vector<std::string> Seeds() const = 0;
  // Words that mean something to the code.
  virtual std::vector<std::string> Dictionary() const = 0;

  // Any exception is a finding. Nothing may be left over for the next input, so that each can be replayed alone.
  // Returns a summary of what the code did: an input with a new one has got somewhere new, and is bred from.
  virtual std::string Run(const std::string& input) = 0;
};

inline void Require(bool kept, std::string_view promise) {
  if (!kept) throw std::logic_error("broken promise: " + std::string(promise));
}

std::unique_ptr<Target> MakeStreamTarget();
std::unique_ptr<Target> MakeConditionTarget();
std::unique_ptr<Target> MakeMapperTarget();
std::unique_ptr<Target> MakeServerTarget();
std::unique_ptr<Target> MakeSharedServerTarget();
std::unique_ptr<Target> MakeReplyTarget();

// What a target needs is missing here: the run is skipped, except under CI=true.
class Unavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Orvane::Fuzz
