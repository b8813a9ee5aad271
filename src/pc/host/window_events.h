#pragma once

struct SDL_Window;

namespace pc::host {

// The descriptor a window's events arrive through (its connection to the X
// server), or -1 where SDL does not say (Wayland, offscreen).
int WindowEventDescriptor(SDL_Window* window);

}  // namespace pc::host
