#!/bin/sh
# Prints the SHA-256 of the screen at five moments of a seeded bot run and two of the title
# screen (one tall enough to show the sky and ground beyond its picture), each drawn in software
# from the first frame on (so pictures kept between frames are exercised), at the default
# window and at an uneven size. A change to the renderer that must not alter a pixel is
# checked by comparing this output before and after it:
#   tools/framecheck/frame-hashes.sh build/release/app/hundred-deep > after.txt
#   diff tools/framecheck/expected.txt after.txt
# expected.txt holds the screens as the game draws them now; a change that draws them on
# purpose otherwise updates it in the same commit.
set -eu
GAME=${1:-build/release/app/hundred-deep}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
shot() {
    name=$1
    shift
    rm -rf "$WORK/data"
    "$GAME" --headless --seed 1 --data-dir "$WORK/data" --screenshot "$WORK/$name.png" "$@" 2>/dev/null >/dev/null
    printf '%s %s\n' "$(sha256sum "$WORK/$name.png" | cut -d' ' -f1)" "$name"
}
shot title-300 --frames 300
shot title-tall-300 --frames 300 --window 700x1000
shot bot-2000 --autoplay --frames 2000
shot bot-6000 --autoplay --frames 6000
shot bot-15000 --autoplay --frames 15000
shot bot-30000-uneven --autoplay --frames 30000 --window 1037x771
shot bot-45000 --autoplay --frames 45000 --resize-at 20000:1250x700
