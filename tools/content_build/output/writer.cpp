#include "tools/content_build/output/writer.h"

#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/types/serialization.h"
#include "tools/content_build/parallel.h"

namespace Orvane::ContentBuild {
namespace {

namespace fs = std::filesystem;

const fs::path kBundleFolder = "AssetBundles";
const fs::path kAssetCatalog = "Backend/AssetCache.json";
const fs::path kBundleCatalog = "Backend/BundleCache.json";

// 1 January 2020 as zip files write it. With one date for every entry, equal content gives an equal checksum.
constexpr zip_uint16_t kEntryDate = (2020 - 1980) << 9 | 1 << 5 | 1;

// A document is deflated, since text packs to a tenth. A file is stored as it is: pictures and long sounds are
// compressed already, a short sound is streamed from where it lies and a font is mapped. The archive is made in memory,
// so that a bundle's file appears only once its checksum is known. Packing in several threads at once, libzip 1.7 now
// and then refuses an archive as read-only, so one is packed at a time.
std::string ZipBytes(const std::string& name, const PlannedBundle& bundle, const Items& items) {
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);
  zip_error_t error;
  zip_error_init(&error);
  const auto fail = [&](std::string_view reason) {
    const std::string message = fmt::format("cannot pack bundle {}: {}", name, reason);
    zip_error_fini(&error);
    throw std::runtime_error(message);
  };

  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
  if (!memory) fail(zip_error_strerror(&error));
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error),
                                                     zip_discard);
  if (!zip) fail(zip_error_strerror(&error));
  // The archive took our reference; keep one to read the bytes from once it is closed.
  zip_source_keep(memory.get());

  const auto add = [&](const std::string& entry, zip_source_t* source, zip_int32_t compression) {
    const zip_int64_t index = source ? zip_file_add(zip.get(), entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      zip_source_free(source);
      fail(zip_strerror(zip.get()));
    }
    zip_set_file_compression(zip.get(), index, compression, 0);
    zip_file_set_dostime(zip.get(), index, 0, kEntryDate, 0);
    zip_file_set_external_attributes(zip.get(), index, 0, ZIP_OPSYS_DOS, 0);
  };
  for (const std::string& id : bundle.ids) {
    const Item& item = items.at(id);
    add(Archive::DocumentEntry(id), zip_source_buffer(zip.get(), item.json.data(), item.json.size(), 0),
        ZIP_CM_DEFLATE);
    if (!item.file.empty()) {
      add(Archive::BytesEntry(id), zip_source_file(zip.get(), item.file.c_str(), 0, 0), ZIP_CM_STORE);
    }
  }
  if (zip_close(zip.get()) != 0) fail(zip_strerror(zip.get()));
  static_cast<void>(zip.release());

  zip_stat_t size;
  if (zip_source_stat(memory.get(), &size) != 0 || zip_source_open(memory.get()) != 0) {
    fail(zip_error_strerror(zip_source_error(memory.get())));
  }
  std::string bytes(size.size, '\0');
  const zip_int64_t read = zip_source_read(memory.get(), bytes.data(), bytes.size());
  zip_source_close(memory.get());
  if (read != static_cast<zip_int64_t>(bytes.size())) fail("the archive could not be read back");
  zip_error_fini(&error);
  return bytes;
}

std::string HashOf(const PlannedBundle& bundle, const Items& items) {
  // Changes with the way that ZipBytes() packs, so that no bundle packed the old way is kept.
  std::string contents = "deflated documents\n";
  for (const std::string& id : bundle.ids) {
    const Item& item = items.at(id);
    contents += id + '\n' + item.json + '\n' + item.file.filename().string() + '\n';
  }
  return ToHex(Sha256(contents));
}

void RemoveAllBut(const std::set<fs::path>& kept, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!kept.contains(entry.path())) fs::remove(entry.path());
  }
}

