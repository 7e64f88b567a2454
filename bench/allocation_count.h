// SPDX-License-Identifier: GPL-3.0-or-later
// How many blocks the process has allocated so far, and how many of them the
// executable's own code asked for. The profiling build counts nothing, since
// an allocator of our own would blur callgrind's view of who runs what.
#pragma once

unsigned long allAllocations();
unsigned long ownAllocations();
