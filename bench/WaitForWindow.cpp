// Waits until a top-level window with the given title is mapped on the X
// display and prints the moment (CLOCK_REALTIME, microseconds). It prints
// "ready" once it listens, so a script can start the program after that.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

bool HasTitle(Display* display, Window window, const char* title) {
  char* name = nullptr;
  const bool match =
      XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, title) == 0;
  if (name != nullptr) XFree(name);
  return match;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TITLE\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1])) {
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
      return 0;
    }
  }
}
