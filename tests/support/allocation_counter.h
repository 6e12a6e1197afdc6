// Counts heap allocations (malloc, calloc, realloc, the aligned forms and so every
// operator new) made while counting is on. Linked only into the programs that measure
// allocations: it replaces the C library's allocation functions for the whole program,
// which AddressSanitizer does as well, so it is left out of sanitizer builds.
#pragma once

#include <cstdint>

namespace allocation_counter {

void Start();
// The allocations since Start.
std::uint64_t Stop();

}  // namespace allocation_counter
