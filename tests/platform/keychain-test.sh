#!/bin/sh
# The keychain cases of the platform tests, run twice: on a private session
# bus with a Secret Service of their own (gnome-keyring, unlocked with a
# password made here), and with no session bus at all. Reports itself
# skipped (77) where the bus or the keyring daemon is missing.
tests="$1"
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    echo "skipped: dbus-run-session or gnome-keyring-daemon is not installed"
    exit 77
fi
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run" "$home/data" "$home/config"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export QT_QPA_PLATFORM=offscreen

ZVC_SECRET_SERVICE=1 dbus-run-session -- sh -c '
    printf %s keyring-test-pw | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    keyring=$!
    # Wait until the daemon owns the Secret Service name on this bus.
    i=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
        i=$((i + 1))
        if [ $i -gt 100 ]; then echo "the keyring daemon did not start"; kill $keyring; exit 1; fi
        sleep 0.1
    done
    "$0" --gtest_filter="KeychainSecretStore.*"
    status=$?
    kill $keyring
    wait $keyring 2>/dev/null
    exit $status' "$tests" || exit 1

DBUS_SESSION_BUS_ADDRESS="unix:path=$home/run/no-bus" ZVC_SECRET_SERVICE=0 \
    "$tests" --gtest_filter="KeychainSecretStore.*" || exit 1
