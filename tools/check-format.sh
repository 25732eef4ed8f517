#!/usr/bin/env bash
# Holds the C++ sources to the house layout (.clang-format) with the clang-format Debian ships
# (version 14): another version lays some lines out differently, so it is not asked.
#   tools/check-format.sh [ROOT]          names every file whose layout differs; exit 1 if any
#   tools/check-format.sh --fix [ROOT]    lays those files out
# Exit 77 (a skip to ctest) when no clang-format 14 is installed.
set -euo pipefail
fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -qE 'version 14\.'; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "check-format: clang-format 14 is not installed (make test installs it); the layout was not checked"
  exit 77
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.inl' '*.hpp')
else
  mapfile -t files < <(find app assets bench main platform render tests tools -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.inl' -o -name '*.hpp' \) | sort)
fi

off=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! "$formatter" --dry-run --Werror "$f" >/dev/null 2>&1; then off+=("$f"); fi
done
if [ ${#off[@]} -eq 0 ]; then
  echo "check-format: ${#files[@]} files keep the house layout"
  exit 0
fi
if [ $fix = 1 ]; then
  "$formatter" -i "${off[@]}"
  echo "check-format: laid out ${#off[@]} files"
  exit 0
fi
echo "check-format: ${#off[@]} files differ from the house layout (tools/check-format.sh --fix lays them out):"
printf '  %s\n' "${off[@]}"
exit 1
