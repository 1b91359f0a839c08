#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/work_memory.hpp"

namespace qor::inline platform {

/// Element k of a work array is origin element index + k - 1; that of a temporary array is origin element index + k.
enum class Indexing { work_array = 0, temporary = 1 };

/// The variables in which a caller holds a block. Handles are 32 bits wide in some routines and 64 in others.
class BlockLoan {
 public:
  template <class Handle>
  BlockLoan(Origin origin, int64_t* index, Handle* handle, Indexing indexing)
      : origin_{origin}, index_{index}, shift_{static_cast<int>(indexing)} {
    if constexpr (std::is_same_v<Handle, int32_t>) {
      narrow_handle_ = handle;
    } else {
      wide_handle_ = handle;
    }
  }

  void* data() const { return origin_.element(*index_ + shift_); }

  void* grow(int64_t count) {
    const HeldBlock block = grow_block(handle(), count, origin_);
    set_handle(block.handle);
    *index_ = origin_.index_of(block.data) - shift_;
    return block.data;
  }

  void release() noexcept {
    release_block(handle());
    set_handle(0);
  }

 private:
  int64_t handle() const { return narrow_handle_ ? *narrow_handle_ : *wide_handle_; }
  void set_handle(int32_t handle) {
    if (narrow_handle_) {
      *narrow_handle_ = handle;
    } else {
      *wide_handle_ = handle;
    }
  }

  Origin origin_;
  int64_t* index_;
  int32_t* narrow_handle_ = nullptr;
  int64_t* wide_handle_ = nullptr;
  int shift_;
};

/// One block of work memory: its own, released with it, or a caller's, whose index and handle it keeps up to date.
/// It does not know its length, since a caller's block comes without one.
template <class T>
class WorkArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  WorkArray() = default;
  WorkArray(WorkArray&& other) noexcept
      : own_{std::exchange(other.own_, {})}, loan_{other.loan_}, data_{std::exchange(other.data_, nullptr)} {
    other.loan_.reset();
  }
  WorkArray& operator=(WorkArray&& other) noexcept {
    swap(other);
    return *this;
  }
  ~WorkArray() = default;

  /// A caller's block; handle 0 means that the first `reserve` takes it.
  template <class Handle>
  static WorkArray borrow(T* origin, int64_t* index, Handle* handle, Indexing indexing = Indexing::work_array) {
    WorkArray array;
    array.loan_.emplace(Origin{origin, sizeof(T)}, index, handle, indexing);
    array.data_ = static_cast<T*>(array.loan_->data());
    return array;
  }

  /// Makes room for `count` elements, keeping the contents; new ones are 0. The block may move. Fails with 36.
  void reserve(int64_t count) {
    data_ = static_cast<T*>(loan_ ? loan_->grow(count) : own_.grow(count, Origin{nullptr, sizeof(T)}));
  }

  /// Grows the block to hold `values` and copies them to its start.
  void assign(std::span<const T> values) {
    reserve(std::ssize(values));
    std::copy(values.begin(), values.end(), data_);
  }

  /// Releases the block now; a caller's handle becomes 0.
  void release() noexcept {
    if (loan_) loan_->release();
    own_ = {};
    data_ = nullptr;
  }

  bool is_borrowed() const { return loan_.has_value(); }
  T* data() const { return data_; }

 private:
  void swap(WorkArray& other) noexcept {
    std::swap(own_, other.own_);
    std::swap(loan_, other.loan_);
    std::swap(data_, other.data_);
  }

  Block own_;
  std::optional<BlockLoan> loan_;
  T* data_ = nullptr;
};

}  // namespace qor::inline platform