// Unlike a player's saves, the content is for every user of the machine to read.
void Publish(const fs::path& file, std::string_view contents) {
  SaveFile(file, contents);
  fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

// A file that another tree holds already is linked, or else copied, rather than packed again. Either replaces what
// is there by a rename, never writing into it: a running game may have mapped that file. The link's name is the
// thread's, as bundles of equal contents may be shared at once.
void Share(const fs::path& file, const fs::path& copy) {
  fs::path link = copy;
  link += fmt::format(".{}", std::hash<std::thread::id>{}(std::this_thread::get_id()));
  std::error_code linking;
  fs::remove(link, linking);
  fs::create_hard_link(file, link, linking);
  if (!linking) return fs::rename(link, copy);
  const auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  Publish(copy, *bytes);
}

class Writer {
 public:
  // One tree of streaming assets. The bundles of `shared`, a tree written just before, are not packed again.
  Writer(fs::path assetFolder, fs::path servedFolder, const Items& items, const Writer* shared = nullptr)
      : assets(std::move(assetFolder)), served(std::move(servedFolder)), items(items), shared(shared) {
    fs::create_directories(assets / kBundleFolder);
    fs::create_directories(served);
    const auto catalog = nlohmann::json::parse(ReadFile(assets / kBundleCatalog).value_or(""), nullptr, false);
    if (!catalog.is_object()) return;
    previousBundles = catalog.value("values", previousBundles);
    previousTime = catalog.value("buildTime", previousTime);
  }

  int Write(const BundlePlan& plan, ContentSettings settings) {
    const std::vector<std::pair<std::string, PlannedBundle>> bundles(plan.begin(), plan.end());
    std::vector<nlohmann::json> entries(bundles.size());
    InParallel(bundles.size(), [&](std::size_t i) { entries[i] = WriteBundle(bundles[i].first, bundles[i].second); });

    auto bundleValues = nlohmann::json::object();
    auto assetValues = nlohmann::json::object();
    std::set<fs::path> files;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
      const auto& [name, bundle] = bundles[i];
      const std::string checksum = entries[i].at("c");
      bundleValues[name] = entries[i];
      hashes[name] = entries[i].at("h");
      files.insert(FolderOf(bundle) / checksum);
      made[name] = FolderOf(bundle) / checksum;
      if (!bundle.onDemand) settings.bundleFiles[name] = kBundleFolder / checksum;
      for (const std::string& id : bundle.ids) assetValues[id] = {{"g", id}, {"n", id}, {"b", name}};
    }

    // A player's saved catalog gives way only to a later build.
    const std::int64_t buildTime =
        bundleValues == previousBundles ? previousTime : std::max<std::int64_t>(std::time(nullptr), previousTime + 1);
    WriteCatalog(kAssetCatalog, buildTime, std::move(assetValues));
    WriteCatalog(kBundleCatalog, buildTime, std::move(bundleValues));
    Publish(assets / ContentSettings::kFileName, ToJsonText(settings));
    RemoveAllBut(files, assets / kBundleFolder);
    RemoveAllBut(files, served);
    return written;
  }

 private:
  fs::path FolderOf(const PlannedBundle& bundle) const { return bundle.onDemand ? served : assets / kBundleFolder; }

  // Gives the catalog's entry. It lists no dependencies: direct references reach only the bundle itself and the
  // built-in ones, which are always open.
  nlohmann::json WriteBundle(const std::string& name, const PlannedBundle& bundle) {
    const std::string hash = HashOf(bundle, items);
    const fs::path folder = FolderOf(bundle);
    const auto previous = previousBundles.value(name, nlohmann::json::object());
    std::string checksum = previous.value("c", "");
    if (previous.value("h", "") != hash || !fs::is_regular_file(folder / checksum)) {
      if (const fs::path* donor = SharedFile(name, hash)) {
        checksum = donor->filename().string();
        if (*donor != folder / checksum) Share(*donor, folder / checksum);
      } else {
        const std::string bytes = ZipBytes(name, bundle, items);
        checksum = ToHex(Sha256(bytes));
        Publish(folder / checksum, bytes);
        ++written;
      }
    }
    return {{"n", name},
            {"h", hash},
            {"c", checksum},
            {"s", fs::file_size(folder / checksum)},
            {"b", !bundle.onDemand},
            {"d", nlohmann::json::array()}};
  }

  // The other tree's file of that bundle, if it holds the same.
  const fs::path* SharedFile(const std::string& name, const std::string& hash) const {
    if (!shared) return nullptr;
    const auto file = shared->made.find(name);
    return file != shared->made.end() && shared->hashes.at(name) == hash ? &file->second : nullptr;
  }

  void WriteCatalog(const fs::path& file, std::int64_t buildTime, nlohmann::json values) const {
    const nlohmann::json catalog{
        {"lastUpdated", 0}, {"buildTime", buildTime}, {"version", ""}, {"values", std::move(values)}};
    Publish(assets / file, catalog.dump());
  }

  fs::path assets;
  fs::path served;
  const Items& items;
  const Writer* shared;
  // By bundle name, once written: the file, and the hash of what it holds.
  std::map<std::string, fs::path> made;
  std::map<std::string, std::string> hashes;
  nlohmann::json previousBundles = nlohmann::json::object();
  std::int64_t previousTime = 0;
  std::atomic<int> written = 0;
};

}  // namespace

int WriteOutput(const fs::path& output, const Items& items, const BundlePlan& plan, ContentSettings settings) {
  const fs::path served = output / ContentLibrary::kServerFolderName;
  Writer everything(output / ContentLibrary::kTestingFolderName, served, items);
  const int written = everything.Write(plan, settings);

  BundlePlan shipped;
  std::set<std::string> leftOut;
  for (const auto& [name, bundle] : plan) {
    if (bundle.testOnly) {
      leftOut.insert(bundle.ids.begin(), bundle.ids.end());
    } else {
      shipped.emplace(name, bundle);
    }
  }
  std::erase_if(settings.scenes, [&](const auto& scene) { return leftOut.contains(scene.second); });
  return written + Writer(output / ContentLibrary::kFolderName, served, items, &everything).Write(shipped, settings);
}

}  // namespace Orvane::ContentBuild
