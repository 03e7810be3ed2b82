# Reads Bochs's debugger output with tracing switched on around each measured window
# (bench/resident_figures.sh) and prints, per window, the instructions executed and an
# estimate of the time they take on a 386DX-33 with a 387, zero wait states.
#
# The clock counts are the manuals' real-mode figures (Intel 386 DX Programmer's
# Reference, 80387 data sheet); where a range is given the middle is taken, and a
# taken jump, call or return includes the refill of the prefetch queue (+2). Cache,
# wait states and prefetch stalls are ignored, so the estimate is a lower bound of
# the order of magnitude, not a cycle-exact figure.
#
# Output, one line per window: the window's number, its instructions, how many of
# them are x87 instructions, how many ran in the resident copy's code segment, and
# the estimated microseconds of all of them and of the resident copy's. The resident
# segment is the one that the last window's first interrupt entered (its timer tick).

# Whether the first operand (the destination) is in memory.
function to_memory(args,    first) {
    first = args
    sub(/, .*/, "", first)
    return first ~ /ptr|\[/
}

function cycles(op, args, taken,    mem) {
    mem = args ~ /ptr|\[/
    if (op == "mov") return !mem || to_memory(args) ? 2 : (args ~ /^[c-gs]s,/ ? 5 : 4)
    if (op ~ /^(movzx|movsx)$/) return mem ? 6 : 3
    if (op == "push") return mem ? 5 : 2
    if (op == "pop") return mem ? 5 : (args ~ /^[c-gs]s$/ ? 7 : 4)
    if (op ~ /^pushf/) return 4
    if (op ~ /^popf/) return 5
    if (op ~ /^pusha/) return 18
    if (op ~ /^popa/) return 24
    if (op == "lea") return 2
    if (op == "xchg") return mem ? 5 : 3
    if (op ~ /^(add|sub|and|or|xor|adc|sbb)$/) return mem ? (to_memory(args) ? 7 : 6) : 2
    if (op == "cmp" || op == "test") return mem ? 5 : 2
    if (op ~ /^(inc|dec|neg|not)$/) return mem ? 6 : 2
    if (op ~ /^(shl|shr|sar|sal|rol|ror|rcl|rcr|shld|shrd)$/) return mem ? 7 : 3
    if (op == "mul" || op == "imul") return mem ? 25 : 22
    if (op == "div") return args ~ /^eax/ ? 38 : (args ~ /^ax/ ? 22 : 14)
    if (op == "idiv") return args ~ /^eax/ ? 43 : (args ~ /^ax/ ? 27 : 19)
    if (op ~ /^(cbw|cwde)$/) return 3
    if (op ~ /^(cwd|cdq)$/) return 2
    if (op ~ /^set/) return mem ? 5 : 4
    if (op ~ /^(bt|bts|btr|btc)$/) return mem ? 6 : 3
    if (op ~ /^(bsf|bsr)$/) return 20
    if (op ~ /^j/ && op != "jmp" && op != "jmpf") return taken ? 9 : 3
    if (op == "jmp") return 9
    if (op == "jmpf") return 14
    if (op == "loop") return taken ? 13 : 4
    if (op == "call") return 9
    if (op == "callf") return 19
    if (op == "ret") return 12
    if (op == "retf") return 20
    if (op == "int") return 37
    if (op ~ /^iret/) return 22
    if (op == "in") return args ~ /dx$/ ? 13 : 12
    if (op == "out") return args ~ /^dx/ ? 11 : 10
    if (op ~ /^(cli|sti|nop|sahf)$/) return 3
    if (op ~ /^(cld|std|clc|stc|cmc|lahf)$/) return 2
    if (op == "leave") return 4
    if (op == "enter") return 10
    if (op ~ /^(lss|lds|les|lfs|lgs)$/) return 7
    if (op ~ /^(movs)/) return 7
    if (op ~ /^(stos)/) return 4
    if (op ~ /^(lods)/) return 5
    if (op ~ /^(cmps)/) return 10
    if (op ~ /^(scas)/) return 7
    if (op == "rep" || op == "repe" || op == "repne") return args ~ /^movs/ ? 4 : 5
    # 387
    if (op == "fld") return args ~ /tbyte/ ? 44 : args ~ /qword/ ? 25 : args ~ /dword/ ? 20 : 14
    if (op == "fst") return args ~ /qword/ ? 45 : args ~ /dword/ ? 44 : 11
    if (op == "fstp") return args ~ /tbyte/ ? 53 : args ~ /qword/ ? 45 : args ~ /dword/ ? 44 : 12
    if (op == "fild") return args ~ /qword/ ? 61 : args ~ /dword/ ? 48 : 63
    if (op ~ /^fistp?$/) return 88
    if (op ~ /^(fadd|faddp|fsub|fsubp|fsubr|fsubrp)$/) return args ~ /qword/ ? 33 : args ~ /dword/ ? 28 : 29
    if (op ~ /^(fmul|fmulp)$/) return args ~ /qword/ ? 48 : args ~ /dword/ ? 31 : 46
    if (op ~ /^(fdiv|fdivp|fdivr|fdivrp)$/) return args ~ /qword/ ? 94 : 89
    if (op ~ /^(fcom|fucom)$/) return args ~ /qword/ ? 31 : args ~ /dword/ ? 26 : 24
    if (op ~ /^(fcomp|fucomp|fcompp|fucompp)$/) return args ~ /qword/ ? 31 : 26
    if (op == "ftst") return 28
    if (op == "fxam") return 34
    if (op == "fxch") return 18
    if (op == "fchs") return 25
    if (op == "fabs") return 22
    if (op == "fldz") return 20
    if (op == "fld1") return 24
    if (op == "fnstsw") return args ~ /ax/ ? 13 : 15
    if (op == "fnstcw") return 15
    if (op == "fldcw") return 19
    if (op == "fnsave") return 376
    if (op == "frstor") return 308
    if (op == "fninit") return 33
    if (op == "fwait") return 6
    if (op == "frndint") return 73
    if (op == "fsqrt") return 125
    unknown[op] = 1
    return 4
}

# One traced instruction, held until the next one tells whether a jump was taken.
function account(    taken, c) {
    if (held_op == "") return
    taken = held_target != "" && next_phys == held_target
    c = cycles(held_op, held_args, taken)
    count[window]++
    clocks[window] += c
    seg[window, count[window]] = held_seg
    cost[window, count[window]] = c
    if (held_op ~ /^f/) x87[window]++
    held_op = ""
}

/^Tracing enabled/ { window++; tracing = 1; next }
# The instruction held then is the closing breakpoint, which is not counted.
/^Tracing disabled/ { held_op = ""; tracing = 0; next }
tracing && /^CPU 0: Interrupt/ { if (!(window in first_entered)) entered = 1; next }
tracing && /^\(0\)\.\[/ {
    match($0, /\[0x[0-9a-f]+\]/)
    next_phys = "0x" substr($0, RSTART + 3, RLENGTH - 4)
    sub(/^0x0*/, "0x", next_phys)
    account()
    line = $0
    sub(/^[^]]*\] \[[^]]*\] /, "", line)
    held_seg = substr(line, 1, 4)
    if (entered) { first_entered[window] = held_seg; entered_seg = held_seg; entered = 0 }
    sub(/^[^)]*\): /, "", line)
    sub(/ *;.*$/, "", line)
    held_op = line
    sub(/ .*/, "", held_op)
    held_args = line
    sub(/^[^ ]+ */, "", held_args)
    held_target = ""
    if (match(held_args, /\(0x[0-9a-f]+\)/)) {
        held_target = substr(held_args, RSTART + 1, RLENGTH - 2)
        sub(/^0x0*/, "0x", held_target)
    }
}

END {
    for (w = 1; w <= window; w++) {
        own = 0
        own_clocks = 0
        for (i = 1; i <= count[w]; i++)
            if (seg[w, i] == entered_seg) { own++; own_clocks += cost[w, i] }
        printf "%d %d %d %d %.1f %.1f\n", w, count[w], x87[w], own, clocks[w] / 33, own_clocks / 33
    }
    for (op in unknown) printf "note: no clock count for %s, 4 taken\n", op > "/dev/stderr"
}
