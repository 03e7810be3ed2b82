#!/usr/bin/env bash
# Compiles every source of the given system folders with the DOS build's flags and
# fails when one does not compile or needs a symbol that no real-mode program has:
# anything from libgcc or libc other than the block copy and fill that the DOS target
# supplies itself.
set -euo pipefail
export LC_ALL=C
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
# Demangled function names without their parameter lists.
names() { sed -E 's/^[[:space:]]*[A-Za-z] //; s/\(.*$//'; }
defined=$(nm -C --defined-only "${objects[@]}" | grep -E '^[0-9a-f]+ ' | cut -d' ' -f3- | names | sort -u)
undefined=$(nm -C --undefined-only "${objects[@]}" | grep -E '^ +U ' | names | sort -u)
# What the target supplies: the platform (the running copy's state included, whose
# data the DOS build reaches by its symbol), block copy and fill.
target=$( (grep -ohE '\b[a-z_0-9]+\(' "$here/hw/platform.h" | tr -d '(' ;
           sed -nE 's/^extern "C" [A-Za-z_]+ ([a-z_0-9]+);.*/\1/p' "$here/hw/platform.h" ;
           printf '%s\n' memcpy memset memmove memcmp) | sort -u)
missing=$(comm -23 <(printf '%s\n' "$undefined") <(printf '%s\n' "$defined") \
          | comm -23 - <(printf '%s\n' "$target") || true)
if [ -n "$missing" ]; then
  echo "symbols that a real-mode program cannot have:"; echo "$missing"; exit 1
fi
echo "compiled ${#objects[@]} system sources with the DOS flags"
