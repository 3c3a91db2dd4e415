// What downloads are verified with, and what the backend calls this platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Orvane::Backend {

namespace FileUtility {

// 0 when there is no such file.
std::int64_t GetSize(const std::filesystem::path& file);
// SHA-256, in lower-case hexadecimal. Throws std::system_error when the file cannot be read.
std::string ComputeChecksum(const std::filesystem::path& file);

}  // namespace FileUtility

namespace PlatformUtility {

// Cloud functions, asset catalogs and stored purchases all go by this name, whatever the game runs on.
inline std::string GetPlatformString() { return "android"; }

}  // namespace PlatformUtility

}  // namespace Orvane::Backend
