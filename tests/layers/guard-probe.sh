#!/usr/bin/env bash
# The layer guard's proof: builds a copy of tests/layers/probe with the game's own
# cmake/Layers.cmake and expects every probe spelling to be refused by the build itself, with
# the guard's message, and every clean probe to compile.
#
# guard-probe.sh SOURCE_ROOT WORK_DIR CMAKE CXX_COMPILER
set -u
root=$1 work=$2 cmake=${3:-cmake} compiler=${4:-c++}

rm -rf "$work"
mkdir -p "$work"
cp -r "$root/tests/layers/probe" "$work/src"
if ! "$cmake" -G Ninja -S "$work/src" -B "$work/build" -DHD_CMAKE_DIR="$root/cmake" \
    -DCMAKE_CXX_COMPILER="$compiler" >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    exit 1
fi
# -k 0: every probe is compiled, whatever the others do.
"$cmake" --build "$work/build" -j 4 -- -k 0 >"$work/build.log" 2>&1
log=$work/build.log

# probe source | a piece of the rule the guard must name | who must be named as including it
# clang-format off
refused=(
  "assets/ProbeRelativeUp.cpp   | climbs with '..'                 | assets/ProbeRelativeUp.cpp"
  "assets/ProbeSdl.cpp          | SDL2 is not for the assets layer | assets/ProbeSdl.cpp"
  "assets/ProbeSqlite.cpp       | SQLite is not for the assets     | assets/ProbeSqlite.cpp"
  "assets/ProbeJson.cpp         | JSON is not for the assets       | assets/ProbeJson.cpp"
  "assets/ProbeInline.cpp       | climbs with '..'                 | assets/ProbeInline.inl"
  "assets/ProbeMacro.cpp        | SDL2 is not for the assets layer | assets/ProbeMacro.cpp"
  "assets/ProbeCommentSplit.cpp | SDL2 is not for the assets layer | assets/ProbeCommentSplit.cpp"
  "assets/ProbeAbsoluteSource.cpp | outside every include root     | assets/ProbeAbsoluteSource.cpp"
  "assets/ProbeAbsoluteRoot.cpp | a header of the app layer        | assets/ProbeAbsoluteRoot.cpp"
  "assets/ProbeSideways.cpp     | a header of the app layer        | assets/ProbeSideways.cpp"
  "main/core/ProbeUp.cpp        | dungeon stands above core        | main/core/ProbeUp.cpp"
  "main/core/ProbeUpHeader.cpp  | title stands above core          | main/core/Reach.h"
  "main/dungeon/ProbeUpMacro.cpp | title stands above dungeon      | main/dungeon/ProbeUpMacro.cpp"
  "main/dungeon/ProbeUpAbsolute.cpp | title stands above dungeon   | main/dungeon/ProbeUpAbsolute.cpp"
)
clean=(assets/ProbeClean.cpp render/ProbeClean.cpp platform/ProbeClean.cpp main/dungeon/ProbeDown.cpp
  main/dungeon/ProbeExcepted.cpp)
# clang-format on

trim() { local s=$1; s=${s#"${s%%[! ]*}"}; printf '%s' "${s%"${s##*[! ]}"}"; }
object() { find "$work/build" -path "*/$1.o" -print -quit; }

faults=0
for record in "${refused[@]}"; do
    IFS='|' read -r source rule includer <<<"$record"
    source=$(trim "$source") rule=$(trim "$rule") includer=$(trim "$includer")
    message=$(grep -F -A2 "layer guard: $source (layer " "$log")
    if [[ -z $message ]]; then
        echo "FAIL $source: the build did not refuse it"
        faults=$((faults + 1))
    elif [[ $message != *"$rule"* || $message != *"included by $includer"* ]]; then
        printf 'FAIL %s: expected the rule "%s" and "included by %s", got:\n%s\n' "$source" "$rule" "$includer" "$message"
        faults=$((faults + 1))
    elif [[ -n $(object "$source") ]]; then
        echo "FAIL $source: refused, but its object was left behind"
        faults=$((faults + 1))
    else
        echo "ok   $source refused: $rule"
    fi
done
for source in "${clean[@]}"; do
    if [[ -z $(object "$source") ]] || grep -qF "layer guard: $source" "$log"; then
        echo "FAIL $source: a clean source did not build"
        faults=$((faults + 1))
    else
        echo "ok   $source built"
    fi
done

if [[ $faults -ne 0 ]]; then
    echo "--- build log ($log)"
    cat "$log"
    exit 1
fi
