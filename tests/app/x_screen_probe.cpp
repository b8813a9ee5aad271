// For the X tests: saves the X server's whole screen as a PNG; with
// --pictures, writes what the terminal it runs in answers it can show; with
// --close, asks every window that takes the request to close, as a window
// manager's close button does (exit 0 when there was one).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>

#include "pc/host/png_file.h"
#include "pc/host/terminal_pictures.h"

namespace {

int SaveScreen(const char* path) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (shot == nullptr) return 1;
  pc::host::Image image(attributes.width, attributes.height);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x)
      image.Set(x, y, static_cast<uint32_t>(XGetPixel(shot, x, y) & 0xFFFFFF));
  XDestroyImage(shot);
  XCloseDisplay(display);
  return pc::host::WritePng(path, image) ? 0 : 1;
}

// Windows below this one that take WM_DELETE_WINDOW are sent it.
int CloseWindows(Display* display, Window window, Atom protocols, Atom delete_window) {
  int closed = 0;
  Atom* list = nullptr;
  int count = 0;
  if (XGetWMProtocols(display, window, &list, &count)) {
    for (int i = 0; i < count; ++i)
      if (list[i] == delete_window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(delete_window);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        ++closed;
      }
    XFree(list);
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int n = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; ++i)
      closed += CloseWindows(display, children[i], protocols, delete_window);
    if (children) XFree(children);
  }
  return closed;
}

int Close() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  int closed =
      CloseWindows(display, DefaultRootWindow(display), XInternAtom(display, "WM_PROTOCOLS", False),
                   XInternAtom(display, "WM_DELETE_WINDOW", False));
  XCloseDisplay(display);
  return closed > 0 ? 0 : 1;
}

const char* ModeName(pc::host::PictureMode mode) {
  switch (mode) {
    case pc::host::PictureMode::kSixel:
      return "sixel";
    case pc::host::PictureMode::kKitty:
      return "kitty";
    case pc::host::PictureMode::kSymbols:
      return "symbols";
    case pc::host::PictureMode::kText:
      return "text";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--pictures") == 0) {
    FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) return 1;
    std::fprintf(out, "%s\n",
                 ModeName(pc::host::AskTerminalForPictures(STDIN_FILENO, STDOUT_FILENO)));
    return std::fclose(out) == 0 ? 0 : 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--close") == 0) return Close();
  if (argc == 2) return SaveScreen(argv[1]);
  std::fprintf(stderr, "usage: x_screen_probe FILE.png | --pictures FILE | --close\n");
  return 2;
}
