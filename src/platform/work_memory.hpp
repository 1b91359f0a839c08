// Blocks of work memory. A caller holds one as a handle, and reaches it as an index into an origin array of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qor::inline platform {

/// The most bytes that one block holds. A larger request is a mistake, and a system that overcommits would grant it
/// only to end the process later.
inline constexpr std::size_t largest_block = std::size_t{1} << 32;

/// A caller's origin array and the size of its elements. All arithmetic between indexes and addresses is done here, on
/// integers, because a block lies far outside the array that it is counted from.
struct Origin {
  const void* address = nullptr;
  std::size_t stride = 1;

  /// The address of origin element `index`, counted from 1.
  void* element(int64_t index) const;
  int64_t index_of(const void* element) const;
  /// How many bytes lie between `place` and the next address that an index can reach.
  std::size_t padding_at(const void* place) const;
};

/// Zero-filled bytes that keep their contents as they grow, and never shrink.
class Block {
 public:
  /// Makes room for `count` elements at a place that `origin` can reach. On failure (36) the block stays as it was.
  void* grow(int64_t count, const Origin& origin);

 private:
  std::unique_ptr<std::byte[]> storage_;
  std::byte* data_ = nullptr;
  std::size_t bytes_ = 0;
};

/// A block that has been given to a caller.
struct HeldBlock {
  int32_t handle;
  void* data;
};

/// Grows the block of `handle`, or takes a new one for handle 0. Fails with 36, also for a dead handle.
HeldBlock grow_block(int64_t handle, int64_t count, const Origin& origin);

/// Accepts handle 0; false for a dead or invented handle.
bool release_block(int64_t handle) noexcept;

/// How many blocks callers hold.
int live_blocks();

}  // namespace qor::inline platform
