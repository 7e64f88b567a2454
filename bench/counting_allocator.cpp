// SPDX-License-Identifier: GPL-3.0-or-later
// Counting allocator: every malloc of the process passes through here, and
// the ones called straight from this executable (the program's own code) are
// counted apart. Forwarding to glibc's entry points keeps one heap.
#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "bench/allocation_count.h"

extern "C" {
// The process's allocation functions are replaced by ones that count a call and hand it on to
// glibc. They use the __libc_ names because a call to malloc from here would come straight back.
// Each entry point passes its own return address to countAllocation, which compares it with the
// bounds of the executable's code. The two running totals are atomic, since any thread may
// allocate.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
// Symbols set by the linker at the start of the executable's image and the end of its code. Only
// their addresses carry meaning.
extern char __executable_start[];
extern char etext[];
}

namespace {

// Constant-initialised, so both counters are ready for allocations made before other static
// objects are constructed.
std::atomic<unsigned long> allCount{0};
std::atomic<unsigned long> ownCount{0};

void countAllocation(const void* caller) {
    // Relaxed order is enough: no other data depends on the counts.
    allCount.fetch_add(1, std::memory_order_relaxed);
    const char* address = static_cast<const char*>(caller);
    if (address >= __executable_start && address < etext) {
        ownCount.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
    // Has to be taken in the entry point itself; one level deeper it would name this wrapper and
    // not the code that asked for memory.
    countAllocation(__builtin_return_address(0));
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    countAllocation(__builtin_return_address(0));
    return __libc_calloc(count, size);
}
// Counts as one allocation even when the block is resized in place.
extern "C" void* realloc(void* block, std::size_t size) {
    countAllocation(__builtin_return_address(0));
    return __libc_realloc(block, size);
}
extern "C" void free(void* block) { __libc_free(block); }

void* operator new(std::size_t size) {
    countAllocation(__builtin_return_address(0));
    // operator new must return a usable pointer for 0 bytes too, while malloc may return null for
    // them, hence at least 1. Going to __libc_malloc directly also keeps one new from being
    // counted twice.
    void* block = __libc_malloc(size != 0 ? size : 1);
    if (block == nullptr) {
        // Ends the process where the standard operator would throw std::bad_alloc, so callers
        // never see a null pointer.
        std::abort();
    }
    return block;
}
void* operator new[](std::size_t size) {
    countAllocation(__builtin_return_address(0));
    void* block = __libc_malloc(size != 0 ? size : 1);
    if (block == nullptr) {
        std::abort();
    }
    return block;
}
// The operators' blocks come from the same heap as malloc's, so all forms of delete release them
// alike, and the sized ones can ignore the size.
void operator delete(void* block) noexcept { __libc_free(block); }
void operator delete[](void* block) noexcept { __libc_free(block); }
void operator delete(void* block, std::size_t) noexcept { __libc_free(block); }
void operator delete[](void* block, std::size_t) noexcept { __libc_free(block); }

unsigned long allAllocations() { return allCount.load(); }
unsigned long ownAllocations() { return ownCount.load(); }
