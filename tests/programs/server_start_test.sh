#!/usr/bin/env bash
# The server as a host meets it when something stands in its way: it links nothing of the desktop, and when it cannot
# serve it says so at once on the standard error, naming the address and port, the file or the process in the way, and
# the reason, and ends. Its log says when each thing happened, where it serves, and why it stopped.
# It runs in a network and a file tree of its own, so that the fixed ports are free and the read-only mounts are real
# whoever runs it, root too, for whom no permission bit stops a write.
set -uo pipefail
bin=$1
failed=0

if [[ ${2:-} != --inside ]]; then
    desktop=$(ldd "$bin/ostra_server" | grep -iE 'sdl|x11|xcb|wayland|pulse|libgl|libegl|freetype')
    [[ -z $desktop ]] || { echo "The server links the desktop's libraries:" >&2 && echo "$desktop" >&2 && failed=1; }
    unshare --map-root-user --mount --net true 2>/dev/null || {
        echo "This machine gives no network of one's own." >&2
        exit $((failed ? 1 : 77))
    }
    unshare --map-root-user --mount --net "$0" "$bin" --inside || failed=1
    exit $failed
fi
ip link set lo up
work=$(mktemp -d)
trap 'umount -R "$work" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
folder=$XDG_DATA_HOME/ostra-server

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
# "${holding[@]}" KIND PORT COMMAND...: runs the command while another program holds the port.
holding=(python3 -c '
import socket, subprocess, sys
held = socket.socket(socket.AF_INET, socket.SOCK_STREAM if sys.argv[1] == "tcp" else socket.SOCK_DGRAM)
held.bind(("127.0.0.1", int(sys.argv[2])))
if sys.argv[1] == "tcp":
    held.listen()
sys.exit(subprocess.run(sys.argv[3:]).returncode)')

server=$bin/ostra_server
for everywhere in 0.0.0.0 :: 0:0::0; do
    expect 2 "--host $everywhere is no address at which players can reach this machine" "$server" --host "$everywhere"
done
grep -qF "the address at which the players reach this machine" "$work/err" ||
    { echo "The usage does not say what the address is." >&2 && failed=1; }
expect 2 "--host 999.1.1.1 is not an address; give one of this machine's own" "$server" --host 999.1.1.1
expect 2 "--host ::1 is an IPv6 address, and the rooms take IPv4 addresses alone" "$server" --host ::1
expect 1 "Can't listen on 127.0.0.1:4532 (TCP): the port is in use by another program" "${holding[@]}" tcp 4532 "$server"
expect 1 "Can't listen on 127.0.0.1:4530 (UDP): the port is in use by another program" "${holding[@]}" udp 4530 "$server"
expect 1 "Can't listen on 192.0.2.1:4530 (UDP): that is not an address of this machine" "$server" --host 192.0.2.1

rm -rf "$folder" && mkdir -p "$folder/accounts.db"
expect 1 "the account database $folder/accounts.db is a folder" "$server"

rm -rf "$folder" && mkdir -p "$folder" && mount --bind "$folder" "$folder" && mount -o remount,bind,ro "$folder" "$folder"
expect 1 "the server's folder $folder cannot be written (Read-only file system)" "$server"
umount "$folder"

# A database that the server made and served from, which can then be read but not written.
rm -rf "$folder"
"$server" 2>"$work/first" &
first=$!
deadline=$((SECONDS + 60))
until grep -qs "Serving on" "$work/first"; do
    kill -0 $first 2>/dev/null && ((SECONDS < deadline)) || { echo "The server did not start:" >&2 && cat "$work/first" >&2 && exit 1; }
    sleep 0.1
done
# A second server on the same folder would write the same accounts: it names the one that holds them, and ends.
expect 1 "the folder $folder is in use by ostra_server (process $first)" "$server"
# Every line of the log says when; the first names both ports, and the last why the server stopped.
kill $first && wait $first || { echo "The server ended with $? after SIGTERM." >&2 && failed=1; }
stamp='^\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\] '
if grep -qvE "$stamp" "$work/first" ||
    ! head -1 "$work/first" | grep -qE "${stamp}Serving on http://127\.0\.0\.1:4532 \(TCP\) and the rooms on 127\.0\.0\.1:4530 \(UDP\)" ||
    ! grep -qE "${stamp}Stopping on SIGTERM" "$work/first" || ! tail -1 "$work/first" | grep -qE "${stamp}Stopped\.$"; then
    echo "The server's log does not say when, where and why it stopped:" >&2 && sed 's/^/  /' "$work/first" >&2
    failed=1
fi

# At the shell's usual soft limit, the server takes the hard one, and says how many players it holds.
prlimit --nofile=1024:4096 "$server" 2>"$work/limited" &
limited=$!
deadline=$((SECONDS + 60))
until grep -qs "Room for" "$work/limited"; do
    kill -0 $limited 2>/dev/null && ((SECONDS < deadline)) || { echo "The server did not start:" >&2 && cat "$work/limited" >&2 && exit 1; }
    sleep 0.1
done
kill $limited && wait $limited
grep -qF "Room for 2016 players at once, and 4032 connections in all, with 4096 files open at most" "$work/limited" ||
    { echo "The server did not take the hard limit of open files:" >&2 && cat "$work/limited" >&2 && failed=1; }
mount --bind -o ro "$folder/accounts.db" "$folder/accounts.db"
expect 1 "the account database $folder/accounts.db cannot be written (Read-only file system)" "$server"
umount "$folder/accounts.db"
exit $failed
