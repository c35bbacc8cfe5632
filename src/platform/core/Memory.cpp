#include "Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Blocks smaller than this come from the program's heap, not from mappings of their own that go
// back to the system when freed: the largest the GNU C library accepts.
constexpr int kMappedFrom = 32 << 20;
// Free memory at the end of the heap is given back only past this.
constexpr int kKeptUpTo = 256 << 20;
// Blocks from this size on ask for large pages.
constexpr qsizetype kLargePagesFrom = qsizetype(4) << 20;

bool tuned = false;

} // namespace

void Memory::tune()
{
    tuned = true;
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptUpTo);
#endif
}

void Memory::preferLargePages(char* block, qsizetype size)
{
#ifdef Q_OS_LINUX
    if (!tuned || size < kLargePagesFrom)
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = (quintptr(block) + page - 1) & ~(page - 1);
    const quintptr end = quintptr(block + size) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), size_t(end - begin), MADV_HUGEPAGE);
#else
    Q_UNUSED(block);
    Q_UNUSED(size);
#endif
}
