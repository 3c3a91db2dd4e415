/*
 * Turns SVG pictures and installed fonts into items of the content build. CompileSprite reads the
 * layout from the root element, splices in shared symbols, has rsvg-convert draw the result and
 * packs it as WebP; CompileFont cuts a font down to the letters that are kept. Both hand the work
 * to the RenderCache under a key made of kPackingVersion and the full input. The helpers throw,
 * and the two compilers turn that into a fault and still return an item, so one bad source does
 * not end the build.
 */
#include "tools/content_build/art/art.h"

#include <array>
#include <stdexcept>

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <hb-subset.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webp/encode.h>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace Orvane::ContentBuild {
namespace {

// Bounds every number that Numbers reads, slices and pivots as well as sizes, on both sides of
// zero.
constexpr double kLargestSide = 4096;
// Part of the cache's key for the packed pictures: change it with the settings below.
const std::string kPackingVersion = "1";
// WebP's scale from 0 to 100. An opaque picture, a backdrop, is packed with loss: at 90 it cannot be told from the
// drawing, at an eighth of the size. Any other keeps every pixel, in 60% of what the rasteriser's PNG takes.
constexpr float kLossyQuality = 90;
// From 0, the fastest, to 9, the smallest result. It changes only the time and the size, not the
// pixels.
constexpr int kLosslessEffort = 6;

// Without arguments rsvg-convert reads the SVG from its standard input and writes a PNG to its
// standard output. All three streams are files rather than pipes, so the child cannot block on a
// full pipe while this process does nothing but wait for it.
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
  // posix_spawnp returns the error number itself instead of setting errno, so the exception is
  // made from the result.
  const int failure = posix_spawnp(&process, program.c_str(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot run " + program);

  int status = 0;
  // Anything but 0 is a failure, be it an exit code or a signal. The messages have to be read
  // before the temporary folder goes at the end of the function.
  if (waitpid(process, &status, 0) != process || status != 0) {
    throw std::runtime_error(fmt::format("cannot be drawn: {}", Trim(ReadFile(messages).value_or(""))));
  }
}

// The rasteriser's PNG as WebP, which holds the same picture in less and decodes faster.
void Pack(const std::filesystem::path& png, const std::filesystem::path& webp) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(png.c_str()), SDL_FreeSurface);
  // A failed load leaves read null and so picture null, which lets one check below cover both
  // steps.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!picture) throw std::runtime_error(fmt::format("cannot read the drawn picture: {}", SDL_GetError()));

  const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
  bool opaque = true;
  for (int y = 0; y < picture->h && opaque; ++y) {
    // RGBA32 puts alpha in the fourth byte on every platform. Rows are pitch bytes apart, which
    // may be more than 4 * w. The first pixel that is not fully opaque ends both loops.
    for (int x = 0; x < picture->w && opaque; ++x) opaque = pixels[y * picture->pitch + x * 4 + 3] == 255;
  }
  WebPConfig config;
  // WebPConfigPreset fills in the whole configuration, but the lossless preset only adjusts one
  // that exists, so WebPConfigInit has to come first.
  if (!(opaque ? WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kLossyQuality)
               : WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, kLosslessEffort))) {
    throw std::runtime_error("the WebP encoder refuses its settings");
  }
  WebPPicture packed;
  WebPPictureInit(&packed);
  // Has to be set before the import, which stores the pixels as ARGB for lossless packing or as
  // YUV for lossy.
  packed.use_argb = !opaque;
  packed.width = picture->w;
  packed.height = picture->h;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  packed.writer = WebPMemoryWrite;
  packed.custom_ptr = &writer;
  const bool done = WebPPictureImportRGBA(&packed, pixels, picture->pitch) && WebPEncode(&config, &packed);
  // The error code and the bytes are copied out before their owners are freed, and the check for
  // failure waits until after that, so a refused picture leaks nothing.
  const int problem = packed.error_code;
  WebPPictureFree(&packed);
  const std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPMemoryWriterClear(&writer);
  if (!done) throw std::runtime_error(fmt::format("cannot be packed as WebP: error {}", problem));
  SaveFile(webp, bytes);
}

