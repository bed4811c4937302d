#!/usr/bin/env bash
# Both programs answer -h, --help and --version on the standard output and end, and refuse what they do not know with
# their usage on the standard error and the status 2; the game without its fonts says which to install and ends with
# the status 1; ./dev answers its help the same way. None of these cases opens a window or a port. A plain CMake
# configure builds the optimised game.
set -uo pipefail
bin=$1
failed=0
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
mkdir -m 700 "$output"/{home,runtime,data}
export HOME=$output/home XDG_RUNTIME_DIR=$output/runtime XDG_DATA_HOME=$output/data

# expect STATUS STREAM TEXT PROGRAM ARGUMENT...: the status, and the one stream (out or err) that holds the text while
# the other stays empty.
expect() {
    local status=$1 stream=$2 text=$3 program=$4 got quiet
    [[ $program == */* ]] || program=$bin/$program
    timeout 20 "$program" "${@:5}" >"$output/out" 2>"$output/err"
    got=$?
    quiet=$([[ $stream == out ]] && echo err || echo out)
    if ((got != status)) || ! grep -qF -- "$text" "$output/$stream" || [[ -s $output/$quiet ]]; then
        echo "$program ${*:5}: status $got, expected $status with '$text' on std$stream alone" >&2
        sed 's/^/  out: /' "$output/out" >&2
        sed 's/^/  err: /' "$output/err" >&2
        failed=1
    fi
}

for program in ostra ostra_server; do
    expect 0 out "usage: $program" $program --help
    expect 0 out "usage: $program" $program -h
    expect 0 out "$program 1." $program --version
    expect 2 err "usage: $program" $program --fullscreen
    expect 2 err "unknown option 'extra'" $program extra
    expect 2 err "unknown option '-x'" $program -x
done
expect 2 err "--host needs a value" ostra_server --host
expect 2 err "--host needs a value" ostra_server --host=
expect 2 err "unknown option '--port'" ostra_server --host 127.0.0.1 --port 1
expect 0 out "usage: ostra_server" ostra_server --host 127.0.0.1 --help

# An empty font configuration: the machine has no fonts at all.
echo '<fontconfig></fontconfig>' >"$output/fonts.conf"
# Without a display, as its box is the business of game_start_test.sh.
FONTCONFIG_FILE=$output/fonts.conf DISPLAY= WAYLAND_DISPLAY= expect 1 err "There is no font Play Regular on this machine: install fonts-play." \
    ostra

for help in help -h --help; do
    expect 0 out "OSTRA_JOBS" ../dev $help
done
expect 2 err "dev: unknown command 'frob'" ../dev frob
expect 2 err "usage: ./dev" ../dev
# A plain CMake configure, without a preset or a build type, builds the optimised game and says so.
cmake -S .. -B "$output/plain" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 >"$output/configure" 2>&1
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$output/plain/CMakeCache.txt" ||
    ! grep -q 'building the optimised one (Release)' "$output/configure"; then
    echo "A plain configure does not build the optimised game:" >&2
    grep -e 'CMAKE_BUILD_TYPE:' "$output/plain/CMakeCache.txt" "$output/configure" >&2
    failed=1
fi
exit $failed
