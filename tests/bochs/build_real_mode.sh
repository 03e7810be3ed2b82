#!/usr/bin/env bash
# Builds one flat real-mode binary (the loader's boot sector or kernel, or a .COM
# client) from C++ and GNU as sources with the DOS build's compiler and flags.
# usage: build_real_mode.sh OUTPUT LINKER_SCRIPT WORK_DIR INCLUDE_DIRS SOURCES...
#   LINKER_SCRIPT is preprocessed like the sources; INCLUDE_DIRS is colon separated.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/dos_flags.sh"
output=$1 script=$2 work=$3 includes=$4
shift 4
mkdir -p "$work"
include_flags=()
IFS=: read -ra dirs <<< "$includes"
for d in "${dirs[@]}"; do include_flags+=(-I"$d"); done
objects=()
for src in "$@"; do
  obj="$work/$(basename "$src").o"
  case "$src" in
    *.S)   "$DOS_CXX" -m16 -march=i386 "${include_flags[@]}" -c "$src" -o "$obj" ;;
    *.cpp) "$DOS_CXX" "${DOS_CXXFLAGS[@]}" "${include_flags[@]}" -c "$src" -o "$obj" ;;
    *)     echo "unknown source kind: $src"; exit 1 ;;
  esac
  objects+=("$obj")
done
"$DOS_CXX" -E -P -x assembler-with-cpp "${include_flags[@]}" "$script" -o "$work/link.ld"
ld -m elf_i386 --no-warn-rwx-segments -T "$work/link.ld" -o "$work/linked.elf" "${objects[@]}"
objcopy -O binary "$work/linked.elf" "$output"
