# Sourced by the scripts that drive the real program as a user would. Runs
# the calling script again under a virtual X server (Xvfb), with a runtime
# folder of its own that is removed at the end, and offers:
#   now_us           the time in microseconds
#   start_program P  starts program P in the background, its pid in $pid;
#                    it is ended, if still running, when the script ends
#   main_window      waits (up to 20 s) for the shown window
#                    "Tessaloom/Calculator" and prints its id
#   click X Y        clicks at X,Y within the window whose id is in $window
#   median N...      prints the median of the numbers (the lower of the two
#                    middle ones for an even count)
#   $NAME            for each control of the form ($Edit1, $Button1...),
#                    its rectangle X,Y,WxH within the window's inner area,
#                    from form-places.sh, which the build writes from
#                    app/Tessaloom.form beside the program (the calling
#                    script's first argument)
#   middle R         prints the point "X Y" at the middle of rectangle R
#   indicator R      prints the point "X Y" on the round indicator of the
#                    radio button of rectangle R, a square as high as the
#                    button at its left end; a radio button takes a click on
#                    its indicator and label only, not on all of its rectangle
#                    (and PiPosition lies in front of Verse, whose rectangle
#                    reaches under its indicator)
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
click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

source "$(dirname "$1")/form-places.sh"
middle() {
  local x y w h
  IFS=,x read -r x y w h <<<"$1"
  echo "$((x + w / 2)) $((y + h / 2))"
}
indicator() {
  local x y h
  IFS=,x read -r x y _ h <<<"$1"
  echo "$((x + h / 2)) $((y + h / 2))"
}
