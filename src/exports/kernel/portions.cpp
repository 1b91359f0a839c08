/*
 * Finds positions along a side, measures there, and keeps, copies or samples portions of it for
 * callers that pass plain pointers. A position is one number w, which position_at splits into an
 * element and a t on it. Queries see the caller's count, rows and codes as a view. Edits borrow
 * the side with its count by pointer, and those that may lengthen it also take idx, handles and
 * capacity. Where a function has an ier, its main kernel call runs inside report, which puts the
 * outcome there.
 */
#include <span>

#include "exports/door.hpp"
#include "kernel/sides/portions.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

namespace {

constexpr int32_t wrapping_mode = 2;

/// The result of a query that can come to nothing without an error word.
template <class Value, class Query>
int32_t report_optional(int32_t* ier, Value* value, Query query) {
  // Stays false if the query fails, so a failure and an empty answer both give 1, and only *ier
  // tells them apart.
  bool found = false;
  report(ier, [&] {
    const auto answer = query();
    found = answer.has_value();
    if (found) *value = static_cast<Value>(*answer);
  });
  return found ? 0 : 1;
}

/// Twice the samples of an even spacing, or 100 to spare after an element that overran that.
int32_t capacity_for(std::span<const double> samples, double even_count) {
  constexpr int spare = 100;
  // The fraction is cut off before doubling: an even count of 10.7 gives 20.
  auto capacity = 2 * static_cast<int32_t>(even_count);
  for (int count = 1; count <= std::ssize(samples); ++count) {
    // With count samples taken, samples[count] is the next one, and a whole value there starts a
    // new element. The size test comes first so that the last pass does not read past the end.
    const bool ends_element = count == std::ssize(samples) || samples[count] == std::floor(samples[count]);
    // With a capacity of 20, an element ending at sample 25 raises it to 125, and a later one
    // ending at 60 changes nothing. The last sample is tested too, so the capacity is never below
    // the number of samples.
    if (ends_element && count > capacity) capacity = count + spare;
  }
  return capacity;
}

}  // namespace

int32_t lhjjas(const int32_t* n, const double* w, int32_t* number, double* t, int32_t* ier) {
  return report(ier, [&] {
    const SidePosition at = position_at(*n, *w);
    *number = at.element;
    *t = at.t;
  });
}

void ncswrc(const int32_t* direction, const int32_t* n, const double* w, int32_t* number, double* t) {
  const bool walks = *direction == 1 || *direction == -1;
  const auto at = walking_position(*n, *w, walks ? std::optional{Sense{*direction}} : std::nullopt);
  // Without a position the outputs keep what the caller had in them, and no status says so.
  if (!at) return;
  *number = at->element;
  *t = at->t;
}

int32_t ncjwon(const int32_t* number, const double* value, const int32_t* n, const double* tmat, const int32_t* icer,
               double* w, int32_t* ier) {
  return report(ier, [&] { *w = w_of({*n, tmat, icer}, *number, *value); });
}

int32_t ncwxpt(const int32_t* n, const double* tmat, const int32_t* icer, const double* w, double* xy, int32_t* ier) {
  return report(ier, [&] { store(point_at({*n, tmat, icer}, *w), xy); });
}

int32_t ncwtan(const int32_t* n, const double* tmat, const int32_t* icer, const double* w, const int32_t* forwards,
               double* tangent, int32_t* ier) {
  return report(ier, [&] { store(tangent_at({*n, tmat, icer}, *w, sense(forwards)), tangent); });
}

int32_t lhjroc(const int32_t* n, const double* tmat, const int32_t* icer, const double* w, double* curvature,
               int32_t* ier) {
  const SideView side{*n, tmat, icer};
  const int32_t result = report_optional(ier, curvature, [&] { return curvature_at(side, *w); });
  // The query ran but found no curvature, so the caller gets the radius of the element that holds
  // w. The result stays 1 to mark the substitute.
  if (result != 0 && *ier == 0) *curvature = side[position_at(*n, *w).element].arc().radius;
  return result;
}

