// Stacks of fixed-size records, which the library and its callers pass to each other by handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/error.hpp"

namespace qor::inline platform {

namespace stack_error {
inline constexpr Error dead_handle = Error::service_failed;
inline constexpr Error no_such_record{196};
inline constexpr Error bad_record_size{195};
}  // namespace stack_error

/// A handle on a stack of raw records, numbered from 1 as pushed. Like a pointer it owns nothing, and a const handle
/// still changes its stack. Every operation fails with a `stack_error` and then touches nothing.
class RawStack {
 public:
  RawStack() = default;
  explicit RawStack(int32_t handle) : handle_{handle} {}

  static RawStack create(int record_bytes);
  /// Deletes the stack and forgets it. Accepts handle 0; false for a dead or invented handle.
  bool destroy() noexcept;

  int32_t handle() const { return handle_; }
  /// Whether the handle is not 0.
  explicit operator bool() const { return handle_ != 0; }
  bool is_alive() const noexcept;

  int record_bytes() const;
  int record_count() const;
  void clear() const;

  /// These move `bytes` bytes, which must be a whole number of records: an item of several records goes in one call.
  void push_bytes(const void* item, std::size_t bytes) const;
  void read_bytes(int64_t first_record, void* item, std::size_t bytes) const;
  void write_bytes(int64_t first_record, const void* item, std::size_t bytes) const;
  void erase_bytes(int64_t first_record, std::size_t bytes) const;

 private:
  int32_t handle_ = 0;
};

/// A stack seen as items of one type, numbered from 1. An item may be a struct that fills several records: with
/// `RecordBytes` 8, a struct of 32 bytes is an item of four records, and `size` counts items.
template <class Item, int RecordBytes = sizeof(Item)>
class RecordStack : public RawStack {
  static_assert(std::is_trivially_copyable_v<Item> && sizeof(Item) % RecordBytes == 0);

 public:
  RecordStack() = default;
  explicit RecordStack(int32_t handle) : RawStack{handle} {}

  /// A new stack that nothing deletes; see `Owned`.
  static RecordStack create() { return RecordStack{RawStack::create(RecordBytes).handle()}; }

  int size() const { return record_count() / records_per_item; }
  bool empty() const { return size() == 0; }

  Item operator[](int number) const {
    Item item;
    read_bytes(first_record(number), &item, sizeof item);
    return item;
  }
  Item back() const { return (*this)[size()]; }

  /// A copy of all items, to loop over.
  std::vector<Item> items() const {
    std::vector<Item> all(size());
    if (!all.empty()) read_bytes(1, all.data(), all.size() * sizeof(Item));
    return all;
  }

  void push(const Item& item) const { push_bytes(&item, sizeof item); }
  void push_all(const std::vector<Item>& all) const { push_bytes(all.data(), all.size() * sizeof(Item)); }
  void replace(int number, const Item& item) const { write_bytes(first_record(number), &item, sizeof item); }
  void erase(int number) const { erase_bytes(first_record(number), sizeof(Item)); }

  Item pop() const {
    const Item item = back();
    erase(size());
    return item;
  }

 private:
  static constexpr int records_per_item = sizeof(Item) / RecordBytes;
  static int64_t first_record(int number) { return (int64_t{number} - 1) * records_per_item + 1; }
};

/// A list of contour numbers, the form in which contours pass between routines.
using NumberStack = RecordStack<int32_t>;

/// A stack that is deleted with this object, unless `release` has passed it on. `Owned<NumberStack> list;` makes one.
template <class Stack>
class Owned : public Stack {
 public:
  Owned() : Stack{Stack::create()} {}
  explicit Owned(const Stack& adopted) : Stack{adopted} {}
  Owned(Owned&& other) noexcept : Stack{other.release()} {}
  Owned& operator=(Owned&& other) noexcept {
    std::swap<Stack>(*this, other);
    return *this;
  }
  ~Owned() { this->destroy(); }

  [[nodiscard]] Stack release() noexcept { return std::exchange<Stack>(*this, Stack{}); }
};

/// How many stacks exist.
int live_stacks();

}  // namespace qor::inline platform
