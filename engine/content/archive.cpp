#include "engine/content/archive.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace Orvane {
namespace {

// A damaged header must not make us allocate whatever it claims.
constexpr zip_uint64_t kLargestEntry = 256 << 20;

// Shorter where the file ends or cannot be read.
std::string ReadAt(int file, std::uint64_t offset, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const ssize_t read = pread(file, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

// A little-endian number of the zip format; zero beyond the end.
std::uint32_t Number(std::string_view bytes, std::size_t at, int width) {
  if (at + width > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (int i = width; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Where the bytes of an entry begin in the file, after its own header. libzip knows, but does not say, so the central
// directory is read again. None for what the content build does not write, such as the 64-bit extensions.
std::optional<std::uint64_t> DataStart(int file, std::string_view entry) {
  constexpr std::size_t kEndRecord = 22, kEntryRecord = 46, kHeader = 30, kLongestComment = 0xffff;
  constexpr std::uint32_t kUnknown = 0xffffffff;
  struct stat status {};
  if (fstat(file, &status) != 0) return std::nullopt;
  const auto size = static_cast<std::uint64_t>(status.st_size);
  const std::uint64_t tailStart = size - std::min<std::uint64_t>(size, kEndRecord + kLongestComment);
  const std::string tail = ReadAt(file, tailStart, size - tailStart);
  const std::size_t end = tail.rfind("PK\5\6");
  if (end == std::string::npos) return std::nullopt;

  const std::uint32_t directoryStart = Number(tail, end + 16, 4), directorySize = Number(tail, end + 12, 4);
  if (directoryStart == kUnknown || directorySize > size) return std::nullopt;
  const std::string directory = ReadAt(file, directoryStart, directorySize);
  for (std::size_t at = 0; Number(directory, at, 4) == 0x02014b50;) {
    const std::size_t nameLength = Number(directory, at + 28, 2);
    if (std::string_view(directory).substr(at + kEntryRecord, nameLength) == entry) {
      const std::uint32_t headerStart = Number(directory, at + 42, 4);
      const std::string header = ReadAt(file, headerStart, kHeader);
      if (headerStart == kUnknown || Number(header, 0, 4) != 0x04034b50) return std::nullopt;
      return headerStart + kHeader + Number(header, 26, 2) + Number(header, 28, 2);
    }
    at += kEntryRecord + nameLength + Number(directory, at + 30, 2) + Number(directory, at + 32, 2);
  }
  return std::nullopt;
}

// Null when the file cannot be mapped there.
SharedBytes Map(int file, std::uint64_t offset, std::size_t size) {
  struct Mapping {
    Mapping(void* address, std::size_t length, std::string_view bytes)
        : address(address), length(length), bytes(bytes) {}
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() { munmap(address, length); }

    void* address;
    std::size_t length;
    std::string_view bytes;
  };
  static const auto kPage = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  const std::uint64_t first = offset / kPage * kPage;
  const std::size_t length = size + (offset - first);
  void* address = mmap(nullptr, length, PROT_READ, MAP_SHARED, file, static_cast<off_t>(first));
  if (address == MAP_FAILED) return nullptr;
  const auto mapping = std::make_shared<const Mapping>(
      address, length, std::string_view(static_cast<const char*>(address) + (offset - first), size));
  return {mapping, &mapping->bytes};
}

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(const std::filesystem::path& file) : fileName(file.string()) {
    // libzip reads the same open file as the mappings, whatever is renamed over its name meanwhile.
    bundleFile.reset(std::fopen(file.c_str(), "rbe"));
    const int forZip = bundleFile ? fcntl(FileNumber(), F_DUPFD_CLOEXEC, 0) : -1;
    if (forZip < 0) RefuseFile(std::strerror(errno));
    int code = 0;
    zip.reset(zip_fdopen(forZip, ZIP_RDONLY, &code));
    if (zip) return;
    close(forZip);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    RefuseFile(reason);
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

  SharedBytes Share(const std::string& entry) const override {
    zip_stat_t stat;
    if (zip_stat(zip.get(), entry.c_str(), 0, &stat) == 0 && stat.comp_method == ZIP_CM_STORE &&
        stat.encryption_method == ZIP_EM_NONE && stat.size > 0 && stat.size <= kLargestEntry) {
      const auto start = DataStart(FileNumber(), entry);
      if (start && Holds(entry, *start, stat.size)) {
        if (SharedBytes mapped = Map(FileNumber(), *start, stat.size)) return mapped;
      }
    }
    return Archive::Share(entry);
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

  // Whether the file holds the entry's bytes there, by libzip's reading, which compares the checksum at the end. That
  // proves where they start and that they are whole. The file is read, not the mapping, so that nothing is resident.
  bool Holds(const std::string& entry, std::uint64_t start, std::size_t size) const {
    constexpr std::size_t kChunk = 1 << 16;
    const OpenEntry opened = Open(entry);
    std::string chunk(kChunk, '\0');
    for (std::size_t done = 0; done < size;) {
      const zip_int64_t read = zip_fread(opened.file.get(), chunk.data(), std::min(kChunk, size - done));
      if (read <= 0 || ReadAt(FileNumber(), start + done, read) != std::string_view(chunk).substr(0, read))
        return false;
      done += read;
    }
    char beyond = 0;
    return zip_fread(opened.file.get(), &beyond, 1) == 0;
  }

  int FileNumber() const { return fileno(bundleFile.get()); }

  [[noreturn]] void RefuseFile(const std::string& reason) const {
    throw ContentError(fmt::format("Cannot open the bundle {}: {}", fileName, reason));
  }

  [[noreturn]] void Refuse(const std::string& entry) const {
    throw ContentError(fmt::format("{} is missing or damaged in the bundle {}", entry, fileName));
  }

  std::string fileName;
  // Read only at an offset: its position is shared with libzip's reading.
  std::unique_ptr<FILE, int (*)(FILE*)> bundleFile{nullptr, std::fclose};
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
};

}  // namespace

std::shared_ptr<Archive> Archive::OpenZip(const std::filesystem::path& file) {
  return std::make_shared<ZipArchive>(file);
}

}  // namespace Orvane
