#!/usr/bin/env bash
# The README's run command: installs what is missing, builds the desktop
# program in release mode, makes the sample month and opens it. Without a
# display the program runs under Xvfb, and a screenshot of its window is
# written and its path printed.
set -eu
cd "$(dirname "$0")/.."
tools/install_deps.sh build-essential cmake ninja-build git qt6-base-dev libcli11-dev \
    nlohmann-json3-dev fonts-dejavu-core fonts-liberation xdg-utils xvfb xauth imagemagick

build=${TALLOW_RUN_DIR:-build/run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALLOW_GUI=ON -DTALLOW_TESTS=OFF -DTALLOW_BENCH=OFF
cmake --build "$build" --target tallowbright tallowbright-cli

# The sample month: the generator's files, then the new-file wizard's steps,
# Build Blocks and Save As, with settings of their own.
sample=$build/sample
rm -rf "$sample"
mkdir -p "$sample/files"
cli=$build/src/cli/tallowbright-cli
TALLOW_CONFIG_DIR=$sample/config "$cli" sample "$sample/files" --month 2027-04 >/dev/null
month=$(realpath "$sample")/APR2027.jx2
files=$sample/files
TALLOW_CONFIG_DIR=$sample/config "$cli" --yes new "$month" --month 2027-04 \
    --base YYZ --eqp DH8 --status CA \
    --toolbox "$files/toolbox2704.box" --roster "$files/2704perp.ext" \
    --absences "$files/2704absp.ext" --activity "$files/2704actp.ext" \
    --prior-pairings "$files/2704prgp.ext" --pairings "$files/pairings2704.PRG" \
    --lis "$files/LISAPR27.LIS" >/dev/null

program=$build/src/gui/tallowbright
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$month"
fi

shot=$(realpath "$build")/tallowbright-screenshot.png
rm -f "$shot"
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    "$1" "$2" &
    program=$!
    sleep "${TALLOW_SHOT_DELAY:-5}"
    import -window root "$3"
    kill "$program"
' sh "$program" "$month" "$shot"
test -s "$shot"
echo "$shot"
