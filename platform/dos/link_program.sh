#!/usr/bin/env bash
# Links a DOS program into a .COM, with its ELF image and link map beside it.
# usage: link_program.sh FILE.COM LINKER_SCRIPT ROOTS OBJECTS... -- ARCHIVES...
#   FILE.COM: the flat image, a .COM or another (a boot sector, a loader).
#   ROOTS: the resident part's entry symbols, comma separated, or - for a program
#   that does not stay resident.
# For a resident program a first link from the roots alone finds every input section
# the resident copy can reach (resident_sections.awk); the real link puts those first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
com=$1 script=$2 roots=$3
shift 3
objects=()
while [ "$1" != "--" ]; do objects+=("$1"); shift; done
shift
stem=${com%.*}
lists=$stem.resident
mkdir -p "$lists"
: > "$lists/resident_loaded.ld"
: > "$lists/resident_bss.ld"
# No overlap check: the step that moves the installer runs at addresses that the
# resident part's uninitialised data takes later (quorvel.ld asserts the layout).
link=(ld -m elf_i386 -nostdlib --gc-sections --orphan-handling=error -z noexecstack
      --no-warn-rwx-segments --no-check-sections)
if [ "$roots" != - ]; then
    IFS=, read -ra entries <<< "$roots"
    from=(-e "${entries[0]}")
    for symbol in "${entries[@]:1}"; do from+=(-u "$symbol"); done
    "${link[@]}" "${from[@]}" -T "$here/resident_reach.ld" -Map="$lists/reach.map" \
        -o "$lists/reach.elf" "${objects[@]}" --start-group "$@" --end-group
    awk -v loaded="$lists/resident_loaded.ld" -v bss="$lists/resident_bss.ld" \
        -f "$here/resident_sections.awk" "$lists/reach.map"
fi
"${link[@]}" -u _start -L "$lists" -T "$script" -Map="$stem.map" -o "$stem.elf" \
    "${objects[@]}" --start-group "$@" --end-group
if [ "$roots" != - ]; then
    # Everything the entries reach must have landed in the resident part: the code and
    # data symbols of the first link, where their names are unique in the program. The
    # addresses are compared as nm's fixed-width hex text: awk would read 00003e98 as
    # the number 3e98.
    misplaced=$(awk '
        FNR == NR { if ($2 ~ /^[TtDdBbRr]$/) reached[$3] = 1; next }
        $2 ~ /^[TtDdBbRr]$/ { count[$3]++; at[$3] = $1 "" }
        $3 == "__resident_end" { end = $1 "" }
        END { for (name in reached) if (count[name] == 1 && at[name] >= end) print name }
    ' <(nm "$lists/reach.elf") <(nm "$stem.elf"))
    if [ -n "$misplaced" ]; then
        echo "$com: reached from the entries but outside the resident part: $misplaced" >&2
        exit 1
    fi
fi
objcopy -O binary "$stem.elf" "$com"
