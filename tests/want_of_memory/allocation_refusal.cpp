/*
 * Counts down allocations in one shared counter and makes a single one of them fail. The operators
 * new pass through allocate, which asks refuses before it turns to the C heap; the throwing forms
 * go by way of allocate_or_throw, which turns null into an exception. The operators delete hand
 * the memory back to std::free and never touch the counter. The counter has no lock, so the
 * numbering assumes that one thread allocates at a time.
 */
#include "want_of_memory/allocation_refusal.hpp"

#include <cstdlib>
#include <new>

namespace qor::test {
namespace {

// Set before any dynamic initialisation, so allocations made by static constructors already find 0
// here and pass. With 3, two allocations pass, the third brings the counter to 0 and is refused,
// and later ones pass again.
int64_t allocations_to_refusal = 0;

/// Whether this allocation is the one to refuse.
bool refuses() { return allocations_to_refusal > 0 && --allocations_to_refusal == 0; }

void* allocate(std::size_t size) {
  if (refuses()) return nullptr;
  // malloc(0) may give null, which would pass for a failure, so an empty request takes one byte.
  return std::malloc(size == 0 ? 1 : size);
}

void* allocate(std::size_t size, std::align_val_t alignment) {
  if (refuses()) return nullptr;
  const auto step = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc may demand: 20 bytes
  // at 16 become 32, and 0 bytes become 16 instead of none.
  return std::aligned_alloc(step, (size + step - 1) / step * step + (size == 0 ? step : 0));
}

// The pack is empty or holds one alignment, and so picks the overload of allocate.
template <class... Alignment>
void* allocate_or_throw(std::size_t size, Alignment... alignment) {
  void* memory = allocate(size, alignment...);
  if (!memory) throw std::bad_alloc{};
  return memory;
}

}  // namespace

void refuse_allocation(int64_t k) { allocations_to_refusal = k; }

bool refusal_pending() { return allocations_to_refusal > 0; }

}  // namespace qor::test

// NOLINTBEGIN(misc-new-delete-overloads)
void* operator new(std::size_t size) { return qor::test::allocate_or_throw(size); }
void* operator new[](std::size_t size) { return qor::test::allocate_or_throw(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return qor::test::allocate_or_throw(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return qor::test::allocate_or_throw(size, alignment);
}
// These forms are noexcept, so they return the null of allocate as it is; an exception here would
// end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return qor::test::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return qor::test::allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return qor::test::allocate(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return qor::test::allocate(size, alignment);
}

// std::free takes blocks of both malloc and aligned_alloc, and null, so size and alignment can be
// ignored.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
// NOLINTEND(misc-new-delete-overloads)
