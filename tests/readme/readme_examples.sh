#!/usr/bin/env bash
# The README's examples run as printed, on the simulated PC (the same code as the DOS
# programs): every simulator session followed by "prints" or "which ends with" gives
# that output, with "..." standing for lines left out; every C:\> transcript of
# QUORVEL and QVTUNE gives the lines shown under each command, and a block introduced
# by "(`QVTUNE /L`):" that command's output; every block of QUORVEL
# command lines (AUTOEXEC.BAT lines, the option and user timing examples) is taken
# without a refusal; every other block of simulator commands runs without an error.
# Arguments: the README and the simulator.
set -euo pipefail
readme=$1 sim=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "README example: $*" >&2; failures=$((failures + 1)); }

# The fenced blocks, numbered, and the words between each and the one before it.
awk -v dir="$work" '
    /^ *```/ {
        if (inside) { close(block); inside = 0; between = ""; next }
        n++; inside = 1; block = dir "/block" n; printf "" > block
        print between > (dir "/before" n); close(dir "/before" n); next
    }
    inside { sub(/^   /, ""); print >> block; next }
    { between = between $0 "\n" }
' "$readme"

# expect_lines ACTUAL EXPECTED: the expected lines in order, "..." for any lines.
expect_lines() {
    awk -v expected="$2" '
        BEGIN { while ((getline line < expected) > 0) want[++n] = line }
        { got[++m] = $0 }
        END {
            i = 1; skip = 0
            for (j = 1; j <= m && i <= n; j++) {
                if (want[i] == "...") { skip = 1; i++; if (i > n) exit 0 }
                if (got[j] == want[i]) { i++; skip = 0; continue }
                if (!skip) { printf "line %d: expected \"%s\", got \"%s\"\n", j, want[i], got[j]; exit 1 }
            }
            if (i <= n && want[i] != "...") { printf "missing \"%s\"\n", want[i]; exit 1 }
        }' "$1"
}

# The simulator in a folder of its own, with docs/ for the pictures sessions write.
run_sim() { (mkdir -p "$work/run/docs" && cd "$work/run" && "$sim" "$@"); }

# The words of a command line without the comment after two blanks.
words_of() { sed -E 's/ {2,}.*$//; s/^(LH )?C:\\QUORVEL\\QUORVEL\.COM/QUORVEL/' <<< "$1"; }

checked=0
for block in "$work"/block*; do
    n=${block##*block}
    first=$(head -n 1 "$block")
    before=$(cat "$work/before$n")
    if [[ $first == 'C:\>'* ]]; then
        # A transcript: each command's output as it shows it.
        session=() expected=()
        while IFS= read -r line; do
            if [[ $line == 'C:\>'* ]]; then
                command=$(words_of "${line#C:\\>}")
                case $command in
                QUORVEL*) session+=("run${command#QUORVEL}") ;;
                QVTUNE*) session+=("qvtune${command#QVTUNE}") ;;
                *) fail "block $n: no simulator command for \"$command\""; continue 2 ;;
                esac
                expected+=("")
            else
                expected[${#expected[@]}-1]+="$line"$'\n'
            fi
        done < "$block"
        printf '%s\n' "${session[@]}" | run_sim > "$work/out" || true
        # Each command's lines end with its result line.
        awk -v dir="$work" '{ print > (dir "/part" k + 0) } /^(run|qvtune) exit=/ { close(dir "/part" k + 0); k++ }' "$work/out"
        for i in "${!expected[@]}"; do
            printf '%s' "${expected[$i]}" > "$work/want"
            sed '$d' "$work/part$i" > "$work/got"
            [ -s "$work/want" ] || continue
            why=$(expect_lines "$work/got" "$work/want") || fail "block $n (${session[$i]}): $why"
        done
        checked=$((checked + 1))
    elif [[ $before =~ \(\`(QVTUNE|QUORVEL)([^\`]*)\`\):$'\n'*$ ]]; then
        # "(`QVTUNE /L`):" before a block: that command's output.
        case ${BASH_REMATCH[1]} in QUORVEL) command="run${BASH_REMATCH[2]}" ;; *) command="qvtune${BASH_REMATCH[2]}" ;; esac
        echo "$command" | run_sim | sed '$d' > "$work/got"
        why=$(expect_lines "$work/got" "$block") || fail "block $n ($command): $why"
        checked=$((checked + 1))
    elif [[ $before =~ (^|$'\n')(prints|which\ ends\ with)[^$'\n']*$'\n'*$ ]]; then
        # The output of the block before this one.
        run_sim < "$work/block$((n - 1))" > "$work/out" 2> "$work/err" || fail "block $((n - 1)): $(cat "$work/err")"
        if [[ $before == *'ends with'* ]]; then
            tail -n "$(wc -l < "$block")" "$work/out" > "$work/got"
        else
            cp "$work/out" "$work/got"
        fi
        why=$(expect_lines "$work/got" "$block") || fail "block $n, the output of block $((n - 1)): $why"
        checked=$((checked + 1))
    elif grep -qvE '^(QUORVEL|C:\\QUORVEL\\QUORVEL\.COM|LH C:\\QUORVEL\\QUORVEL\.COM)( |$)' "$block"; then
        # Simulator commands that no "prints" follows: they run without an error.
        if ! grep -qvE '^(run|vbe-info|vbe-mode|vbe-set|set-mode|tick|int10|monitor|qvtune|timing|modeline|regs|pll|picture|pattern|out|in)( |$)' "$block"; then
            run_sim < "$block" > /dev/null 2> "$work/err" || fail "block $n: $(cat "$work/err")"
            checked=$((checked + 1))
        fi
    else
        # QUORVEL command lines: each is taken on a fresh simulated PC.
        while IFS= read -r line; do
            command=$(words_of "$line")
            output=$(echo "run${command#QUORVEL}" | run_sim)
            if grep -qE '^(Invalid|Unknown|Warning)' <<< "$output"; then
                fail "block $n: \"$command\" is refused: $(grep -E '^(Invalid|Unknown|Warning)' <<< "$output")"
            fi
        done < "$block"
        checked=$((checked + 1))
    fi
done
[ "$checked" -gt 0 ] || fail "no examples found"
[ "$failures" -eq 0 ] && echo "the README's examples run as printed"
exit $(( failures > 0 ))
