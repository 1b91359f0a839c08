#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace qor::inline platform {

/// The names of the routines that have announced themselves and not yet left. It never allocates.
class CallerNames {
 public:
  /// Names are blank-padded or cut to this width.
  static constexpr int width = 8;
  static constexpr std::string_view unknown = "INCONNUE";

  void push(std::string_view name) noexcept {
    if (depth_ < capacity) {
      names_[depth_].fill(' ');
      std::copy_n(name.begin(), std::min<std::size_t>(name.size(), width), names_[depth_].begin());
    }
    ++depth_;
  }
  void pop() noexcept { depth_ = std::max<int64_t>(depth_ - 1, 0); }

  std::string_view innermost() const noexcept { return name_at(depth_ - 1); }
  std::string_view caller_of_innermost() const noexcept { return name_at(depth_ - 2); }

 private:
  static constexpr int capacity = 256;

  std::string_view name_at(int64_t place) const noexcept {
    return place >= 0 && place < capacity ? std::string_view{names_[place].data(), width} : unknown;
  }

  std::array<std::array<char, width>, capacity> names_{};
  int64_t depth_ = 0;
};

}  // namespace qor::inline platform
