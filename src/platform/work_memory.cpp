/*
 * Hands out zero-filled blocks by handle and converts between addresses and indexes counted from a
 * caller's array. Growth places the data a whole number of elements away from that array, which
 * the division in `index_of` relies on. A block that moves keeps its handle.
 */
#include "platform/work_memory.hpp"

#include <algorithm>
#include <utility>

#include "platform/allocation_faults.hpp"
#include "platform/error.hpp"
#include "platform/handle_table.hpp"

namespace qor::inline platform {
namespace {

HandleTable<Block>& held_blocks() {
  static HandleTable<Block> table;
  return table;
}

int64_t bytes_between(const void* from, const void* to) {
  return static_cast<int64_t>(reinterpret_cast<uintptr_t>(to) - reinterpret_cast<uintptr_t>(from));
}

}  // namespace

void* Origin::element(int64_t index) const {
  // Unsigned arithmetic wraps, so with stride 8 index 0 gives the address 8 bytes before the
  // origin.
  const uintptr_t offset = (static_cast<uintptr_t>(index) - 1) * stride;
  return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(address) + offset);  // NOLINT(performance-no-int-to-ptr)
}

int64_t Origin::index_of(const void* element) const {
  return bytes_between(address, element) / static_cast<int64_t>(stride) + 1;
}

std::size_t Origin::padding_at(const void* place) const {
  const auto step = static_cast<int64_t>(stride);
  // A remainder takes the sign of the distance, so the step is added: with stride 8, -1003 gives
  // -3 and then 5.
  return (bytes_between(place, address) % step + step) % step;
}

void* Block::grow(int64_t count, const Origin& origin) {
  if (count > static_cast<int64_t>(largest_block / origin.stride)) fail(Error::work_memory);
  count_allocation();
  const std::size_t needed = std::max<int64_t>(count, 0) * origin.stride;
  if (storage_ && needed <= bytes_ && origin.padding_at(data_) == 0) return data_;

  // A block of 100 bytes asked for 120 grows to 200, asked for 300 to 300. One that only lies at
  // the wrong place keeps its size.
  const std::size_t bytes = needed <= bytes_ ? bytes_ : std::max(needed, std::min(2 * bytes_, largest_block));
  auto storage = std::make_unique<std::byte[]>(bytes + origin.stride - 1);
  std::byte* data = storage.get() + origin.padding_at(storage.get());
  std::copy_n(data_, bytes_, data);
  // The members change only after the allocation has succeeded, so a failure leaves the old block
  // whole.
  storage_ = std::move(storage);
  bytes_ = bytes;
  return data_ = data;
}

HeldBlock grow_block(int64_t handle, int64_t count, const Origin& origin) {
  if (handle == 0) {
    Block block;
    void* data = block.grow(count, origin);
    // Moving the block passes on its heap memory, so `data` stays valid.
    return {held_blocks().add(std::move(block)), data};
  }
  Block* block = held_blocks().find(handle);
  if (!block) fail(Error::work_memory);
  return {static_cast<int32_t>(handle), block->grow(count, origin)};
}

bool release_block(int64_t handle) noexcept { return handle == 0 || held_blocks().remove(handle); }

int live_blocks() { return held_blocks().size(); }

}  // namespace qor::inline platform
