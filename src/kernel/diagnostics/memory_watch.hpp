#pragma once

#include <array>

namespace qor::inline kernel {

/// Watches one word of a caller's memory, and prints whether it has been overwritten.
class MemoryWatch {
 public:
  void watch(const void* address);
  void report() const;

 private:
  using Word = std::array<char, 8>;

  Word present_word() const;

  const void* address_ = nullptr;
  Word guard_{};
};

MemoryWatch& memory_watch();

}  // namespace qor::inline kernel
