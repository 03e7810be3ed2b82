// QVTUNE /R: the resident QUORVEL's added modes as lists to keep, each with its size,
// depth, line and frame (or field) rate and scan, and the QUORVEL -# line that makes its
// timing. It waits for no key: the list is for a file or a pager.
#pragma once

// Returns QVTUNE's exit code.
int list_resident_modes();
