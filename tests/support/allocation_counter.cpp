/*
 * Puts a counting step in front of the C library's heap functions. While a shared flag is on, each
 * request for memory from any thread adds one to an atomic total before it is passed on; frees are
 * not counted.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>

extern "C" {
// Calling malloc by its plain name from the replacements below would re-enter them without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// Constant-initialised, so allocations made by static constructors before main already find a
// valid flag.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};

void Count() {
  if (counting.load(std::memory_order_relaxed)) {
    allocations.fetch_add(1, std::memory_order_relaxed);
  }
}

}  // namespace

namespace allocation_counter {

void Start() {
  // Zeroed before the flag goes up, or allocations just counted could be wiped.
  allocations.store(0);
  counting.store(true);
}

std::uint64_t Stop() {
  counting.store(false);
  return allocations.load();
}

}  // namespace allocation_counter

// The C library lets a program replace these; each forwards to the library's own.
extern "C" {

void* malloc(std::size_t size) noexcept {
  Count();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
  // Counts one even if the block stays in place or the request fails.
  Count();
  return __libc_realloc(pointer, size);
}

void free(void* pointer) noexcept {
  __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  Count();
  void* pointer = __libc_memalign(alignment, size);
  // Failure is the return value here, and *result stays untouched.
  if (pointer == nullptr) return ENOMEM;
  *result = pointer;
  return 0;
}

}  // extern "C"
