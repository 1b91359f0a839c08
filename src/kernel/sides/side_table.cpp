/*
 * Moves, deletes and narrows runs of elements held in parallel arrays, where a column beside the
 * reals may be missing. Narrowing only shifts the pointers, and overwriting and erasing use such
 * windows to reach the elements they copy.
 */
#include "kernel/sides/side_table.hpp"

#include <cmath>
#include <cstring>
#include <span>

namespace qor::inline kernel {
namespace {

template <class T>
void skip(T*& column, std::ptrdiff_t count) {
  // A null column stays null, so a window lacks the same columns as its side.
  if (column) column += count;
}

/// An absent source column reads as 0, and an absent target takes nothing.
void move_column(const int32_t* source, int count, int32_t* target) {
  if (source && target) {
    std::memmove(target, source, count * sizeof(int32_t));
  } else if (target) {
    std::fill_n(target, count, 0);
  }
}

}  // namespace

bool SideView::lies_in(const double* rows, int count) const {
  // The subtraction is unsigned, so a side that begins before `rows` gives a huge offset and fails
  // the same comparison as one beyond the last row.
  const auto offset = reinterpret_cast<uintptr_t>(tmat_) - reinterpret_cast<uintptr_t>(rows);
  return !empty() && offset < sizeof(double) * Element::row_size * count;
}

void SideView::narrow_to(int first, int last) {
  size_ = std::max(last - first + 1, 0);
  skip(tmat_, std::ptrdiff_t{Element::row_size} * (first - 1));
  skip(icer_, first - 1);
  skip(ityp_, first - 1);
  skip(fourth_, first - 1);
  skip(arc_flags_, first - 1);
}

void SideTable::overwrite(int first, SideView source) {
  const int count = source.size();
  if (count == 0) return;
  const SideTable place = window(first, first + count - 1);
  std::memmove(place.tmat_, source.tmat_, sizeof(double) * Element::row_size * count);
  move_column(source.icer_, count, place.icer_);
  move_column(source.ityp_, count, place.ityp_);
  move_column(source.fourth_, count, place.fourth_);
  // Such a source has no code column, so its flags supply the codes that were just filled with 0.
  if (source.arc_flags_)
    for (int i = 1; i <= count; ++i) set_code(first + i - 1, source.code(i));
}

void SideTable::erase(int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, size_);
  if (last < first) return;
  // Deleting 2 to 3 of 5 moves 4 and 5 down and leaves a size of 3. Without a tail the window is
  // empty and nothing moves.
  overwrite(first, window(last + 1, size_));
  size_ -= last - first + 1;
}

bool is_finite_side(SideView side) {
  const std::span<const double> reals{side.tmat(),
                                      std::size_t{Element::row_size} * static_cast<std::size_t>(side.size())};
  return std::ranges::all_of(reals, [](double value) { return std::isfinite(value); });
}

}  // namespace qor::inline kernel
