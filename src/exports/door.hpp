// What every exported routine is made of: unpack the arguments, call the core inside `report`, pack the result.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kernel/sides/contour_set.hpp"
#include "platform/caller_names.hpp"
#include "platform/error.hpp"

namespace qor::door {

/// Runs `work` and lets nothing escape into C. The error word is what it fails with, or else the `Error` it returns, if
/// it returns one; want of memory, which no routine inside may take for anything else, is 36 here. The result is 1 when
/// that word is not 0.
///
/// A result that `work` hands out goes through a local of its own (`const T finished = f(); out = finished;`): GCC may
/// build the value of `out = f()` in `out` itself, and a failure part-way would leave it half written.
template <class Work>
int32_t report(int32_t* ier, Work&& work) noexcept {
  Error outcome = Error::none;
  try {
    const Error failure = outcome_of([&] {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
      } else {
        outcome = work();
      }
    });
    if (failure != Error::none) outcome = failure;
  } catch (...) {
    outcome = Error::service_failed;
  }
  *ier = word(outcome);
  return outcome != Error::none ? 1 : 0;
}

/// The same for a routine without an error word.
template <class Work>
int32_t guarded(Work&& work) noexcept {
  int32_t ier = 0;
  return report(&ier, work);
}

/// Logicals are tested on their lowest bit, and written as bytes of 0xFF and 0.
constexpr bool is_true(int32_t logical) { return (logical & 1) != 0; }
constexpr uint8_t logical_byte(bool value) { return value ? 0xFF : 0; }

inline Sense sense(const int32_t* forwards) { return is_true(*forwards) ? Sense::forwards : Sense::backwards; }

/// An ArcFlagArray as codes, for the routines that edit a side given with flags.
inline std::vector<int32_t> codes_of(int count, const uint8_t* arc_flags) {
  std::vector<int32_t> codes(std::max(count, 0));
  for (int i = 0; i < count; ++i) codes[i] = is_true(arc_flags[i]) ? ICER_ARC : ICER_SEGMENT;
  return codes;
}

inline std::string_view text(const char* characters, int32_t length) {
  return {characters, static_cast<std::size_t>(std::max(length, 0))};
}

/// A name of eight characters, or those before a NUL.
/// A routine's or a contour's name: the caller's text, cut to eight characters.
inline std::string_view short_name(const char* name, int32_t length) {
  return text(name, std::min(length, CallerNames::width));
}

inline Point point(const double* xy) { return {xy[0], xy[1]}; }
inline Segment segment(const double* row) { return {point(row), point(row + 2)}; }
inline Arc arc(const double* row) { return Element{row, ICER_ARC}.arc(); }
inline Element element(const double* row, const int32_t* code) { return {row, *code}; }
inline Element element(const double* row, const uint8_t* arc_flag) {
  return {row, is_true(*arc_flag) ? ICER_ARC : ICER_SEGMENT};
}

inline void store(Vec2 v, double* xy) {
  xy[0] = v.x;
  xy[1] = v.y;
}
inline void store(const Element& e, double* row) { std::copy(e.row.begin(), e.row.end(), row); }
/// Into a caller's plain arrays; gives the count.
inline int32_t store(SideView side, double* tmat, int32_t* icer) {
  SideTable{side.size(), tmat, icer}.overwrite(1, side);
  return side.size();
}

/// The NoItypFlag that says that no ITYP array is passed.
inline constexpr int32_t no_ityp = -1;

/// The ITYP argument, or null when the NoItypFlag says that there is none.
template <class Int>
Int* attributes(const int32_t* no_ityp_flag, Int* ityp) {
  return *no_ityp_flag == no_ityp ? nullptr : ityp;
}

/// The most elements that a caller's side or set may hold: five reals for each must stay countable.
inline constexpr int32_t most_elements = std::numeric_limits<int32_t>::max() / Element::row_size;

/// The codes that an entry which reads contours takes: 1 to 5, those that the library itself writes.
constexpr bool is_known_code(int32_t code) { return code >= ICER_SEGMENT && code <= ICER_JOIN_SEGMENT; }

/// Fails with `refusal` (228 unless a routine says otherwise) at the first element whose code is not known. Elements
/// that come with arc flags always have one.
inline void require_known_codes(SideView elements, Error refusal = Error::bad_value) {
  if (!elements.icer()) return;
  for (int i = 1; i <= elements.size(); ++i) {
    if (!is_known_code(elements.code(i))) fail(refusal);
  }
}

/// What a caller's contour set must be before anything reads an element: bounds that never go down and never go below
/// 0, no more elements than a block can hold, and, unless `codes` is `Error::none`, known element codes in every
/// contour. The words are those that a routine gives for a bad count and for a bad element code.
struct SetRules {
  Error bounds = Error::bad_argument;
  Error codes = Error::bad_value;
};

