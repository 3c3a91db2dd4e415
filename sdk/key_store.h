// Keeps secrets out of plain files, under a key that only this installation has.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Sdk {

class IKeyStore {
 public:
  virtual ~IKeyStore() = default;

  // Gives printable text. Throws std::runtime_error when the key can be neither read nor made.
  virtual std::string Protect(std::string_view secret) = 0;
  // None when the text was changed, was protected under another key, or was not protected at all.
  virtual std::optional<std::string> Unprotect(std::string_view text) = 0;
  // Whether the text has the form that Protect() gives.
  virtual bool IsProtected(std::string_view text) const = 0;
  // The files that hold the key, to be kept with what it protects when that cannot be read.
  virtual std::vector<std::filesystem::path> Files() const = 0;
};

}  // namespace Orvane::Sdk
