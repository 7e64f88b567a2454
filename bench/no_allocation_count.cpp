// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/allocation_count.h"

// Both totals stay at 0, so the differences a benchmark reports are 0 too.
unsigned long allAllocations() { return 0; }
unsigned long ownAllocations() { return 0; }
