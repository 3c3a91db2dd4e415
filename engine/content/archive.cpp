#include "engine/content/archive.h"

#include <fmt/format.h>
#include <zip.h>

namespace Orvane {
namespace {

// A damaged header must not make us allocate whatever it claims.
constexpr zip_uint64_t kLargestEntry = 256 << 20;

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(const std::filesystem::path& file) : fileName(file.string()) {
    int code = 0;
    zip.reset(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (zip) return;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ContentError(fmt::format("Cannot open the bundle {}: {}", fileName, reason));
  }

  bool Contains(const std::string& entry) const override { return zip_name_locate(zip.get(), entry.c_str(), 0) >= 0; }

  std::string Read(const std::string& entry) const override {
    const auto [file, size] = Open(entry);

    // The checksum is compared only by a read that meets the end.
    std::string bytes(size, '\0');
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      Refuse(entry);
    }
    return bytes;
  }

  std::string ReadPart(const std::string& entry, std::size_t offset, std::size_t count) const override {
    const auto [file, size] = Open(entry);
    if (offset >= size) return {};
    // A compressed entry cannot be entered in the middle.
    if (zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0)
      return Archive::ReadPart(entry, offset, count);
    std::string bytes(std::min(count, size - offset), '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) Refuse(entry);
    return bytes;
  }

 private:
  struct OpenEntry {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file;
    std::size_t size;
  };

  OpenEntry Open(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(zip.get(), entry.c_str(), 0, &stat) != 0 || stat.size > kLargestEntry) Refuse(entry);
    OpenEntry opened{{zip_fopen_index(zip.get(), stat.index, 0), zip_fclose}, stat.size};
    if (!opened.file) Refuse(entry);
    return opened;
  }

  [[noreturn]] void Refuse(const std::string& entry) const {
    throw ContentError(fmt::format("{} is missing or damaged in the bundle {}", entry, fileName));
  }

  std::string fileName;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
};

}  // namespace

std::shared_ptr<Archive> Archive::OpenZip(const std::filesystem::path& file) {
  return std::make_shared<ZipArchive>(file);
}

}  // namespace Orvane
