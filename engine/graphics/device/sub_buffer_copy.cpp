#include "engine/graphics/device/sub_buffer_copy.h"

#include <cstring>

#include <SDL.h>
#include <SDL_syswm.h>

namespace Orvane {

SubBufferCopy::SubBufferCopy(SDL_Window& window) : window(window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GL_GetCurrentContext() || !SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // SDL may draw through EGL on X11 as well; then there is no GLX context.
  using CurrentContext = void* (*)();
  using Extensions = const char* (*)(Display*, int);
  const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!current || !current() || !extensions) return;
  const char* names = extensions(info.info.x11.display, DefaultScreen(info.info.x11.display));
  if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return;
  copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display = info.info.x11.display;
  constexpr int kAccelerated = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
  using RendererInteger = int (*)(int attribute, unsigned* value);
  const auto query = reinterpret_cast<RendererInteger>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
  unsigned accelerated = 1;
  if (std::strstr(names, "GLX_MESA_query_renderer") && query && query(kAccelerated, &accelerated)) {
    inSoftware = accelerated == 0;
  }
  // SDL draws straight into the X window.
  drawable = info.info.x11.window;
#endif
}

void SubBufferCopy::Show(const std::vector<SDL_Rect>& areas) const {
  int height = 0;
  SDL_GL_GetDrawableSize(&window, nullptr, &height);
  // OpenGL counts rows up from the bottom. Each copy flushes what was drawn before it.
  for (const SDL_Rect& area : areas) copy(display, drawable, area.x, height - area.y - area.h, area.w, area.h);
}

}  // namespace Orvane