// The font with only the letters of the alphabets that a player may type, and the signs round them. Our texts are in
// English, and most of a font's bytes, the Japanese ones among them, would never be drawn.
std::string Subset(const std::string& font) {
  // Both ends of a range are kept. The kana at 0x3042, for example, lies beyond 0x2bff and is
  // dropped. Fonts are cached by their source bytes and kPackingVersion, so a change here reaches
  // those already cached only with a new version.
  constexpr std::pair<hb_codepoint_t, hb_codepoint_t> kKept[] = {
      {0x20, 0x24f},      // Latin
      {0x370, 0x52f},     // Greek and Cyrillic
      {0x1e00, 0x1eff},   // more Latin
      {0x2000, 0x2bff},   // punctuation, currencies, arrows, mathematics, shapes and the like
      {0xfffd, 0xfffd}};  // the stand-in for what is missing
  // The blob points into font without copying it, so the string must outlive everything made from
  // it here.
  const auto blob = std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>(
      hb_blob_create(font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
      hb_blob_destroy);
  const auto face =
      std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>(hb_face_create(blob.get(), 0), hb_face_destroy);
  const auto input = std::unique_ptr<hb_subset_input_t, decltype(&hb_subset_input_destroy)>(
      hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  if (!input) throw std::runtime_error("cannot start to subset the font");
  for (const auto& [first, last] : kKept) hb_set_add_range(hb_subset_input_unicode_set(input.get()), first, last);
  const auto subset = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>(hb_subset_or_fail(face.get(), input.get()),
                                                                             hb_face_destroy);
  if (!subset) throw std::runtime_error("cannot subset the font");
  const auto bytes =
      std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>(hb_face_reference_blob(subset.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  // Copies the bytes into the returned string while the blob that owns them is still alive.
  return {data, length};
}

// Throws unless the text holds just that many numbers.
Node Numbers(std::string_view text, std::size_t count, std::string_view what) {
  Node list = Node::List();
  for (const std::string& word : Split(text, ' ')) {
    if (word.empty()) continue;
    const auto number = ParseNumber<double>(word);
    // A count of 0 marks the text as bad: for "12 abc" with a count of 2 the list still grows to
    // two items, and 2 differs from 0 below. The negated comparison also catches NaN, which no
    // plain comparison would.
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
    // A missing attribute is empty and leaves fewer than two numbers, so a picture has to state
    // both its width and its height.
    fields.Set("size", Numbers(fmt::format("{} {}", attribute("width"), attribute("height")), 2, "width and height"));
    if (const auto slice = attribute("data-slice"); !slice.empty())
      fields.Set("slice", Numbers(slice, 4, "four borders"));
    if (const auto pivot = attribute("data-pivot"); !pivot.empty())
      fields.Set("pivot", Numbers(pivot, 2, "a pivot's x and y"));
    const std::string svg = symbols.Splice(picture);
    // The key holds the spliced text, not the file's own, so a change to a shared symbol gives a
    // new key to each picture that uses it.
    file = cache.Get(kPackingVersion + svg, ".webp", [&](const std::filesystem::path& webp) {
      const TemporaryFolder folder;
      Rasterise(svg, folder.Path() / "drawn.png");
      Pack(folder.Path() / "drawn.png", webp);
    });
  } catch (const std::runtime_error& error) {
    faults.Add(where, error.what());
  }
  // After a fault the item keeps the fields read so far and has an empty file.
  Item item = Item::Asset(Node::Text("Sprite", where), StemOf(picture.id), std::move(fields));
  item.file = file;
  return item;
}

Item CompileFont(const Node& entry, RenderCache& cache, Faults& faults) {
  Item item = Item::Asset(Node::Text("Font", entry.where), StemOf(entry.key), Node::Map(entry.where));
  if (const auto bytes = ReadFile(entry.text)) {
    try {
      // The key is the font's content, not its path, so a font replaced by another at the same
      // path is cut anew.
      item.file = cache.Get(kPackingVersion + *bytes, ".font",
                            [&](const std::filesystem::path& copy) { SaveFile(copy, Subset(*bytes)); });
    } catch (const std::runtime_error& error) {
      faults.Add(entry.where, error.what());
    }
  } else {
    faults.Add(entry.where, "cannot read '" + entry.text + "'; scripts/packages.txt names the fonts' packages");
  }
  return item;
}

}  // namespace Orvane::ContentBuild
