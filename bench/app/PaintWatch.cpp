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
// after "ready" and "pressed". One look at the memo takes about 0.2 ms
// through xcb (Xlib's XGetImage takes some 3 ms for the same pixels), as long
// as its buffers of some 360 KB reuse memory the process has already touched.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "rtl/HeapPolicy.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
  std::int16_t x, y;
  std::uint16_t width, height;
};

Rect ParseRect(const char* text) {
  int x, y;
  unsigned width, height;
  if (std::sscanf(text, "%d,%d,%ux%u", &x, &y, &width, &height) != 4) {
    std::fprintf(stderr, "paint_watch: %s is no rectangle X,Y,WIDTHxHEIGHT\n", text);
    std::exit(2);
  }
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
          static_cast<std::uint16_t>(height)};
}

template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply, const char* what) {
  if (!reply) {
    std::fprintf(stderr, "paint_watch: the X server gave no %s\n", what);
    std::exit(1);
  }
  return {reply, &std::free};
}

// The pixels of `r` within `window`.
std::string Pixels(xcb_connection_t* x, xcb_window_t window, Rect r) {
  const auto reply = Owned(xcb_get_image_reply(x,
                                               xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, r.x, r.y,
                                                             r.width, r.height, ~0u),
                                               nullptr),
                           "pixels of the window");
  return {reinterpret_cast<const char*>(xcb_get_image_data(reply.get())),
          static_cast<std::size_t>(xcb_get_image_data_length(reply.get()))};
}

bool ButtonOneDown(xcb_connection_t* x, xcb_window_t window) {
  const auto reply = Owned(xcb_query_pointer_reply(x, xcb_query_pointer(x, window), nullptr), "pointer state");
  return (reply->mask & XCB_BUTTON_MASK_1) != 0;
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
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const Rect button = ParseRect(argv[2]);
  const Rect memo = ParseRect(argv[3]);
  // Each look at the memo takes two buffers of some 360 KB, the server's
  // reply and the copy kept of it, and frees one or both at once. Under the
  // default heap each is a fresh mapping, handed back when freed, so every
  // look faults some 145 pages in and takes about 2 ms instead of 0.1 ms,
  // too coarse a step for a paint of a few milliseconds. The runtime's heap
  // policy keeps buffers of that size in the heap and the freed top of the
  // heap mapped; the watcher needs both halves of it (either alone still
  // faults pages in at every look).
  rtl::SetHeapPolicy();
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "paint_watch: no X display\n");
    return 1;
  }

  const std::string idle = Pixels(x, window, button);
  Say("ready");
  Await("the button's pressed look", [&] { return Pixels(x, window, button) != idle; });
  std::string seen = Pixels(x, window, memo);
  Say("pressed");
  Await("the release of pointer button 1", [&] { return !ButtonOneDown(x, window); });
  const Clock::time_point released = Clock::now();
  Clock::time_point changed;
  const auto memoChanged = [&] {
    std::string now = Pixels(x, window, memo);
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
  xcb_disconnect(x);
}
