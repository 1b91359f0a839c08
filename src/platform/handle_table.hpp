#pragma once

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

namespace qor::inline platform {

/// Objects that callers hold by number. Numbers count upwards, so a stale handle names nothing (until two thousand
/// million more have been issued), and the table holds the live objects only.
template <class Object>
class HandleTable {
 public:
  /// 0 stands for no object, and 1 is used as a mark in places that otherwise hold a handle.
  static constexpr int32_t first_handle = 2;

  int32_t add(Object&& object) {
    do {
      last_ = last_ == std::numeric_limits<int32_t>::max() ? first_handle : last_ + 1;
    } while (objects_.contains(last_));
    objects_.emplace(last_, std::move(object));
    return last_;
  }

  /// Null for a dead or invented handle.
  Object* find(int64_t handle) {
    const auto found = std::in_range<int32_t>(handle) ? objects_.find(static_cast<int32_t>(handle)) : objects_.end();
    return found == objects_.end() ? nullptr : &found->second;
  }

  bool remove(int64_t handle) { return std::in_range<int32_t>(handle) && objects_.erase(static_cast<int32_t>(handle)); }

  int size() const { return static_cast<int>(objects_.size()); }

 private:
  std::unordered_map<int32_t, Object> objects_;
  int32_t last_ = first_handle - 1;
};

}  // namespace qor::inline platform
