#!/usr/bin/env bash
# Opens every screen of the program in turn, at one window size and in one
# language, on an X server of its own (Xvfb), and checks each once it has
# settled (ZVC_SCREEN_TOUR, src/app/ScreenTour.h): a warning or error in the
# log, a window that shows nothing, a text cut short, or what a screen reader
# reads wrong (src/app/ScreenAccessibility.h) fails the screen.
#   screen-tour.sh <zanvik-cards> <width> <height> <language> <source folder>
# ZVC_SCREEN_TOUR=name,name… opens only those screens. Findings listed in
# tests/app/screen-tour-known.txt (extended regular expressions matched
# against the FAIL lines, one a line, # for comments) are reported as known
# and do not fail the run. Every screen name must appear in README.md.
set -uo pipefail
app="$1"
width="$2"
height="$3"
language="$4"
source="$5"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "screen-tour: Xvfb not found, skipped"
  exit 77
fi
scratch="$(mktemp -d)"
xvfb=""
dbus=""
atspi=""
cleanup() {
  for pid in $atspi $dbus $xvfb; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Fresh, empty preference and data folders, as tools/screenshot uses.
mkdir -p "$scratch/config/ZanvikCards" "$scratch/data/ZanvikCards" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf '{ "zvc.language": "%s" }\n' "$language" >"$scratch/config/ZanvikCards/preferences.json"

# A display of its own: Xvfb picks a free number and writes it to fd 3, so
# that tours run side by side do not race for one.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$((width + 100))x$((height + 100))x24" \
  3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
  echo "screen-tour: Xvfb did not start"
  cat "$scratch/xvfb.log"
  exit 1
fi

# The sanitizers' settings of tools/test when run on its own. The X keyboard
# library copies strings with a length that runs to the end of their buffer
# (no terminating zero), which strict string checks take for an overflow.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source/tools/lsan.supp:print_suppressions=0}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}:strict_string_checks=0"
# Mesa's software OpenGL driver is unloaded before the leak check at exit,
# which leaves what it keeps for the whole run with no library to name it by
# (and so none to suppress it by): in a sanitizer build it stays loaded.
preload="${LD_PRELOAD:-}"
asan_runtime="$(ldd "$app" 2>/dev/null | awk '/libasan/ { print $3; exit }')"
swrast="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1)"
if [ -n "$asan_runtime" ] && [ -n "$swrast" ]; then
  preload="$asan_runtime $swrast${preload:+ $preload}"
fi
# The desktop's accessibility bus, as a screen reader finds it: a session
# bus of its own with at-spi2's bus launcher on it. Qt's bridge to it turns
# accessibility on without a screen reader asking
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), and the tour reads each screen through
# it; without one the tour says its accessibility checks were not run.
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
  /usr/lib/*/at-spi2-core/at-spi-bus-launcher; do
  if [ -x "$candidate" ]; then
    launcher="$candidate"
    break
  fi
done
bus_env=()
if [ -n "$launcher" ] && command -v dbus-daemon >/dev/null 2>&1; then
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$scratch/bus" 2>/dev/null &
  dbus=$!
  for _ in $(seq 100); do
    [ -s "$scratch/bus" ] && break
    kill -0 "$dbus" 2>/dev/null || break
    sleep 0.05
  done
  if [ -s "$scratch/bus" ]; then
    bus_env=(DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$scratch/bus")")
    env "${bus_env[@]}" XDG_RUNTIME_DIR="$scratch/runtime" "$launcher" --launch-immediately >/dev/null 2>&1 &
    atspi=$!
  fi
fi
# Mesa's software OpenGL draws on the program's own thread (LP_NUM_THREADS=0):
# less work in all than handing each frame to threads of its own.
env XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
  XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$(head -n1 "$scratch/display")" \
  QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND="" LP_NUM_THREADS="${LP_NUM_THREADS:-0}" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "${bus_env[@]}" ZVC_WINDOW_SIZE="${width}x${height}" \
  ZVC_SCREEN_TOUR="${ZVC_SCREEN_TOUR:-all}" LD_PRELOAD="$preload" \
  "$app" >"$scratch/report" 2>&1
status=$?
cat "$scratch/report"
if grep -q '^accessibility: off' "$scratch/report"; then
  echo "screen-tour: what a screen reader reads was not checked (no dbus-daemon or at-spi2 bus launcher)"
fi

fail=0
if ! grep -q '^screen tour ' "$scratch/report"; then
  echo "screen-tour: the program stopped before the end of the tour (exit status $status)"
  fail=1
elif [ "$status" -ne 0 ] && ! grep -q '^FAIL ' "$scratch/report"; then
  echo "screen-tour: the program failed (exit status $status)"
  fail=1
fi

known="$source/tests/app/screen-tour-known.txt"
grep '^FAIL ' "$scratch/report" >"$scratch/faults" || true
if [ -s "$known" ] && grep -qv '^\s*\(#\|$\)' "$known"; then
  grep -v '^\s*\(#\|$\)' "$known" >"$scratch/known"
  grep -E -f "$scratch/known" "$scratch/faults" >"$scratch/faults-known" || true
  grep -v -E -f "$scratch/known" "$scratch/faults" >"$scratch/faults-new" || true
else
  : >"$scratch/faults-known"
  cp "$scratch/faults" "$scratch/faults-new"
fi
if [ -s "$scratch/faults-known" ]; then
  echo "screen-tour: $(wc -l <"$scratch/faults-known") known faults (tests/app/screen-tour-known.txt)"
fi
if [ -s "$scratch/faults-new" ]; then
  echo "screen-tour: $(wc -l <"$scratch/faults-new") faults:"
  cat "$scratch/faults-new"
  fail=1
fi

# The README names every screen.
missing=()
for name in $(sed -n 's/^screens: //p' "$scratch/report"); do
  grep -qF "\`$name\`" "$source/README.md" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "screen-tour: README.md does not name these screens: ${missing[*]}"
  fail=1
fi
exit "$fail"