int32_t lhjwcv(const double* w, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* shape,
               int32_t* ier) {
  const SideView side{*n, tmat, icer};
  return report_optional(ier, shape, [&] { return turn_shape_at(side, *w); });
}

void cnleng(const double* tmat, const int32_t* icer, const int32_t* n, const int32_t* from, const double* from_t,
            const int32_t* to, const double* to_t, double* length) {
  *length = length_between({*n, tmat, icer}, SidePosition{*from, *from_t}, SidePosition{*to, *to_t});
}

void ncwrel(const int32_t* no_ityp_flag, const double* w, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp) {
  BorrowedSide side{n, tmat, icer, attributes(no_ityp_flag, ityp)};
  keep_portion(side, w[0], w[1]);
}

int32_t ncwrelb(const int32_t* mode, const double* w, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
                int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  // The sign and the size of the mode are separate choices: a negative one leaves the attributes
  // out, and 2 or -2 allows wrapping. So -2 wraps without attributes, and 1 keeps them without
  // wrapping.
  GrowableSideTable side = borrow_side(n, tmat, icer, *mode < 0 ? nullptr : ityp, idx, handles, capacity);
  const bool may_wrap = *mode == wrapping_mode || *mode == -wrapping_mode;
  report(ier, [&] { may_wrap ? keep_portion_wrapping(side, w[0], w[1]) : keep_portion(side, w[0], w[1]); });
  return 0;
}

int32_t ncwcop(const int32_t* no_ityp_flag, const double* w, const int32_t* n, const double* tmat, const int32_t* icer,
               const int32_t* ityp, int32_t* to_n, double* to_tmat, int32_t* to_icer, int32_t* to_ityp, int64_t* idx,
               int32_t* handles, int32_t* capacity, int32_t* ier) {
  GrowableSideTable target =
      borrow_side(to_n, to_tmat, to_icer, attributes(no_ityp_flag, to_ityp), idx, handles, capacity);
  return report(ier, [&] { append_portion({*n, tmat, icer, attributes(no_ityp_flag, ityp)}, w[0], w[1], target); });
}

int32_t ncwcob(const int32_t* no_ityp_flag, const int32_t* keep_direction, const int32_t* direction, const double* w,
               const double* tolerances, const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp,
               int32_t* to_n, double* to_tmat, int32_t* to_icer, int32_t* to_ityp, int64_t* idx, int32_t* handles,
               int32_t* capacity, int32_t* ier) {
  GrowableSideTable target =
      borrow_side(to_n, to_tmat, to_icer, attributes(no_ityp_flag, to_ityp), idx, handles, capacity);
  return report(ier, [&] {
    const Walk walk{w[0], w[1], Sense{*direction}, tolerances[0], tolerances[1]};
    copy_walk({*n, tmat, icer, attributes(no_ityp_flag, ityp)}, walk, target);
    // A backwards walk is turned round unless the caller wants its direction kept. The reversal is
    // given the whole target, not just a part of it.
    if (walk.sense == Sense::backwards && *keep_direction == 0) reverse(target);
  });
}

void ncwiaho(const double* step, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* count,
             double* origin, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier) {
  *index = 1;
  *handle = *capacity = *count = 0;
  // The outputs already describe an empty result, so a failure while sampling leaves no handle and
  // a count of 0.
  report(ier, [&] {
    const TrailEntry trail{"NCWIAHO;"};
    const SideView side{*n, tmat, icer};
    const std::vector<double> samples = sample_by_length(side, *step);
    // A length of 10 with a step of 3 gives 4.33, hence room for 8 samples unless an element
    // overran that.
    const int32_t room = capacity_for(samples, length(side) / *step + 1);
    WorkArray<double> block = borrow(origin, index, handle);
    // Room is made before data() is asked for, since the copy writes straight through that pointer
    // and does not grow the block.
    block.reserve(room);
    std::ranges::copy(samples, block.data());
    *capacity = room;
    *count = static_cast<int32_t>(samples.size());
  });
}
