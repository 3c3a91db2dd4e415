#include "server/database/write_ahead_log.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace Orvane::Server {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
// The system copies a write into its cache a page at a time, and a kill between two pages leaves the file ending at
// the last that was copied.
constexpr std::size_t kSystemPageSize = 4096;

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
}

// Runs over pairs of 32-bit words, in the byte order that the log's magic number names.
struct Checksum {
  void Add(const unsigned char* bytes, std::size_t size) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      first += Word(bytes + at) + second;
      second += Word(bytes + at + 4) + first;
    }
  }
  bool Matches(const unsigned char* stored) const {
    return first == BigEndian(stored) && second == BigEndian(stored + 4);
  }
  std::uint32_t Word(const unsigned char* bytes) const { return bigEndian ? BigEndian(bytes) : LittleEndian(bytes); }

  bool bigEndian;
  std::uint32_t first = 0, second = 0;
};

}  // namespace

bool IsWholeWriteAheadLog(const std::filesystem::path& log, int pageSize, bool cleanlyStopped) {
  std::ifstream file(log, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  if (text.empty()) return cleanlyStopped;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  if (size < kHeaderSize || (BigEndian(bytes) & ~1u) != kMagic || BigEndian(bytes + 4) != kVersion ||
      BigEndian(bytes + 8) != static_cast<std::uint32_t>(pageSize)) {
    return false;
  }
  Checksum sum{.bigEndian = (BigEndian(bytes) & 1) != 0};
  sum.Add(bytes, 24);
  if (!sum.Matches(bytes + 24)) return false;

  const std::uint32_t salts[] = {BigEndian(bytes + 16), BigEndian(bytes + 20)};
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  bool ended = false, committed = false, earlierUse = false;
  std::size_t at = kHeaderSize;
  for (; at + frameSize <= size; at += frameSize) {
    const unsigned char* frame = bytes + at;
    const bool current = BigEndian(frame + 8) == salts[0] && BigEndian(frame + 12) == salts[1];
    // After its end, a log holds only frames of its earlier uses.
    if (ended) {
      if (current) return false;
      earlierUse = true;
      continue;
    }
    Checksum next = sum;
    next.Add(frame, 8);
    next.Add(frame + kFrameHeaderSize, pageSize);
    if (!current || !next.Matches(frame + 16)) {
      ended = true;
      earlierUse = !current;
      continue;
    }
    sum = next;
    committed = committed || BigEndian(frame + 4) != 0;
  }
  const std::size_t rest = size - at;
  // SQLite writes a frame's header and then its page, so a kill leaves the frame that it was writing without its page,
  // or with a part of it that ends at a page of the system's. A log cut elsewhere has lost frames that were whole.
  const bool tornLast = rest == 0 || rest == kFrameHeaderSize || size % kSystemPageSize == 0;
  // A log begun afresh holds no commit until its first frame is written, but all of its earlier use is in the file.
  return tornLast && (committed || earlierUse || cleanlyStopped);
}

}  // namespace Orvane::Server
