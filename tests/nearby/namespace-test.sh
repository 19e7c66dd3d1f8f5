#!/usr/bin/env bash
# Two copies of the program on one network, never on this machine's real
# interfaces: a private network and mount namespace (unshare -n -m) with only
# the loopback interface, a system bus and an Avahi daemon of its own. The
# guest finds the host's table, joins, plays a hand and sees the table's
# published information change; then a Big Two and a Shengji table are found
# and joined through the join model. Prints the measured times.
#
#   namespace-test.sh NEARBY_PEER
#
# Exits 77 (skipped) with the reason where namespaces are not permitted or
# the daemons are missing.
set -uo pipefail
peer="$1"

if [ "${ZVC_IN_NAMESPACE:-}" != 1 ]; then
  for tool in unshare ip dbus-daemon avahi-daemon; do
    if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$tool" ]; then
      echo "SKIPPED: $tool is not installed"
      exit 77
    fi
  done
  if ! unshare -n -m true 2>/dev/null; then
    echo "SKIPPED: private network namespaces are not permitted here (unshare -n -m failed)"
    exit 77
  fi
  ZVC_IN_NAMESPACE=1 exec unshare -n -m -- "$0" "$@"
fi

# ---- Inside the namespace ----------------------------------------------------
PATH="$PATH:/usr/sbin:/sbin"
work="$(mktemp -d)"
bus_pid=""
host_pid=""
card_host_pid=""
shengji_host_pid=""
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null && wait "$host_pid" 2>/dev/null
  [ -n "$card_host_pid" ] && kill "$card_host_pid" 2>/dev/null && wait "$card_host_pid" 2>/dev/null
  [ -n "$shengji_host_pid" ] && kill "$shengji_host_pid" 2>/dev/null && wait "$shengji_host_pid" 2>/dev/null
  avahi-daemon -k 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

ip link set lo up
ip link set lo multicast on
# /run of this mount namespace only: the bus and the daemon keep their
# sockets and pid files there.
mount -t tmpfs tmpfs /run
mkdir -p /run/dbus /run/avahi-daemon

bus_pid="$(dbus-daemon --system --fork --print-pid)" || { echo "FAILED: dbus-daemon did not start"; exit 1; }
cat >"$work/avahi.conf" <<CONF
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-workstation=no
publish-hinfo=no
publish-addresses=yes
[reflector]
[rlimits]
CONF
avahi-daemon -f "$work/avahi.conf" --no-drop-root --no-chroot -D || { echo "FAILED: avahi-daemon did not start"; exit 1; }
for _ in $(seq 50); do avahi-daemon -c 2>/dev/null && break; sleep 0.1; done

export QT_QPA_PLATFORM=offscreen
# The guest looks first, so the time to find the table starts when the host
# advertises it.
"$peer" guest >"$work/guest.out" 2>"$work/guest.err" &
guest_pid=$!
sleep 0.5
"$peer" host >"$work/host.out" 2>"$work/host.err" &
host_pid=$!
wait "$guest_pid"
status=$?

if command -v avahi-browse >/dev/null 2>&1; then
  echo "--- avahi-browse -r -t -p _zanvik-cards._tcp"
  avahi-browse -r -t -p _zanvik-cards._tcp
fi
echo "--- host"; cat "$work/host.out"; sed -n 1,40p "$work/host.err"
echo "--- guest"; cat "$work/guest.out"; sed -n 1,40p "$work/guest.err"

value() { sed -n "s/^$1 //p" "$2" | head -1; }
advertised="$(value advertised "$work/host.out")"
found="$(value found "$work/guest.out")"
join="$(value join "$work/guest.out")"
lobby="$(value first-lobby "$work/guest.out")"
first="$(value first-state "$work/guest.out")"
if [ -n "$advertised" ] && [ -n "$found" ]; then
  echo "TIME advertised-to-found-ms $((found - advertised))"
fi
if [ -n "$join" ] && [ -n "$lobby" ]; then
  echo "TIME join-to-first-lobby-ms $((lobby - join))"
fi
if [ -n "$join" ] && [ -n "$first" ]; then
  echo "TIME join-to-first-table-state-ms $((first - join))"
fi
if [ "$status" -ne 0 ]; then
  echo "FAILED: the guest exited with $status"
  exit 1
fi
for key in found first-lobby first-state hand-played txt-changed left; do
  if [ -z "$(value "$key" "$work/guest.out")" ]; then
    echo "FAILED: the guest never reported $key"
    exit 1
  fi
done
# A Big Two table found and joined through the join model; the guest leaves
# the running game and takes its seat back.
"$peer" card-host >"$work/card-host.out" 2>"$work/card-host.err" &
card_host_pid=$!
"$peer" card-guest >"$work/card-guest.out" 2>"$work/card-guest.err"
card_status=$?
kill "$card_host_pid" 2>/dev/null && wait "$card_host_pid" 2>/dev/null
card_host_pid=""
echo "--- card host"; cat "$work/card-host.out"; sed -n 1,40p "$work/card-host.err"
echo "--- card guest"; cat "$work/card-guest.out"; sed -n 1,40p "$work/card-guest.err"
if [ "$card_status" -ne 0 ]; then
  echo "FAILED: the card guest exited with $card_status"
  exit 1
fi
for key in card-found card-first-state card-left card-seat-offered card-back; do
  if [ -z "$(value "$key" "$work/card-guest.out")" ]; then
    echo "FAILED: the card guest never reported $key"
    exit 1
  fi
done
# A Shengji table found and joined through the join model; the guest plays
# from its own seat until its play stands and a trick has been won.
"$peer" shengji-host >"$work/shengji-host.out" 2>"$work/shengji-host.err" &
shengji_host_pid=$!
"$peer" shengji-guest >"$work/shengji-guest.out" 2>"$work/shengji-guest.err"
shengji_status=$?
kill "$shengji_host_pid" 2>/dev/null && wait "$shengji_host_pid" 2>/dev/null
shengji_host_pid=""
echo "--- shengji host"; cat "$work/shengji-host.out"; sed -n 1,40p "$work/shengji-host.err"
echo "--- shengji guest"; cat "$work/shengji-guest.out"; sed -n 1,40p "$work/shengji-guest.err"
shengji_advertised="$(value advertised "$work/shengji-host.out")"
shengji_found="$(value shengji-found "$work/shengji-guest.out")"
shengji_first="$(value shengji-first-state "$work/shengji-guest.out")"
shengji_trick="$(value shengji-trick "$work/shengji-guest.out")"
if [ -n "$shengji_advertised" ] && [ -n "$shengji_found" ]; then
  echo "TIME shengji-advertised-to-found-ms $((shengji_found - shengji_advertised))"
fi
if [ -n "$shengji_found" ] && [ -n "$shengji_first" ]; then
  echo "TIME shengji-found-to-first-state-ms $((shengji_first - shengji_found))"
fi
if [ -n "$shengji_first" ] && [ -n "$shengji_trick" ]; then
  echo "TIME shengji-first-state-to-trick-ms $((shengji_trick - shengji_first))"
fi
if [ "$shengji_status" -ne 0 ]; then
  echo "FAILED: the Shengji guest exited with $shengji_status"
  exit 1
fi
for key in shengji-found shengji-first-state shengji-played shengji-trick; do
  if [ -z "$(value "$key" "$work/shengji-guest.out")" ]; then
    echo "FAILED: the Shengji guest never reported $key"
    exit 1
  fi
done
echo "PASSED"
