// Preloaded into a process whose heap is measured: it counts the bytes that the process holds from the C allocator,
// which C++'s operator new also uses, and writes the most it held to the file named by HEAP_PEAK_FILE when it exits.
// The allocations themselves are glibc's.

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> s_held{0};
std::atomic<std::size_t> s_peak{0};

void* Count(void* block) {
    if (!block)
        return block;
    const std::size_t held =
        s_held.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
    std::size_t peak = s_peak.load(std::memory_order_relaxed);
    while (held > peak && !s_peak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
    return block;
}

void Uncount(void* block) {
    if (block)
        s_held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

/// Written at the very end, after every other destructor that may free.
struct Report {
    ~Report() {
        const char* path = std::getenv("HEAP_PEAK_FILE");
        if (std::FILE* file = path ? std::fopen(path, "w") : nullptr) {
            std::fprintf(file, "%zu\n", s_peak.load());
            std::fclose(file);
        }
    }
};
Report s_report __attribute__((init_priority(101)));

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    return Count(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return Count(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
    Uncount(block);
    void* moved = __libc_realloc(block, size);
    // A failed realloc leaves the old block as it was.
    return Count(moved || size == 0 ? moved : block);
}

void free(void* block) {
    Uncount(block);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Count(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Count(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    void* aligned = Count(__libc_memalign(alignment, size));
    if (!aligned)
        return ENOMEM;
    *block = aligned;
    return 0;
}

void* valloc(std::size_t size) {
    return Count(__libc_memalign(4096, size));
}

} // extern "C"
