// Fetches one file from the cloud, in at most three attempts. It arrives under a temporary name and takes its own only
// once it has been verified, so a file that is found there can be trusted. A failure leaves no file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "backend/foundation/async/async_operation.h"
#include "sdk/file_storage.h"

namespace Orvane::Backend {

class DownloadFileOperation final : public AsyncOperation<> {
 public:
  static constexpr int kMaxAttempts = 3;

  static void Describe(Type<DownloadFileOperation>& type);

  // A size of 0 or an empty checksum is not tested.
  DownloadFileOperation(std::string location, std::filesystem::path localPath, std::int64_t expectedSize,
                        std::string expectedChecksum);

  // Downloads begun so far; never reset, as an operation runs once.
  int Attempts() const { return attempts; }

 private:
  Routine Run() override;
  bool Verify(const std::filesystem::path& file) const;

  Handle<Sdk::IFileStorage> storage;
  std::string location;
  std::filesystem::path localPath;
  std::int64_t expectedSize;
  std::string expectedChecksum;
  int attempts = 0;
};

}  // namespace Orvane::Backend
