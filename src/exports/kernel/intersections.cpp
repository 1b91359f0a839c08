/*
 * Finds where two elements, two whole sides or two portions of sides meet, and sorts or classifies
 * the records of such meetings. Results for elements pass through store_hits, which flattens them
 * into the caller's array. Results for sides pass through CallersList, which can enlarge the
 * caller's blocks. The sorting and classifying functions read the same record layout directly, and
 * sorting writes it back in place without growing anything.
 */
#include <span>
#include <vector>

#include "exports/door.hpp"
#include "exports/kernel/callers_list.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/sides/side_intersection.hpp"
#include "platform/error_trail.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

namespace {

// The value of each form is the number of reals a hit takes: x, y and two values, with t1 and t2
// after them in the normalised form.
enum class Form { plain = 4, normalised = 6 };

// npt gets the kind of intersection, which need not equal the number of hits written. The return
// value tells of a near miss, not of success.
int32_t store_hits(const ElementIntersection& found, Form form, double* records, int32_t* npt) {
  *npt = static_cast<int32_t>(found.kind);
  // Two segments in line that only touch give their common part too, as the same point twice.
  const int count = form == Form::plain && found ? 2 : found.count();
  // Any intersection in the plain form thus fills eight reals, even if count() is 1. The
  // normalised form writes six for each counted hit.
  for (const IntersectionPoint& hit : std::span{found.points}.first(count)) {
    const std::array values{hit.point.x, hit.point.y, hit.value1, hit.value2, hit.t1, hit.t2};
    records = std::copy_n(values.begin(), static_cast<int>(form), records);
  }
  return found.near_miss ? 1 : 0;
}

// The sign of each bound is a flag and its size the position, so the bounds are ordered by size.
// For 5 and -2 the portion runs from 2 to 5, with the flag set for the first bound only. Zero
// counts as not negative.
ExtendedPortion portion(const double* w, const double* tmat, const int32_t* icer) {
  const auto [from, to] = std::abs(w[0]) <= std::abs(w[1]) ? std::pair{w[0], w[1]} : std::pair{w[1], w[0]};
  return {tmat, icer, std::abs(from), std::abs(to), from < 0, to < 0};
}

// Works on a copy and writes it back only after the sort, so a sort that throws leaves the
// caller's list and count unchanged. Fewer than two records are left as they are.
void sort_list(const int32_t* key, const double* reference, int limit, bool merge, int32_t* count, double* reals,
               int32_t* flags) {
  if (*count < 2) return;
  guarded([&] {
    std::vector<IntersectionRecord> records = read_records(*count, reals, flags);
    // The reference point is read only for key 0; with other keys the pointer is not touched.
    sort_records(records, {SortKey{*key}, *key == 0 ? point(reference) : Point{}, limit, merge});
    write_records(records, reals, flags);
    *count = static_cast<int32_t>(records.size());
  });
}

}  // namespace

// The near miss that store_hits returns is dropped here, while cnkin1 to cnkin4 pass it on.
void cnkint(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
            int32_t* npt) {
  store_hits(intersect(element(row1, code1), element(row2, code2)), Form::plain, points, npt);
}

void cnkinu(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
            int32_t* npt) {
  store_hits(intersect(element(row1, code1), element(row2, code2), SegmentEnds::snapped), Form::plain, points, npt);
}

void cnkinp(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
            int32_t* npt) {
  store_hits(intersect(element(row1, code1), element(row2, code2)), Form::normalised, points, npt);
}

void cnkinv(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
            int32_t* npt) {
  store_hits(intersect(element(row1, code1), element(row2, code2), SegmentEnds::snapped), Form::normalised, points,
             npt);
}

void cnkinr(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
            int32_t* npt) {
  store_hits(intersect_by_ends(element(row1, code1), element(row2, code2)), Form::plain, points, npt);
}

// A result of 0 means no near miss, not that a point was found; that is told by npt.
int32_t cnkin1(const double* row1, const double* row2, double* points, int32_t* npt) {
  return store_hits(intersect_segments(segment(row1), segment(row2), SegmentEnds::exact), Form::plain, points, npt);
}

int32_t cnkin4(const double* row1, const double* row2, double* points, int32_t* npt) {
  return store_hits(intersect_segments(segment(row1), segment(row2), SegmentEnds::snapped), Form::plain, points, npt);
}

