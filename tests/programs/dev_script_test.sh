#!/usr/bin/env bash
# ./dev ends what it starts and keeps to OSTRA_JOBS: `play` ended from outside ends the game and its server, and the
# game's end ends the server; `fuzz` runs no more fuzzers at once than it is told. The script runs in a copy of its
# own, over stand-ins of the programs that it builds, in a network of its own for the server's port.
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
    unshare --map-root-user --net true 2>/dev/null || { echo "This machine gives no network of one's own." >&2 && exit 77; }
    exec unshare --map-root-user --net "$0" --inside
fi
ip link set lo up
source=$PWD/..
work=$(mktemp -d)
finish() {
    local pid
    for pid in "$work"/*.pid; do [[ -s $pid ]] && kill "$(<"$pid")" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT
failed=0

# The tree that ./dev finds beside itself: the builds are already configured, and ninja has nothing to do.
tree=$work/tree
mkdir -p "$tree"/build/{play,fuzz}/bin "$work/tools" "$work/running"
cp "$source/dev" "$tree/dev"
touch "$tree"/build/{play,fuzz}/build.ninja
printf '#!/bin/sh\nexit 0\n' >"$work/tools/ninja"
# Every package is there.
printf '#!/bin/sh\nshift 2\nfor package in "$@"; do echo "$package installed"; done\n' >"$work/tools/dpkg-query"
cat >"$tree/build/play/bin/ostra_server" <<TEXT
#!/usr/bin/env python3
import os, socket, time
open("$work/server.pid", "w").write(str(os.getpid()))
held = socket.socket()
held.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
held.bind(("127.0.0.1", 4532))
held.listen()
time.sleep(600)
TEXT
printf '#!/bin/sh\necho $$ >"%s/game.pid"\nexec sleep 600\n' "$work" >"$tree/build/play/bin/ostra"
# Each fuzzer notes how many run beside it.
cat >"$tree/build/fuzz/bin/fuzz" <<TEXT
#!/usr/bin/env bash
[[ \$# == 0 ]] && { printf 'way_%s\n' {1..11}; exit 0; }
name=\${1#--}
touch "$work/running/\$name"
ls "$work/running" | wc -l >>"$work/beside"
sleep 0.3
rm "$work/running/\$name"
echo "stat::number_of_executed_units: 1"
TEXT
chmod +x "$work"/tools/* "$tree"/build/*/bin/*
export PATH=$work/tools:$PATH DISPLAY=:0

# until SECONDS WHAT CONDITION...
until_true() {
    local deadline=$((SECONDS + $1))
    until "${@:3}"; do
        ((SECONDS < deadline)) || { echo "No $2 within $1 s." >&2 && return 1; }
        sleep 0.05
    done
}
ended() { ! kill -0 "$(<"$work/$1.pid")" 2>/dev/null; }
both_ended() { ended game && ended server; }

# play_then WHAT ACTION: starts ./dev play, and once the game is up does the action; both programs must end.
play_then() {
    rm -f "$work"/*.pid
    "$tree/dev" play >"$work/play.log" 2>&1 &
    local play=$!
    until_true 30 "game" test -s "$work/game.pid"
    until_true 5 "server" test -s "$work/server.pid"
    eval "$2"
    if ! until_true 10 "end of both programs after $1" both_ended; then
        failed=1
        sed 's/^/  play: /' "$work/play.log" >&2
    fi
    wait $play 2>/dev/null || true
}
play_then "SIGTERM to ./dev play" 'kill -TERM $play'
play_then "the player quits" 'kill -TERM "$(<"$work/game.pid")"'

OSTRA_JOBS=3 "$tree/dev" fuzz 1 >"$work/fuzz.log" 2>&1 || { echo "./dev fuzz failed:" >&2 && cat "$work/fuzz.log" >&2 && failed=1; }
most=$(sort -n "$work/beside" | tail -1)
if [[ $(wc -l <"$work/beside") != 11 || $most -gt 3 ]]; then
    echo "./dev fuzz with OSTRA_JOBS=3 ran $(wc -l <"$work/beside") fuzzers, $most at once." >&2
    failed=1
fi
exit $failed
