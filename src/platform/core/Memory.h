#pragma once

#include <QtGlobal>

// How the program asks the system for memory and gives it back. The two settings are tuned to the
// large lists of a search (tens of MiB of lines, written once, replaced at the next search) on the
// build machine, a virtual one where the first touch of each fresh 4 KiB page costs a fault of
// about 9 microseconds, more than the lines written into it:
// - freed memory is kept for the program's next use instead of going back to the system at once
//   (the GNU C library's M_MMAP_THRESHOLD at 32 MiB, M_TRIM_THRESHOLD at 256 MiB): a search run
//   again writes into pages the program already holds, and the program keeps at most the largest
//   it has needed;
// - a block of lines of 4 MiB or more asks for 2 MiB pages (madvise MADV_HUGEPAGE), where the
//   system allows it: the first touch of 64 MiB took 157 ms in small pages, 3.5 ms in large ones.
// "bench_memory" times the searches with and without them. Elsewhere than Linux with the GNU C
// library, the system's allocator decides.
namespace Memory {

// Turns both settings on, for the whole process: the program does it first thing in main().
void tune();
// Asks for the block to be kept in large pages, if the settings are on and the block is large
// enough. Only advice: where it is refused, the pages are small and the block the same.
void preferLargePages(char* block, qsizetype size);

} // namespace Memory
