// Tells whether bytes are a file's own pages, mapped, rather than a copy.
#pragma once

#include <filesystem>
#include <string_view>

namespace Orvane::Testing {

bool IsMappedFrom(std::string_view bytes, const std::filesystem::path& file);

}  // namespace Orvane::Testing
