// Closed numbering, of points and of elements alike: from 1, and the first follows the last.
#pragma once

#include <cstdint>

#include "kernel/elements/element.hpp"
#include "platform/error.hpp"

namespace qor::contour_table {

/// The numbers from `first` to `last`: forwards, unless a sense is given with it.
struct Span {
  int32_t first = 0;
  int32_t last = 0;

  friend bool operator==(Span, Span) = default;
};

/// A point number outside the string, or a span whose ends are the same.
inline constexpr Error bad_span{233};

class Cycle {
 public:
  explicit Cycle(int size = 0) : size_{size} {}

  int size() const { return size_; }
  bool has(int number) const { return number >= 1 && number <= size_; }
  bool has(Span span) const { return has(span.first) && has(span.last); }
  /// Whether the span has two different ends in the cycle.
  bool is_proper(Span span) const { return has(span) && span.first != span.last; }

  int next(int number) const { return number == size_ ? 1 : number + 1; }
  int previous(int number) const { return number == 1 ? size_ : number - 1; }
  int next(int number, Sense sense) const { return sense == Sense::forwards ? next(number) : previous(number); }
  /// The number so many steps on, or back for a negative count.
  int advance(int number, int64_t count) const {
    const int64_t offset = (number - 1 + count) % size_;
    return static_cast<int>(offset < 0 ? offset + size_ : offset) + 1;
  }

  /// None from a number to itself.
  int steps(Span span) const { return span.last - span.first + (span.last < span.first ? size_ : 0); }
  /// A full turn from a number to itself.
  int steps_round(Span span) const { return span.first == span.last ? size_ : steps(span); }
  int count_inside(Span span) const { return std::max(steps(span) - 1, 0); }

  /// The first number after `from` in `sense` that `wanted` picks; `limit` when the walk gets there first.
  template <class Predicate>
  int find_after(int from, int limit, Predicate wanted, Sense sense = Sense::forwards) const {
    int number = next(from, sense);
    while (number != limit && !wanted(number)) number = next(number, sense);
    return number;
  }

  /// The lowest number from `from` on that `wanted` picks, or 0.
  template <class Predicate>
  int find_first(Predicate wanted, int from = 1) const {
    for (int number = from; number <= size_; ++number) {
      if (wanted(number)) return number;
    }
    return 0;
  }

 protected:
  int size_;
};

}  // namespace qor::contour_table