/// Fails with `refusal` unless bounds 0 to `count` climb as a contour set's do. A count of 0 or below reads none.
inline void require_climbing_bounds(int32_t count, const int32_t* bounds, Error refusal = Error::bad_argument) {
  if (count <= 0) return;
  if (bounds[0] < 0) fail(refusal);
  for (int32_t k = 1; k <= count; ++k) {
    if (bounds[k] < bounds[k - 1]) fail(refusal);
  }
  if (bounds[count] > most_elements) fail(refusal);
}

/// The number of elements of contours that lie end to end, given their element counts. Fails with `refusal` for a count
/// below `least` or a total that no block can hold.
inline int32_t element_total(std::span<const int32_t> counts, int32_t least, Error refusal) {
  int64_t total = 0;
  for (const int32_t count : counts) {
    if (count < least) fail(refusal);
    total += count;
    if (total > most_elements) fail(refusal);
  }
  return static_cast<int32_t>(total);
}

/// A caller's contour set, checked by those rules. A count below 0 counts as 0.
inline ContourSetView callers_set(int32_t count, const int32_t* bounds, const double* tmat, const int32_t* icer,
                                  const int32_t* ityp = nullptr, SetRules rules = {}) {
  require_climbing_bounds(count, bounds, rules.bounds);
  const ContourSetView contours{count, bounds, tmat, icer, ityp};
  if (rules.codes != Error::none && !contours.empty())
    require_known_codes(contours.elements().window(contours.bound(0) + 1, contours.element_count()), rules.codes);
  return contours;
}

/// A caller's plain side table, whose count is written back when this object goes.
class BorrowedSide : public SideTable {
 public:
  BorrowedSide(int32_t* n, double* tmat, int32_t* icer, int32_t* ityp = nullptr, int32_t* fourth = nullptr)
      : SideTable{*n, tmat, icer, ityp, fourth}, n_{n} {}
  BorrowedSide(const BorrowedSide&) = delete;
  BorrowedSide& operator=(const BorrowedSide&) = delete;
  ~BorrowedSide() { *n_ = size(); }

 private:
  int32_t* n_;
};

/// A caller's plain contour set, whose count is written back when this object goes.
class BorrowedSet : public ContourSet {
 public:
  /// The set is checked as `callers_set` checks it.
  BorrowedSet(int32_t* count, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp = nullptr,
              SetRules rules = {})
      : ContourSet{(callers_set(*count, bounds, tmat, icer, ityp, rules), *count), bounds, tmat, icer, ityp},
        callers_count_{count} {}
  BorrowedSet(const BorrowedSet&) = delete;
  BorrowedSet& operator=(const BorrowedSet&) = delete;
  ~BorrowedSet() { *callers_count_ = size(); }

 private:
  int32_t* callers_count_;
};

/// A caller's block; none for a null origin.
template <class T, class Handle>
WorkArray<T> borrow(T* origin, int64_t* index, Handle* handle, Indexing indexing = Indexing::work_array) {
  return origin ? WorkArray<T>::borrow(origin, index, handle, indexing) : WorkArray<T>{};
}

/// A caller's growable side table, its blocks in the order TMAT, ICER, ITYP. A null ITYP origin leaves that column out.
inline GrowableSideTable borrow_side(int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                                     int32_t* handles, int32_t* capacity, int32_t* fourth = nullptr) {
  GrowableSideTable::Blocks blocks{borrow(tmat, &idx[0], &handles[0]), borrow(icer, &idx[1], &handles[1])};
  if (ityp) blocks.ityp = borrow(ityp, &idx[2], &handles[2]);
  if (fourth) blocks.fourth = borrow(fourth, &idx[3], &handles[3]);
  return {std::move(blocks), n, capacity};
}

/// A caller's growable contour set, its blocks in the order bounds, ITYP, TMAT, ICER. Fails with 256 when its bounds
/// do not climb or do not fit in the capacities that come with them.
inline GrowableContourSet borrow_set(int32_t* count, int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer,
                                     int64_t* idx, int32_t* handles, int32_t* capacities) {
  if (*count > 0) {
    if (*count >= capacities[0]) fail(Error::bad_argument);
    const int32_t* callers_bounds = borrow(bounds, &idx[0], &handles[0]).data();
    require_climbing_bounds(*count, callers_bounds);
    if (callers_bounds[*count] > capacities[1]) fail(Error::bad_argument);
  }
  return {{borrow(bounds, &idx[0], &handles[0]), borrow(ityp, &idx[1], &handles[1]), borrow(tmat, &idx[2], &handles[2]),
           borrow(icer, &idx[3], &handles[3])},
          count,
          &capacities[0],
          &capacities[1]};
}

}  // namespace qor::door
