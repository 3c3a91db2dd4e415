#include "tools/content_build/art/art.h"

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace Orvane::ContentBuild {
namespace {

constexpr double kLargestSide = 4096;

void Rasterise(const std::string& svg, const std::filesystem::path& png) {
  const TemporaryFolder folder;
  const std::filesystem::path input = folder.Path() / "picture.svg";
  const std::filesystem::path messages = folder.Path() / "messages";
  SaveFile(input, svg);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, png.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT, 0600);
  std::string program = "rsvg-convert";
  const std::array<char*, 2> arguments{program.data(), nullptr};
  pid_t process = 0;
  const int failure = posix_spawnp(&process, program.c_str(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot run " + program);

  int status = 0;
  if (waitpid(process, &status, 0) != process || status != 0) {
    throw std::runtime_error(fmt::format("cannot be drawn: {}", Trim(ReadFile(messages).value_or(""))));
  }
}

// Throws unless the text holds just that many numbers.
Node Numbers(std::string_view text, std::size_t count, std::string_view what) {
  Node list = Node::List();
  for (const std::string& word : Split(text, ' ')) {
    if (word.empty()) continue;
    const auto number = ParseNumber<double>(word);
    if (!number || !(std::abs(*number) <= kLargestSide)) count = 0;
    list.items.push_back(Node::Number(number.value_or(0)));
  }
  if (list.items.size() != count) {
    throw std::runtime_error(fmt::format("{} must be plain numbers up to {}, not '{}'", what, kLargestSide, text));
  }
  return list;
}

}  // namespace

Item CompileSprite(const SvgFile& picture, const SymbolTable& symbols, RenderCache& cache, Faults& faults) {
  const Location where{picture.file};
  const auto attribute = [&](std::string_view name) { return RootAttribute(picture.text, name); };
  Node fields = Node::Map(where);
  std::filesystem::path file;
  try {
    fields.Set("size", Numbers(fmt::format("{} {}", attribute("width"), attribute("height")), 2, "width and height"));
    if (const auto slice = attribute("data-slice"); !slice.empty())
      fields.Set("slice", Numbers(slice, 4, "four borders"));
    if (const auto pivot = attribute("data-pivot"); !pivot.empty())
      fields.Set("pivot", Numbers(pivot, 2, "a pivot's x and y"));
    const std::string svg = symbols.Splice(picture);
    file = cache.Get(svg, ".png", [&](const std::filesystem::path& png) { Rasterise(svg, png); });
  } catch (const std::runtime_error& error) {
    faults.Add(where, error.what());
  }
  Item item = Item::Asset(Node::Text("Sprite", where), StemOf(picture.id), std::move(fields));
  item.file = file;
  return item;
}

Item CompileFont(const Node& entry, RenderCache& cache, Faults& faults) {
  Item item = Item::Asset(Node::Text("Font", entry.where), StemOf(entry.key), Node::Map(entry.where));
  if (const auto bytes = ReadFile(entry.text)) {
    item.file = cache.Get(*bytes, ".font", [&](const std::filesystem::path& copy) { SaveFile(copy, *bytes); });
  } else {
    faults.Add(entry.where, "cannot read '" + entry.text + "'; scripts/packages.txt names the fonts' packages");
  }
  return item;
}

}  // namespace Orvane::ContentBuild
