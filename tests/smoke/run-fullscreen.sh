#!/usr/bin/env bash
# F11 on a bare X server: the real program in a window on a virtual display, the key pressed
# through the X server as a keyboard would, and the window's geometry compared with the stage
# the game drew (the size of its screenshot). Without a window manager nothing carries out a
# fullscreen request, so the game covers the display by hand; with one that announces
# fullscreen but never resizes the window, the stage keeps the window's real size. Either way
# the stage is the window's size, or the HUD is cut off at the window's edge.
# Usage: run-fullscreen.sh <hundred-deep binary> <output folder>
# Exits 77 (skipped) when the X tools it needs are missing.
set -uo pipefail

binary=$1
outdir=$2
for tool in Xvfb xdotool xwininfo xprop python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (tools/install-deps.sh installs it)"; exit 77; }
done
[ -x "$binary" ] || { echo "FAILED: no program at $binary" >&2; exit 1; }
mkdir -p "$outdir" || exit 1

here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

DISPLAY_SIZE=1280x900
WINDOW_SIZE=1100x800

# "X Y WIDTH HEIGHT" of a window, as the X server has it.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# Waits up to three seconds for a window to take the given geometry; prints what it has.
await_geometry() {
    local window=$1 want=$2 have
    for _ in $(seq 60); do
        have=$(geometry "$window")
        [ "$have" = "$want" ] && break
        sleep 0.05
    done
    echo "$have"
}

png_size() {
    python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"
}

# One case on a display of its own: run_case NAME "OPTIONS" WM STEP...
# WM is "none" or "refusing" (announces fullscreen, never resizes anything). Each STEP is
# "F11=X Y W H": press F11 and wait for the window to take that geometry.
run_case() {
    local name=$1 options=$2 wm=$3
    shift 3
    local log="$outdir/$name.log" shot="$outdir/$name.png" data
    data=$(mktemp -d "${TMPDIR:-/tmp}/hundred-deep-fullscreen-XXXXXX") || return 1
    rm -f "$shot"
    exec {fd}<> <(:)
    # -noreset: the root window's properties must outlive the tool that sets them.
    Xvfb -displayfd "$fd" -screen 0 "${DISPLAY_SIZE}x24" -nolisten tcp -noreset >"$outdir/$name.xvfb.log" 2>&1 &
    local server=$!
    local number
    read -r -t 10 number <&"$fd"
    exec {fd}>&-
    if [ -z "$number" ]; then
        kill "$server" 2>/dev/null
        echo "$name: the virtual display did not start"
        return 1
    fi
    export DISPLAY=":$number"
    local verdict=""
    if [ "$wm" = refusing ]; then
        root=$(xwininfo -root | awk '/Window id/{print $4}')
        xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WM_STATE_FULLSCREEN
        xprop -root -f _NET_SUPPORTING_WM_CHECK 32c -set _NET_SUPPORTING_WM_CHECK "$((root))"
    fi
    # The run ends by its frame count, not by a signal once the window was looked at: a
    # signal could end it before it handled the key, and the refused case would pass unseen.
    # 120 frames are at least four seconds once frames begin, time enough for the steps.
    # shellcheck disable=SC2086
    "$binary" --data-dir "$data" --new-quest --window "$WINDOW_SIZE" --frames 120 $options --screenshot "$shot" \
        >"$log" 2>&1 &
    local game=$!
    local window
    window=$(timeout 20 xdotool search --sync --name "Hundred Deep" | head -1)
    [ -n "$window" ] || verdict="the window never appeared"
    local last=""
    for step in "$@"; do
        [ -n "$verdict" ] && break
        local want=${step#*=}
        if [ "${step%%=*}" = F11 ]; then
            xdotool windowfocus --sync "$window" key F11
        fi
        last=$(await_geometry "$window" "$want")
        [ "$last" = "$want" ] || verdict="after $step the window is at $last"
    done
    # A window that should keep its place must keep it for a while, not just at first look.
    if [ -z "$verdict" ]; then
        sleep 0.5
        last=$(geometry "$window")
        [ "$last" = "${step#*=}" ] || verdict="after $step the window moved on to $last"
    fi
    wait "$game"
    local status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$data"
    if [ -z "$verdict" ]; then
        if [ $status -ne 0 ]; then
            verdict="the program ended with exit code $status: $(tail -5 "$log")"
        elif [ ! -s "$shot" ]; then
            verdict="no screenshot"
        else
            local stage window_size
            stage=$(png_size "$shot")
            window_size=$(echo "$last" | awk '{print $3 "x" $4}')
            [ "$stage" = "$window_size" ] || verdict="the stage is $stage in a $window_size window"
        fi
    fi
    if [ -n "$verdict" ]; then
        echo "$name FAILED: $verdict"
        return 1
    fi
    echo "$name passed"
}

full="0 0 1280 900"
windowed="90 50 1100 800"
run_case no-wm-f11 "" none "start=$windowed" "F11=$full" &
a=$!
run_case no-wm-f11-twice "" none "start=$windowed" "F11=$full" "F11=$windowed" &
b=$!
run_case no-wm-started-fullscreen "--fullscreen" none "start=$full" "F11=$windowed" &
c=$!
run_case refusing-wm-f11 "" refusing "start=$windowed" "F11=$windowed" &
d=$!
failed=0
for job in $a $b $c $d; do wait "$job" || failed=1; done
exit $failed