int32_t cnkin2(const double* row1, const double* row2, double* points, int32_t* npt) {
  return store_hits(intersect_arcs(arc(row1), arc(row2)), Form::plain, points, npt);
}

// The arc has to come first, because the two rows are read as different shapes.
int32_t cnkin3(const double* arc_row, const double* segment_row, double* points, int32_t* npt) {
  return store_hits(intersect_arc_with_segment(arc(arc_row), segment(segment_row)), Form::plain, points, npt);
}

void lhkin1(const double* row1, const double* row2, double* points, int32_t* npt) {
  store_hits(intersect_extended(segment(row1), segment(row2)), Form::plain, points, npt);
}

// Adds to the list the caller already holds, so its counts must be set before the first call.
// ncwint starts a new list instead.
int32_t ncsint(const int32_t* n1, const double* tmat1, const int32_t* icer1, const int32_t* n2, const double* tmat2,
               const int32_t* icer2, int32_t* counts, double* records, int32_t* flags, int64_t* blocks, int32_t* ier) {
  return report(ier, [&] {
    CallersList{counts, records, flags, blocks}.add({*n1, tmat1, icer1}, {*n2, tmat2, icer2}, Filtering::on);
  });
}

int32_t ncsin2(const int32_t* n1, const double* tmat1, const int32_t* icer1, const int32_t* n2, const double* tmat2,
               const int32_t* icer2, const int32_t* filter, int32_t* counts, double* records, int32_t* flags,
               int64_t* blocks, int32_t* ier) {
  const Filtering filtering = is_true(*filter) ? Filtering::on : Filtering::off;
  return report(ier, [&] {
    CallersList{counts, records, flags, blocks}.add({*n1, tmat1, icer1}, {*n2, tmat2, icer2}, filtering);
  });
}

// The record count is cleared before the work starts, so a failure before the new list is stored
// leaves it empty. The other two counts keep their old values until then.
int32_t ncwint(const double* w1, const double* tmat1, const int32_t* icer1, const double* w2, const double* tmat2,
               const int32_t* icer2, int32_t* counts, double* records, int32_t* flags, int64_t* blocks, int32_t* ier) {
  counts[0] = 0;
  return report(ier, [&] {
    const TrailEntry trail{"NCWINT;"};
    CallersList{counts, records, flags, blocks}.write(
        intersect_portions(portion(w1, tmat1, icer1), portion(w2, tmat2, icer2)));
  });
}

// Always lets equal records be merged, so the count may shrink; ncscl2 leaves that choice to the
// caller.
void ncscls(const int32_t* key, const double* reference, const int32_t* limit, int32_t* count, double* records,
            int32_t* flags) {
  sort_list(key, reference, *limit, true, count, records, flags);
}

void ncscl2(const int32_t* key, const double* reference, const int32_t* limit, const int32_t* merge, int32_t* count,
            double* records, int32_t* flags) {
  sort_list(key, reference, *limit, is_true(*merge), count, records, flags);
}

// No record count is passed, so it is worked out from the flags. A first flag of 0 means a single
// record. Otherwise the list ends at the first flag that is the negative of the one before it, and
// the array must hold such a pair: flags 3, 5, -5 give a count of 3. The negation is done in 64
// bits because the lowest 32-bit number has no positive counterpart.
void ncsvin(const int32_t* n1, const double* tmat1, const int32_t* icer1, const int32_t* n2, const double* tmat2,
            const int32_t* icer2, const double* records, const int32_t* flags, int32_t* result) {
  int count = 1;
  if (flags[0] != 0)
    for (count = 2; flags[count - 2] != -int64_t{flags[count - 1]};) ++count;
  *result = 0;
  guarded([&] {
    const MeetingAt meeting =
        classify_meeting({*n1, tmat1, icer1}, {*n2, tmat2, icer2}, read_records(count, records, flags));
    // The sign tells a crossing from any other meeting: two records give 2 for a crossing and -2
    // otherwise. Sides that are apart leave the 0 set above, and so does a failure.
    if (meeting.kind != Meeting::apart)
      *result = meeting.kind == Meeting::crossing ? meeting.records : -meeting.records;
  });
}
