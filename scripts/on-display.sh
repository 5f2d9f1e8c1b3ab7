# Sourced by the scripts that drive the real program as a user would. Runs
# the calling script again under a virtual X server (Xvfb), with a runtime
# folder of its own that is removed at the end, and offers:
#   now_us           the time in microseconds
#   start_program P  starts program P in the background, its pid in $pid;
#                    it is ended, if still running, when the script ends
#   main_window      waits (up to 20 s) for the shown window
#                    "Tessaloom/Calculator" and prints its id
if [ "${KESTRANE_ON_DISPLAY:-}" != 1 ]; then
  export KESTRANE_ON_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pid=""
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$XDG_RUNTIME_DIR"' EXIT

now_us() { echo $(($(date +%s%N) / 1000)); }
start_program() {
  "$1" &
  pid=$!
}
main_window() { timeout 20 xdotool search --sync --onlyvisible --name '^Tessaloom/Calculator$' | head -n 1; }
