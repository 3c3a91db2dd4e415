/*
 * Runs one build in a fixed order: stamp, parse, compile, plan, check, write. One Faults object
 * gathers the problems of every step, and Build turns back if it holds any after parsing, and
 * again before the old stamp or any bundle is touched. CompileAll first enters every item in the
 * map on the calling thread, and only then lets the jobs fill them in parallel.
 */
#include "tools/content_build/content_build.h"

#include <functional>

#include <fmt/format.h>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "tools/content_build/art/art.h"
#include "tools/content_build/check.h"
#include "tools/content_build/compile/compiler.h"
#include "tools/content_build/output/writer.h"
#include "tools/content_build/parallel.h"
#include "tools/content_build/sound/sound.h"

namespace Orvane::ContentBuild {
namespace {

namespace fs = std::filesystem;

// Changes with any file of the content, and with the classes that this program knows.
std::string StampOf(const fs::path& content) {
  // Only path, size and write time go into the digest, not the bytes, so a file saved again
  // unchanged still causes a build. The order counts as well, since the lines are hashed as one
  // text.
  std::vector<fs::path> files = FilesIn(content);
  files.push_back(fs::read_symlink("/proc/self/exe"));
  std::string facts;
  for (const fs::path& file : files) {
    facts += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                         fs::last_write_time(file).time_since_epoch().count());
  }
  return ToHex(Sha256(facts));
}

Items CompileAll(const Sources& sources, RenderCache& cache, Faults& faults, bool compressSounds) {
  Items items;
  std::vector<std::function<void()>> jobs;
  // The entry is made here and not in the job, so the map keeps its shape while the jobs run; a
  // std::map also never moves its entries, which keeps `item` valid as more ids come in. Of two
  // sources with one id the first is compiled, and the fault points at the second.
  const auto add = [&](const std::string& id, Location where, std::function<Item()> compile) {
    const auto [place, isNew] = items.try_emplace(id);
    if (!isNew) return faults.Add(where, "there is another '" + id + "'");
    jobs.emplace_back([&item = place->second, compile] {
      item = compile();
      item.json = item.document.ToJson();
    });
  };

  for (const auto& [id, file] : sources.documents) {
    if (const Node* abstract = file.Find("abstract"); abstract && abstract->IsTrue()) continue;
    add(id, file.where, [&, &id = id] {
      Item item = Compile(sources, id, faults);
      if (IsSoundRecipe(item)) RenderSound(item, cache, faults, compressSounds);
      return item;
    });
  }
  // The sprite jobs hold a reference to this, so it has to outlive the InParallel call below.
  const SymbolTable symbols(sources.symbols, faults);
  for (const SvgFile& picture : sources.pictures) {
    add(picture.id, {picture.file}, [&] { return CompileSprite(picture, symbols, cache, faults); });
  }
  for (const Node& font : sources.fonts.items) {
    add(font.key, font.where, [&] { return CompileFont(font, cache, faults); });
  }
  InParallel(jobs.size(), [&](std::size_t index) { jobs[index](); });
  return items;
}

}  // namespace

Report Build(const Options& options) {
  // Inside the output, so that deleting that is enough to have it made again.
  const fs::path stampFile = options.output / ContentLibrary::kFolderName / ".stamp";
  // Taken before the sources are read, so an edit made during the build gives another stamp next
  // time and is not missed.
  const std::string stamp = StampOf(options.content);
  if (ReadFile(stampFile) == stamp && fs::exists(options.output / ContentLibrary::kServerFolderName) &&
      fs::exists(options.output / ContentLibrary::kTestingFolderName)) {
    return {.upToDate = true};
  }

  Faults faults;
  const Sources sources(options.content, options.generators, faults);
  // A file that cannot be parsed would only cause more faults in everything that refers to it.
  if (!faults.Empty()) return {.faults = faults.Lines()};

  RenderCache cache(options.cache);
  const Items items = CompileAll(sources, cache, faults, options.compressSounds);
  const BundlePlan plan = PlanBundles(sources.bundles, items, faults);
  const ContentSettings settings = ReadSettings(sources.settings, items, faults);
  Check(items, plan, settings, faults);

  Report report{.faults = faults.Lines(), .assets = static_cast<int>(items.size()), .rendered = cache.RenderCount()};
  if (!faults.Empty()) return report;
  // The old stamp goes first and the new one comes last, so a write that fails halfway leaves
  // none, and the next run builds again.
  fs::remove(stampFile);
  report.bundlesWritten = WriteOutput(options.output, items, plan, settings);
  SaveFile(stampFile, stamp);
  return report;
}

}  // namespace Orvane::ContentBuild
