// The help that -h and -? print.
#pragma once

extern const char UsageText[];
