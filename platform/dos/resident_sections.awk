# Reads the map of the first link (resident_reach.ld) and writes the resident part's
# input sections as linker script lines, each naming its file, so that a section of
# the same name in another file (every file has its own .rodata.str1.1) stays with
# the installer: uninitialised data to the file `bss`, everything else to `loaded`.
#
# In the map an input section is a line " NAME ADDRESS SIZE FILE", or " NAME" alone
# with "ADDRESS SIZE FILE" on the next line when the name is long; symbol lines
# ("ADDRESS NAME") and fill lines are neither.

function emit(name, file,    pattern, member) {
    if (file ~ /\)$/) {
        member = file
        sub(/^.*\(/, "", member)
        sub(/\)$/, "", member)
        archive = file
        sub(/\(.*$/, "", archive)
        sub(/^.*\//, "", archive)
        pattern = "*" archive ":" member
    } else {
        pattern = file
        sub(/^.*\//, "", pattern)
        pattern = "*" pattern
    }
    print "        " pattern "(" name ")" > (name ~ /^\.bss/ || name == "COMMON" ? bss : loaded)
}

/^Linker script and memory map/ { in_map = 1; next }
!in_map { next }
pending != "" {
    if ($0 ~ /^ +0x[0-9a-f]+ +0x[0-9a-f]+ +[^ ]/ && NF == 3) emit(pending, $3)
    pending = ""
    next
}
/^ (\.[^ ]+|COMMON)$/ { pending = $1; next }
/^ (\.[^ ]+|COMMON) +0x[0-9a-f]+ +0x[0-9a-f]+ +[^ ]/ && NF == 4 { emit($1, $4) }
END { printf "" >> loaded; printf "" >> bss }
