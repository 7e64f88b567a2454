#include "bench/allocation_count.h"

unsigned long allAllocations() { return 0; }
unsigned long ownAllocations() { return 0; }
