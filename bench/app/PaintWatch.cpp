// Watches one click on a window of another program from outside, through the
// X server, for bench/app/pi-request.sh:
//   paint_watch WINDOW BUTTON MEMO      (rectangles as X,Y,WIDTHxHEIGHT)
// It prints "ready" once it holds the button's look, "pressed" once the
// button's pressed look is on the screen and it holds the memo's look (so
// every paint of earlier input is done by then), and finally two times in
// milliseconds from the release of pointer button 1, as the server saw it:
// to the first change of the memo's pixels, and to the last change before
// they stay the same for a quarter of a second (the memo as painted, its
// scroll bars included). The pixels of no other part of the window count:
// the button's own released look is painted before the click's handler
// runs. The caller presses and releases the pointer button (with xdotool)
// after "ready" and "pressed".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
  int x, y;
  unsigned width, height;
};

Rect ParseRect(const char* text) {
  Rect r{};
  if (std::sscanf(text, "%d,%d,%ux%u", &r.x, &r.y, &r.width, &r.height) != 4) {
    std::fprintf(stderr, "paint_watch: %s is no rectangle X,Y,WIDTHxHEIGHT\n", text);
    std::exit(2);
  }
  return r;
}

// The pixels of `r` within `window`, row after row.
std::string Pixels(Display* display, Window window, Rect r) {
  XImage* image = XGetImage(display, window, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "paint_watch: the window's pixels cannot be read\n");
    std::exit(1);
  }
  std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) * r.height);
  XDestroyImage(image);
  return pixels;
}

bool ButtonOneDown(Display* display, Window window) {
  Window root, child;
  int rootX, rootY, x, y;
  unsigned mask = 0;
  XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask);
  return (mask & Button1Mask) != 0;
}

// Polls `happened` until it holds; gives up with `what` after ten seconds.
template <class Happened>
void Await(const char* what, Happened happened) {
  const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
  while (!happened()) {
    if (Clock::now() > limit) {
      std::fprintf(stderr, "paint_watch: %s did not happen within 10 s\n", what);
      std::exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

double MillisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: paint_watch WINDOW BUTTON MEMO (rectangles as X,Y,WIDTHxHEIGHT)\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const Rect button = ParseRect(argv[2]);
  const Rect memo = ParseRect(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "paint_watch: no X display\n");
    return 1;
  }

  const std::string idle = Pixels(display, window, button);
  Say("ready");
  Await("the button's pressed look", [&] { return Pixels(display, window, button) != idle; });
  std::string seen = Pixels(display, window, memo);
  Say("pressed");
  Await("the release of pointer button 1", [&] { return !ButtonOneDown(display, window); });
  const Clock::time_point released = Clock::now();
  Clock::time_point changed;
  const auto memoChanged = [&] {
    std::string now = Pixels(display, window, memo);
    if (now == seen) return false;
    seen = std::move(now);
    changed = Clock::now();
    return true;
  };
  Await("a change of the memo", memoChanged);
  const Clock::time_point first = changed;
  Await("a quarter of a second without a change of the memo", [&] {
    memoChanged();
    return Clock::now() - changed >= std::chrono::milliseconds(250);
  });
  std::printf("%.1f %.1f\n", MillisecondsSince(released, first), MillisecondsSince(released, changed));
  XCloseDisplay(display);
}
