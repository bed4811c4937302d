#!/usr/bin/env bash
# The game as a player meets it when it cannot start: it says why on the standard error and, for a player who started
# it from the desktop's menu and has no terminal, in the desktop's own message box, and ends with the status 1. It runs
# in a file tree and a network of its own, so that the read-only mount is real whoever runs it, root too, and the
# display it opens is its own.
set -uo pipefail
bin=$1
failed=0

if [[ ${2:-} != --inside ]]; then
    unshare --map-root-user --mount --net true 2>/dev/null || {
        echo "This machine gives no file tree of one's own." >&2
        exit 77
    }
    exec unshare --map-root-user --mount --net "$0" "$bin" --inside
fi
work=$(mktemp -d)
trap 'kill $display_server 2>/dev/null; umount -R "$work" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data HOME=$work/home XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/temporary
mkdir -p "$HOME" "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
folder=$XDG_DATA_HOME/ostra
unset DISPLAY WAYLAND_DISPLAY

# expect STATUS TEXT COMMAND...: the status, and the text on the standard error, with nothing on the standard output.
expect() {
    local status=$1 text=$2 got
    timeout 60 "${@:3}" >"$work/out" 2>"$work/err"
    got=$?
    if ((got != status)) || ! grep -qF -- "$text" "$work/err" || [[ -s $work/out ]]; then
        echo "${*:3}: status $got, expected $status with '$text' on stderr alone" >&2
        sed 's/^/  out: /' "$work/out" >&2
        sed 's/^/  err: /' "$work/err" >&2
        failed=1
    fi
}

# A folder that cannot be written is said as such, before anything in it fails as a full disk would.
mkdir -p "$folder" && mount --bind "$folder" "$folder" && mount -o remount,bind,ro "$folder" "$folder"
expect 1 "ostra: the game's folder $folder cannot be written (Read-only file system)" "$bin/ostra"
umount "$folder"

# A machine without the game's fonts, on a desktop: the box says it, and the game ends when the player closes it.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "Without Xvfb, xdotool and xwininfo the message box is not seen." >&2
    exit $((failed ? 1 : 77))
fi
mkdir -p /tmp/.X11-unix && mount -t tmpfs tmpfs /tmp/.X11-unix
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
display_server=$!
until [[ -s $work/display ]]; do
    kill -0 $display_server 2>/dev/null || { echo "Xvfb did not start." >&2 && exit 1; }
    sleep 0.05
done
export DISPLAY=:$(<"$work/display")
echo '<fontconfig></fontconfig>' >"$work/fonts.conf"
FONTCONFIG_FILE=$work/fonts.conf "$bin/ostra" >"$work/out" 2>"$work/err" &
game=$!
# The box is the one window of this display with the game's name.
box=
deadline=$((SECONDS + 30))
while [[ -z $box ]] && kill -0 $game 2>/dev/null && ((SECONDS < deadline)); do
    box=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Ostra\":" {print $1; exit}')
    [[ -n $box ]] || sleep 0.1
done
if [[ -n $box ]]; then
    grep -qF "There is no font Play Regular on this machine: install fonts-play." "$work/err" ||
        { echo "The box shows, but the standard error does not say why:" >&2 && cat "$work/err" >&2 && failed=1; }
    kill -0 $game 2>/dev/null || { echo "The game ended before the box was closed." >&2 && failed=1; }
    xdotool windowfocus --sync "$box" key Return
else
    echo "No message box named Ostra showed:" >&2 && cat "$work/err" >&2 && failed=1
fi
deadline=$((SECONDS + 30))
while kill -0 $game 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
kill $game 2>/dev/null
wait $game
status=$?
((status == 1)) || { echo "The game ended with the status $status, not 1, once the box was closed." >&2 && failed=1; }
exit $failed
