/*
 * Gives catalog entries their short field keys and decides whether a bundle's checksum can serve
 * as a file name.
 */
#include "backend/services/asset/asset_catalog.h"

namespace Orvane::Backend {

void AssetInfo::Describe(Type<AssetInfo>& type) {
  type.Field("guid", &AssetInfo::guid).Key("g");
  type.Field("name", &AssetInfo::name).Key("n");
  type.Field("bundleName", &AssetInfo::bundleName).Key("b");
}

// Keys are per type: "b" is the built-in flag here, but the bundle's name in AssetInfo.
void BundleInfo::Describe(Type<BundleInfo>& type) {
  type.Field("name", &BundleInfo::name).Key("n");
  type.Field("hash", &BundleInfo::hash).Key("h");
  type.Field("checksum", &BundleInfo::checksum).Key("c");
  type.Field("size", &BundleInfo::size).Key("s");
  type.Field("builtIn", &BundleInfo::builtIn).Key("b");
  type.Field("dependencies", &BundleInfo::dependencies).Key("d");
}

bool BundleInfo::HasSafeFileName() const {
  using namespace std::string_view_literals;
  constexpr std::size_t kDigestLength = 64;
  if (!builtIn) {
    // Exactly 64 lower-case hexadecimal digits leave no room for a separator or a dot; upper case
    // fails too.
    return checksum.size() == kDigestLength && checksum.find_first_not_of("0123456789abcdef") == std::string::npos;
  }
  // Built-in names are freer: "base.bundle" passes, "a/b" and ".." do not. The sv suffix keeps the
  // NUL in the set, where a plain C string would end before it.
  return !checksum.empty() && checksum != "." && checksum != ".." &&
         checksum.find_first_of("/\\\0"sv) == std::string::npos;
}

}  // namespace Orvane::Backend
