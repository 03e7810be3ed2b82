/*
 * Defines the one shared area that QVTUNE's steps reuse in turn.
 */
#include "qvtune/scratch.h"

QvtuneScratch scratch;
