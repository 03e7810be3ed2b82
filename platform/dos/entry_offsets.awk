# Turns the "->NAME value" lines that entry_offsets.cpp leaves in its assembly output
# into the #defines of the generated header that the entries' .S files include, written
# to the file `header` only when there are any.
$1 ~ /^->/ { lines[++found] = "#define " substr($1, 3) " " $2 }
END {
    if (!found) { print "entry_offsets.awk: no offsets found" > "/dev/stderr"; exit 1 }
    print "// Generated from platform/dos/entry_offsets.cpp by entry_offsets.awk: do not edit." > header
    print "#pragma once" > header
    for (i = 1; i <= found; ++i) print lines[i] > header
}
