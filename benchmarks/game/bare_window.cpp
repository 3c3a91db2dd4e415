// The yardstick: SDL and nothing of ours. Opens a window like the game's and draws one picture; given a folder that a
// FrameRecorder has filled, it also draws those frames, and with --rest it waits 5 s for events. Prints its figures as
// JSON.

#include <filesystem>
#include <iostream>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "benchmarks/game/gauges.h"

namespace Orvane::Bench {
namespace {

constexpr int kRepeats = 10;

// One draw call. The texture is borrowed from the vector that MedianFrame fills.
struct Batch {
  SDL_Texture* texture;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// SDL reports failure by a null pointer; this turns it into an exception, which main prints before
// it returns failure.
template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(SDL_GetError());
  return made;
}

SDL_Texture* LoadTexture(SDL_Renderer* renderer, const nlohmann::json& texture) {
  SDL_Surface* scaled =
      Checked(SDL_CreateRGBSurfaceWithFormat(0, texture["width"], texture["height"], 32, SDL_PIXELFORMAT_ARGB8888));
  // Half-transparent grey, alpha 0x80, fills a texture that names no file, so drawing it still
  // costs a blend.
  SDL_FillRect(scaled, nullptr, 0x80808080);
  if (texture.contains("file")) {
    SDL_Surface* picture = Checked(IMG_Load(texture["file"].get<std::string>().c_str()));
    // With blending off the picture replaces the grey, alpha included, instead of being mixed with
    // it.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture, nullptr, scaled, nullptr);
    SDL_FreeSurface(picture);
  }
  SDL_Texture* loaded = Checked(SDL_CreateTextureFromSurface(renderer, scaled));
  SDL_FreeSurface(scaled);
  SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(loaded, SDL_ScaleModeLinear);
  return loaded;
}

std::vector<Batch> ReadFrame(const nlohmann::json& frame, const std::vector<SDL_Texture*>& textures) {
  std::vector<Batch> batches;
  for (const auto& batch : frame) {
    batches.push_back({textures.at(batch["texture"]), {}, batch["indices"]});
    for (const auto& v : batch["vertices"]) {
      // Eight numbers in the order that FrameRecorder::Add writes them: x, y, red, green, blue,
      // alpha, u, v. Both sides must change together.
      batches.back().vertices.push_back({{v[0], v[1]}, {v[2], v[3], v[4], v[5]}, {v[6], v[7]}});
    }
  }
  return batches;
}

void Draw(SDL_Renderer* renderer, const std::vector<Batch>& batches) {
  SDL_PumpEvents();
  SDL_RenderClear(renderer);
  for (const auto& [texture, vertices, indices] : batches) {
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  SDL_RenderPresent(renderer);
}

// Loading and parsing stay outside the timing. Each frame is drawn kRepeats times in a row, so 20
// frames give 200 samples, of which the median is number 199 * 50 / 100 = 99 in sorted order,
// counted from 0.
double MedianFrame(SDL_Renderer* renderer, const std::filesystem::path& folder) {
  const auto recording = nlohmann::json::parse(std::ifstream(folder / "frames.json"));
  std::vector<SDL_Texture*> textures;
  for (const auto& texture : recording["textures"]) textures.push_back(LoadTexture(renderer, texture));
  std::vector<double> times;
  for (const auto& frame : recording["frames"]) {
    const std::vector<Batch> batches = ReadFrame(frame, textures);
    for (int i = 0; i < kRepeats; ++i) times.push_back(MillisecondsTaken([&] { Draw(renderer, batches); }));
  }
  return Percentile(times, 50);
}

}  // namespace
}  // namespace Orvane::Bench

int main(int argc, char** argv) try {
  using namespace Orvane::Bench;
  // As the game does: SDL's software renderer draws on the window's own pixels, with no OpenGL beneath.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL also reads this hint from the environment variable SDL_RENDER_DRIVER, which is how the
  // benchmark picks the renderer. It is null when nobody has set it.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = driver && std::string_view(driver) == "software";
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = Checked(SDL_CreateWindow("Bare", 0, 0, 1280, 720, software ? 0 : SDL_WINDOW_OPENGL));
  SDL_Renderer* renderer = Checked(SDL_CreateRenderer(window, -1, 0));
  SDL_Texture* square = LoadTexture(renderer, {{"width", 64}, {"height", 64}});
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, square, nullptr, nullptr);
  SDL_RenderPresent(renderer);

  // Taken right after the first picture, before a recording is loaded. The moment is on the clock
  // that all processes share, so the launching process can subtract its own start from it.
  nlohmann::json figures{{"firstPictureAt", Milliseconds()}, {"resident", ResidentMebibytes()}};
  if (argc > 1 && std::string_view(argv[1]) == "--rest") {
    // As a program that waits for events does while nothing happens.
    constexpr double kWatch = 5000;
    const double start = Milliseconds(), used = ProcessorMilliseconds();
    // Each wait ends at an event or after 100 ms, so the loop may overrun kWatch a little. The
    // share is therefore divided by the time that has really passed.
    for (SDL_Event event; Milliseconds() < start + kWatch;) SDL_WaitEventTimeout(&event, 100);
    figures["shareOfCore"] = (ProcessorMilliseconds() - used) / (Milliseconds() - start);
    figures["resident"] = ResidentMebibytes();
  } else if (argc > 1) {
    figures["medianFrame"] = MedianFrame(renderer, argv[1]);
  }
  std::cout << figures;
  SDL_Quit();
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
