#!/usr/bin/env bash
# Starts the real program in a window on a virtual X display with the dummy audio driver,
# resizes the window half-way, and checks the last frame's screenshot: it must exist, have
# the new window size and show more than one colour.
# Usage: run-smoke.sh <hundred-deep binary> <output folder>
set -uo pipefail

fail() {
    echo "smoke test FAILED: $*" >&2
    exit 1
}

[ $# -eq 2 ] || fail "usage: $0 <binary> <output folder>"
binary=$1
outdir=$2
[ -x "$binary" ] || fail "no program at $binary"
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (Debian packages xvfb and xauth)"
command -v xauth >/dev/null || fail "xauth is missing (Debian package xauth)"
command -v python3 >/dev/null || fail "python3 is missing"

mkdir -p "$outdir" || fail "cannot create $outdir"

# A bad command line stops the program before any window, with one line and exit code 2.
"$binary" --window 0x600 >/dev/null 2>"$outdir/bad-option.log"
status=$?
[ $status -eq 2 ] || fail "a bad --window value ended with exit code $status, expected 2"
grep -q "^hundred-deep: bad value '0x600' for --window" "$outdir/bad-option.log" ||
    fail "a bad --window value printed: $(cat "$outdir/bad-option.log")"
"$binary" --help >/dev/null || fail "--help did not end with exit code 0"

shot="$outdir/smoke.png"
rm -f "$shot"
data=$(mktemp -d "${TMPDIR:-/tmp}/hundred-deep-smoke-XXXXXX") || fail "cannot create a data folder"
trap 'rm -rf "$data"' EXIT

# Xvfb has no GPU: SDL's software renderer is what would draw anyway, and it keeps the
# GL driver (which the leak checker cannot see into once unloaded) out of the run.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A window larger than the display is refused the same way, once the display is known.
SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1400x1000x24" \
    "$binary" --window 1500x900 --frames 3 --data-dir "$outdir/unused" >/dev/null 2>"$outdir/too-large.log"
status=$?
[ $status -eq 2 ] || fail "a window larger than the display ended with exit code $status, expected 2"
grep -q "1500x900 window does not fit the 1400x1000 display" "$outdir/too-large.log" ||
    fail "a window larger than the display printed: $(cat "$outdir/too-large.log")"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 HUNDRED_DEEP_DATA_DIR="$data" \
    xvfb-run -a -s "-screen 0 1400x1000x24" \
    "$binary" --data-dir "$data" --frames 300 --resize-at 150:900x700 --screenshot "$shot" \
    >"$outdir/smoke.log" 2>&1
status=$?
[ $status -eq 0 ] || fail "the program ended with exit code $status; its output:
$(cat "$outdir/smoke.log")"
[ -s "$shot" ] || fail "no screenshot at $shot"

python3 - "$shot" <<'PY' || exit 1
import struct, sys, zlib

path = sys.argv[1]
with open(path, "rb") as f:
    data = f.read()
def fail(message):
    print("smoke test FAILED: " + message, file=sys.stderr)
    sys.exit(1)
if data[:8] != b"\x89PNG\r\n\x1a\n":
    fail(path + " is not a PNG file")

# Walk the chunks: the header gives the size, the data chunks the pixels.
pos, idat, header = 8, b"", None
while pos + 8 <= len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
if header is None:
    fail(path + " has no header")
width, height, depth, colour, _, _, interlace = header
if (width, height) != (900, 700):
    fail("screenshot is %dx%d, expected 900x700 after the resize" % (width, height))
channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
if depth != 8 or channels is None or interlace != 0:
    fail("unexpected PNG format (depth %d, colour type %d, interlace %d)" % (depth, colour, interlace))

# Undo the row filters, then look for a second colour.
raw = zlib.decompress(idat)
stride = width * channels
previous = bytearray(stride)
colours = set()
for y in range(height):
    start = y * (stride + 1)
    kind = raw[start]
    row = bytearray(raw[start + 1:start + 1 + stride])
    for i in range(stride):
        left = row[i - channels] if i >= channels else 0
        up = previous[i]
        corner = previous[i - channels] if i >= channels else 0
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 2:
            row[i] = (row[i] + up) & 255
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
            row[i] = (row[i] + pred) & 255
    if y % 7 == 0:
        for x in range(0, width, 7):
            colours.add(bytes(row[x * channels:(x + 1) * channels]))
    previous = row
if len(colours) < 2:
    fail("screenshot is all one colour")
print("smoke test passed: %dx%d, %d colours sampled" % (width, height, len(colours)))
PY
