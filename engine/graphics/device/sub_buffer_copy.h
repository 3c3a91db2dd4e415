// Puts rectangles of an OpenGL window's back buffer on the screen without swapping it, so that a picture that changed
// in a few small places costs those places rather than the whole window. Only where the window system can: an X11
// window drawn through GLX with the copy of sub-buffers. Elsewhere it is not Available, and a picture is shown by
// swapping buffers as usual. It looks for that on the thread that draws, with the renderer's context current.
#pragma once

#include <vector>

struct SDL_Rect;
struct SDL_Window;

namespace Orvane {

class SubBufferCopy {
 public:
  explicit SubBufferCopy(SDL_Window& window);

  bool Available() const { return copy != nullptr; }
  // Whether the renderer draws on the processor, as a software OpenGL driver does. Its swap of buffers is then only a
  // copy of the back buffer to the window, as this is, which leaves the back buffer as it was.
  bool DrawsInSoftware() const { return inSoftware; }
  // Areas in window pixels from the top left.
  void Show(const std::vector<SDL_Rect>& areas) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  SDL_Window& window;
  Copy copy = nullptr;
  void* display = nullptr;
  unsigned long drawable = 0;
  bool inSoftware = false;
};

}  // namespace Orvane
