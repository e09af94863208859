#!/usr/bin/env bash
# Runs a test program where a screen reader listens: on a virtual X display, in a D-Bus
# session of its own whose accessibility bus is up. Qt's AT-SPI bridge then switches the
# program's accessibility on (QAccessible::isActive()), as it does for a screen reader, and
# the accessibility events of the widgets flow.
# Usage: a11ybus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
for tool in xvfb-run dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "a11ybus: $tool is missing" >&2; exit 1; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "a11ybus: at-spi2-core is missing" >&2; exit 1; }
unset QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# Asking for the bus's address starts it; the program finds it as it starts.
exec xvfb-run -a -n $((200 + RANDOM % 600)) -s "-noreset -screen 0 1600x1200x24" \
    dbus-run-session -- bash -c '
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null || { echo "a11ybus: no accessibility bus" >&2; exit 1; }
        exec "$@"' a11ybus "$@"
