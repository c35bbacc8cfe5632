#pragma once

// How the program's memory goes back to the system.
namespace Memory {

// Keeps the memory the program frees for its own next use, instead of handing it back to the
// system at once. A search or a list writes tens of thousands of lines into fresh memory, and the
// first touch of each 4 KiB page the system hands over costs it a fault: on the build machine, a
// virtual one, about 9 microseconds a page, more than the lines written into it. With the memory
// kept, a search run again writes into pages the program already holds; the program keeps at most
// the largest it has needed. Only the GNU C library is told; elsewhere its allocator decides.
void keepFreedMemory();

} // namespace Memory
