// QVTUNE /R: the resident QUORVEL's added modes as lists to keep, each with its size,
// depth, line and frame (or field) rate and scan, the QUORVEL -# line that makes its
// timing and the modeline that makes it for QVTUNE and X configurations. It waits for
// no key: the list is for a file or a pager.
#pragma once

// Returns QVTUNE's exit code.
int list_resident_modes();
