#!/usr/bin/env bash
# Compiles every source of the given system folders with the DOS build's flags and
# fails when one does not compile or needs a symbol that no real-mode program has:
# anything from libgcc or libc other than the block copy and fill that the DOS target
# supplies itself.
set -euo pipefail
out=$1; shift
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/dos_flags.sh"
mkdir -p "$out"
objects=()
for dir in "$@"; do
  for src in "$here/$dir"/*.cpp; do
    [ -e "$src" ] || continue
    obj="$out/$dir-$(basename "${src%.cpp}").o"
    "$DOS_CXX" "${DOS_CXXFLAGS[@]}" -I"$here" -c "$src" -o "$obj"
    objects+=("$obj")
  done
done
[ ${#objects[@]} -gt 0 ] || { echo "no system sources found"; exit 1; }
defined=$(nm --defined-only "${objects[@]}" | awk 'NF==3 {print $3}' | sort -u)
platform=$(grep -oE '^[a-z_0-9 :&*<>]+ \**([a-z_0-9]+)\(' "$here/hw/platform.h" \
           | sed -E 's/.*[ *&]([a-z_0-9]+)\($/\1/' | sort -u)
allowed=$(printf '%s\n' $platform memcpy memset memmove memcmp | sort -u)
missing=$(nm --undefined-only "${objects[@]}" | awk 'NF==2 {print $2}' | sort -u \
          | comm -23 - <(printf '%s\n' "$defined") | comm -23 - <(printf '%s\n' "$allowed") || true)
if [ -n "$missing" ]; then
  echo "symbols that a real-mode program cannot have:"; echo "$missing"; exit 1
fi
echo "compiled ${#objects[@]} system sources with the DOS flags"
