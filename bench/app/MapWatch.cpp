// Starts a program and times it to its window being mapped, from outside,
// through the X server, for bench/app/startup.sh:
//   map_watch TITLE PROGRAM
// It listens for the top-level windows that are mapped, starts PROGRAM, and
// once a window named TITLE is mapped prints one line: the milliseconds from
// just before the start to the map, the program's minor page faults by then,
// and the window's id. It then waits for the program to end (the caller
// quits it) and exits with its status; 1 if no such window is mapped within
// 20 s.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "map_watch: %s\n", what);
  std::exit(1);
}

// The window's name (WM_NAME), empty if it has none.
std::string WindowName(xcb_connection_t* x, xcb_window_t window) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
      &std::free);
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// The minor page faults of process `pid` so far: field 10 of its stat line,
// which follows the command name in parentheses.
long MinorFaults(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t fields = line.rfind(')');
  if (fields == std::string::npos) return -1;
  long value = -1;
  std::sscanf(line.c_str() + fields + 1, " %*c %*d %*d %*d %*d %*d %*u %ld", &value);
  return value;
}

// Waits for the next X event, up to the time left until `limit`.
std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> NextEvent(xcb_connection_t* x, Clock::time_point limit) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(x)) return {event, &std::free};
    if (xcb_connection_has_error(x)) Fail("lost the X display");
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) == 0) return {nullptr, &std::free};
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: map_watch TITLE PROGRAM\n");
    return 2;
  }
  const std::string title = argv[1];
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) Fail("no X display");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
    Fail("cannot listen on the root window");
  }

  const Clock::time_point start = Clock::now();
  pid_t pid;
  char* program[] = {argv[2], nullptr};
  if (posix_spawn(&pid, argv[2], nullptr, nullptr, program, environ) != 0) Fail("cannot start the program");
  const Clock::time_point limit = start + std::chrono::seconds(20);
  for (;;) {
    const auto event = NextEvent(x, limit);
    if (!event) {
      kill(pid, SIGTERM);
      Fail("no window of that name was mapped within 20 s");
    }
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
    if (WindowName(x, window) != title) continue;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%.1f %ld %u\n", ms, MinorFaults(pid), window);
    std::fflush(stdout);
    break;
  }
  xcb_disconnect(x);
  int status;
  if (waitpid(pid, &status, 0) != pid) Fail("lost the program");
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
