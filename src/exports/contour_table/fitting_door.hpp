// Unpacking the arguments that the routines of the fitting share.
#pragma once

#include <cstring>
#include <type_traits>

#include "contour_table/fitting/deviation_tally.hpp"
#include "contour_table/fitting/fit_errors.hpp"
#include "contour_table/fitting/point_string.hpp"
#include "contour_table/fitting/transition.hpp"
#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"

namespace qor::door {

inline contour_table::FitToleranceBlock tolerance_block(const double* block) { return {block[0], block[1], block[2]}; }

inline contour_table::FitTarget fit_target(const int32_t* m, const double* xy, const double* deviation,
                                           const double* tolerances) {
  return {{*m, xy}, *deviation, tolerance_block(tolerances)};
}

inline contour_table::Span span_of(const int32_t* pair) { return {pair[0], pair[1]}; }

inline void store(contour_table::Span span, int32_t* pair) {
  pair[0] = span.first;
  pair[1] = span.last;
}

inline void store(contour_table::DeviationStatistics statistics, double* pair) {
  pair[0] = statistics.mean;
  pair[1] = statistics.spread;
}

inline void store_elements(const std::array<Element, 2>& elements, int32_t* count, double* tmat, int32_t* icer) {
  SideTable pair{2, tmat, icer};
  pair.set(1, elements[0]);
  pair.set(2, elements[1]);
  *count = pair.size();
}

inline void store_transition(const contour_table::Transition& found, int32_t* count, double* tmat, int32_t* icer,
                             int32_t* point_numbers, int32_t* ok) {
  store_elements(found.elements, count, tmat, icer);
  std::ranges::copy(found.point_numbers, point_numbers);
  *ok = 1;
}

/// Fails with 224 in the name of the routine.
inline contour_table::Statistics statistics_mode(const int32_t* mode, std::string_view routine) {
  using contour_table::Statistics;
  const Statistics wanted{*mode};
  if (wanted != Statistics::gathered && wanted != Statistics::skipped)
    fail(contour_table::fit_error::bad_mode, routine);
  return wanted;
}

/// Fails with 227 in the name of the routine.
inline Sense step_sense(const int32_t* step, std::string_view routine) {
  if (*step != 1 && *step != -1) fail(contour_table::fit_error::bad_step, routine);
  return Sense{*step};
}

/// One of a caller's parallel arrays, and the member of the core's rows that it stands for.
template <class Row, class Member, class Value>
struct Column {
  static constexpr std::size_t value_size = sizeof(Value);
  static_assert(std::is_trivially_copyable_v<Member> && sizeof(Member) % value_size == 0);
  static constexpr int width = sizeof(Member) / value_size;

  Member Row::*member;
  Value* values;

  template <class Rows>
  void read_into(Rows& rows) const {
    for (int i = 1; i <= rows.size(); ++i) std::memcpy(static_cast<void*>(&(rows[i].*member)), at(i), sizeof(Member));
  }
  /// Nothing is written to an array that is only an input.
  template <class Rows>
  void write_from(const Rows& rows) const {
    if constexpr (!std::is_const_v<Value>) {
      for (int i = 1; i <= rows.size(); ++i) std::memcpy(at(i), &(rows[i].*member), sizeof(Member));
    }
  }

 private:
  Value* at(int i) const { return values + std::ptrdiff_t{width} * (i - 1); }
};

template <class Row, class Member, class Value>
Column<Row, Member, Value> column(Member Row::*member, Value* values) {
  return {member, values};
}

/// Fills `rows` from the columns, runs `work` on them and writes the columns back, on failure too, want of memory
/// included. Gives the word that `work` failed with.
template <class Rows, class Work, class... Columns>
Error with_columns(Rows rows, Work work, const Columns&... columns) {
  (columns.read_into(rows), ...);
  const ScopeExit write_back{[&] { (columns.write_from(rows), ...); }};
  return attempt([&] { work(rows); });
}

/// Forgets whatever blocks the caller's variables name.
inline void start_blocks(int count, int64_t* idx, int32_t* handles) {
  std::fill_n(idx, count, 1);
  std::fill_n(handles, count, 0);
}

inline void release_blocks(int count, int32_t* handles) {
  for (int k = 0; k < count; ++k) release_block(std::exchange(handles[k], 0));
}

/// A caller's work arrays for parallel columns, one after another. They grow to `rows` unless that is 0.
class BlockSequence {
 public:
  BlockSequence(int64_t* idx, int32_t* handles, int rows) : idx_{idx}, handles_{handles}, rows_{rows} {}

  template <class Value>
  Value* next(Value* origin, int width) {
    WorkArray<Value> block = borrow(origin, idx_++, handles_++);
    if (rows_ > 0) block.reserve(int64_t{width} * rows_);
    return block.data();
  }
  template <class Value, class Rows, class Row, class Member>
  void fill(Value* origin, const Rows& rows, Member Row::*member) {
    column(member, next(origin, Column<Row, Member, Value>::width)).write_from(rows);
  }

 private:
  int64_t* idx_;
  int32_t* handles_;
  int rows_;
};

/// A caller's fitted side, begun afresh.
inline contour_table::FittedSideTable new_fitted_side(int32_t* n, double* tmat, int32_t* icer, int32_t* types,
                                                      int32_t* numbers, int64_t* idx, int32_t* handles,
                                                      int32_t* capacity) {
  constexpr int side_blocks = 4;  // TMAT, ICER, types and numbers
  start_blocks(side_blocks, idx, handles);
  *tmat = *icer = *types = *numbers = *n = *capacity = 0;
  return borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
}

/// The points, with no marks yet.
inline contour_table::PointString point_string(const int32_t* m, const double* xy) {
  const contour_table::PointCycle points{*m, xy};
  contour_table::PointString string;
  for (int number = 1; number <= points.size(); ++number) string.push_back(points[number], {});
  return string;
}

inline void store(contour_table::PointCycle points, double* xy) {
  for (int number = 1; number <= points.size(); ++number, xy += 2) store(points[number], xy);
}

}  // namespace qor::door
