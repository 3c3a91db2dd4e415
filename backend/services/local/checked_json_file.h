// A small record of the player's that must outlive a damaged disk: a JSON object kept in two files, the second written
// after the first and removed before it, each holding a checksum of the rest under "check". Reading takes the first
// copy that is whole and that the caller accepts, and mends the other from it; so one damaged copy loses nothing.
// When neither can be used, both are logged and set aside as ".corrupt", and there is no record.
//
// A file written before the checksums were kept has none, and is read as it stands. Its readers ignore the checksum.
#pragma once

#include <filesystem>
#include <optional>

#include "backend/services/local/local_directory.h"
#include "engine/core/function_ref.h"
#include "engine/core/json.h"

namespace Orvane::Backend {

class CheckedJsonFile {
 public:
  // The path lies in the folder, and the copy beside it, with ".copy" added.
  CheckedJsonFile(ILocalDirectory& files, std::filesystem::path path);

  // None when there is neither copy, or no whole one. `accept` throws std::exception for a record that does not hold
  // what it should, with the reason.
  std::optional<Json> Read(FunctionRef<void(const Json&)> accept);
  // Throws std::system_error; a crash leaves either copy whole.
  void Write(const Json& record);
  void Delete();

  const std::filesystem::path& Path() const { return paths[0]; }

 private:
  Handle<ILocalDirectory> files;
  std::filesystem::path paths[2];
};

}  // namespace Orvane::Backend
