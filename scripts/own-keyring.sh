# Sourced by scripts that start the app on a D-Bus session of their own. The app keeps its device secret
# in the desktop's keyring; they run it as on a desktop whose keyring is unlocked: one of the run's own,
# in a folder of its own, on this D-Bus session (left to D-Bus to start, it would ask for a password on
# the test screen, and a sign-in would wait on it). Suites that need another bus start their own.
start_own_keyring() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v gnome-keyring-daemon >/dev/null || return 0
  keyring_home=$(mktemp -d)
  HOME="$keyring_home" XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home" \
    gnome-keyring-daemon --foreground --unlock --components=secrets < <(printf "\n") >/dev/null 2>&1 &
  keyring_pid=$!
  trap 'kill "$keyring_pid" 2>/dev/null; rm -rf "$keyring_home"' EXIT
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
}
