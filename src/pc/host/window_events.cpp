// Apart from the window's other files: the X headers define names (KeyPress)
// that the rest of the stand-in uses for its own.
#include "pc/host/window_events.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace pc::host {

int WindowEventDescriptor(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#endif
  (void)window;
  return -1;
}

}  // namespace pc::host
