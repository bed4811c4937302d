#!/usr/bin/env bash
# Installs the game to a new prefix as the README says, starts the installed server as its systemd unit would, and
# starts the installed game as a returning player until it shows the lobby, with nothing of the build beside either
# of them; stops the server as systemd does, and uninstalls as the README says. It runs in a network of its own, so
# that the server's ports are free whatever else this machine runs.
set -euo pipefail
build=$1
if [[ ${2:-} != --inside ]]; then
    unshare --map-root-user --net true 2>/dev/null || { echo "This machine gives no network of one's own." >&2 && exit 77; }
    exec unshare --map-root-user --net "$0" "$build" --inside
fi
ip link set lo up

work=$(mktemp -d)
programs=()
finish() {
    local status=$?
    for program in "${programs[@]}"; do kill "$program" 2>/dev/null && wait "$program" 2>/dev/null || true; done
    if ((status != 0)); then
        for log in "$work"/{server,player,display,game}.log; do sed "s|^|$(basename "$log"): |" "$log" >&2; done
    fi
    rm -rf "$work"
}
trap finish EXIT

# until SECONDS WHAT CONDITION...
until_true() {
    local deadline=$((SECONDS + $1)) what=$2
    until "${@:3}"; do
        ((SECONDS < deadline)) || { echo "No $what within $1 s." >&2 && return 1; }
        sleep 0.1
    done
}
# A program that has ended will not do it.
alive() { kill -0 "${programs[-1]}" 2>/dev/null || { echo "$1 has ended." >&2 && exit 1; }; }
server_is_up() { alive "The server" && (exec 3<>/dev/tcp/127.0.0.1/4532) 2>/dev/null; }
lobby_is_shown() { alive "The game" && grep -qs 'The lobby is shown.' "$work/game.log"; }

cmake --install "$build" --prefix "$work/prefix" --strip >"$work/install.log"
[[ $(ls "$work/prefix/bin") == $'ostra\nostra_server' ]] || { echo "bin/ holds more than the programs." >&2 && exit 1; }
cd "$work"
# The programs keep to folders of their own: the sound library, with no runtime folder, makes one in the temporary
# folder and links it from the home.
mkdir -m 700 home runtime temporary
export XDG_DATA_HOME=$work/data HOME=$work/home XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/temporary

# The desktop lists the game by its entry, which names the installed program and an icon of the theme's sizes.
entry=prefix/share/applications/ostra.desktop
grep -qx "Exec=$work/prefix/bin/ostra" "$entry" && grep -qx "Icon=ostra" "$entry" ||
    { echo "The desktop entry does not start the installed game with its icon." >&2 && cat "$entry" >&2 && exit 1; }
for size in 256 128 64 32; do
    [[ -s prefix/share/icons/hicolor/${size}x$size/apps/ostra.png ]] || { echo "No icon of $size pixels." >&2 && exit 1; }
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
# A software centre describes it from its metainfo, beside the entry.
metainfo=prefix/share/metainfo/tavrin.ostra.Ostra.metainfo.xml
[[ -s $metainfo ]] || { echo "No metainfo beside the desktop entry." >&2 && exit 1; }
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log"; fi
# The manual pages, which the unit names too.
export MANPATH=$work/prefix/share/man
for page in ostra ostra_server; do
    [[ -s prefix/share/man/man6/$page.6 ]] || { echo "No manual page for $page." >&2 && exit 1; }
    if command -v man >/dev/null; then man -w "$page" >/dev/null; fi
done

# The server's unit starts what it names; systemd checks the unit where it can.
unit=prefix/share/systemd/user/ostra-server.service
if command -v systemd-analyze >/dev/null; then systemd-analyze verify "$unit" 2>"$work/verify.log"; fi
start=$(sed -n 's/^ExecStart=//p' "$unit")
[[ $start == "$work/prefix/bin/ostra_server" ]] || { echo "The unit starts '$start'." >&2 && exit 1; }
$start 2>"$work/server.log" &
programs+=($!)
until_true 60 "server" server_is_up
until_true 10 "line of the server" grep -q "Serving on http://127.0.0.1:4532" server.log

# The account and the stored login of a player who has been through the tutorial, made by the build's own tool.
"$build/bin/bench" returning-player "$XDG_DATA_HOME/ostra" 4532 >"$work/player.log" 2>&1
# As if the player had written it with a plain `echo`: the game keeps it private all the same.
chmod 644 "$XDG_DATA_HOME/ostra/settings.json"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/display.log" &
programs+=($!)
until_true 30 "display" test -s "$work/display"
DISPLAY=:$(<"$work/display") prefix/bin/ostra 2>"$work/game.log" &
programs+=($!)
until_true 240 "lobby" lobby_is_shown
[[ $(stat -c %a "$XDG_DATA_HOME/ostra/settings.json") == 600 ]] ||
    { echo "The game leaves its settings, with their secret, readable by others." >&2 && exit 1; }
head -1 game.log | grep -qE '^\[[-0-9]+ [:0-9]+\] \[Info\] Ostra 1\.[.0-9]+ starts with its files in ' ||
    { echo "The game's log does not begin with its start." >&2 && exit 1; }
# A second game on the same folder names the first and ends, before it opens a window. Without a desktop there is no
# message box to close as well (the game's start test closes one).
status=0
env -u DISPLAY timeout 60 prefix/bin/ostra 2>"$work/second.log" || status=$?
((status == 1)) && grep -qF "is in use by ostra (process ${programs[-1]})" "$work/second.log" ||
    { echo "A second game on the same folder ended with $status:" >&2 && cat "$work/second.log" >&2 && exit 1; }

# systemd stops a service with SIGTERM and waits: the server ends at once and as a success.
server=${programs[0]}
kill -TERM "$server"
stopped() { ! kill -0 "$server" 2>/dev/null; }
until_true 10 "end of the server after SIGTERM" stopped
status=0
wait "$server" || status=$?
((status == 0)) || { echo "The server ended with $status after SIGTERM." >&2 && exit 1; }

# The README's uninstall, after the service's part, which needs the user's systemd: the files that the install wrote,
# then the folders that they leave empty.
xargs -d '\n' rm -f <"$build/install_manifest.txt"
xargs -d '\n' -n 1 dirname <"$build/install_manifest.txt" | sort -u | xargs -d '\n' rmdir -p --ignore-fail-on-non-empty
[[ ! -e prefix ]] || { echo "The uninstall leaves:" >&2 && find prefix >&2 && exit 1; }
