/*
 * Fits contours to point sets, reads and extends the buffers that hold such sets, and merges
 * stairs in strings of points. A set is found by its position in the buffer, read into a
 * PointString, and either fitted to a side or spread over the caller's parallel arrays. The
 * header's length leads from one set to the next, and info carries that position between calls of
 * nrtlis. Routines that make new blocks reset or release them around report, so the caller's
 * handles match what exists.
 */
#include "contour_table/fitting/point_set.hpp"
#include "contour_table/fitting/polyline_fit.hpp"
#include "contour_table/fitting/stairs.hpp"
#include "exports/contour_table/fitting_door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

/// What callers keep about a point set.
enum InfoEntry { second_tag, set_number, second_tag_less_one, first_tag, point_count, next_position };

// Positions count from 1, so position 5 is buffer + 4. Lower ones fail under the name NRTDPF, for
// nrtlis as well.
const double* set_at(const double* buffer, int32_t position) {
  if (position < 1) fail(fit_error::bad_set_length, "NRTDPF  ");
  return buffer + (position - 1);
}

/// Gives the position of the set after this one.
int32_t describe_set(const PointSetHeader& header, int32_t position, const PointString& string, int32_t* info) {
  // Fills the first five entries and leaves next_position alone, because nrtdpf hands the new
  // position back in a variable of its own. A set at position 1 with length 40 puts the next one
  // at 41.
  info[second_tag] = header.tags[1];
  info[set_number] = header.set_number;
  // Widened so that subtracting 1 from the lowest 32-bit tag does not overflow.
  info[second_tag_less_one] = static_cast<int32_t>(int64_t{header.tags[1]} - 1);
  info[first_tag] = header.tags[0];
  info[point_count] = string.size();
  return static_cast<int32_t>(int64_t{position} + header.length);
}

constexpr int result_blocks = 3;
// The points and the nine columns of marks in nrtdpf. This number has to follow when a column is
// added there.
constexpr int string_blocks = 10;

}  // namespace

void nrtlis2(const int32_t* count, const double* xy, const double* fit_tolerances, const int32_t* closed, int32_t* n,
             double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* ier) {
  // Comes before borrowing, so that old handles are forgotten and not taken for blocks of this
  // result.
  start_blocks(result_blocks, idx, handles);
  *tmat = *icer = *ityp = *n = 0;
  // The caller has no capacity word, so the count of rows with room lives here and is lost on
  // return.
  int32_t capacity = 0;
  GrowableSideTable result = borrow_side(n, tmat, icer, ityp, idx, handles, &capacity);
  report(ier, [&] {
    const Contour contour = fit_polyline({*count, xy}, Closure{*closed}, {fit_tolerances[0], fit_tolerances[1]});
    const TrailEntry trail{"NRTLIS2;"};
    result.assign(contour);
  });
  // The table is declared outside the lambda so that it is still there to be released once ier is
  // known.
  if (*ier != 0) result.release();
}

void nrtlis(const void* /*unused1*/, const int32_t* set_count, const double* buffer, const void* /*unused2*/,
            const void* /*unused3*/, const double* fit_tolerances, int32_t* info, int32_t* n, double* tmat,
            int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity,
            int32_t* ier) {
  FittedSideTable side = new_fitted_side(n, tmat, icer, types, numbers, idx, handles, capacity);
  report(ier, [&] {
    const TrailEntry trail{"NRTLIS  "};
    for (int k = 0; k < *set_count; ++k) {
      const double* const set = set_at(buffer, info[next_position]);
      PointString string = read_point_set(set, tol(TOL_POINT), fit_tolerances[1]);
      // Moves on only after the set has been read. A set that cannot be read leaves the position
      // at itself, while a failure in the fit leaves it at the following set. After the loop info
      // describes the last set read.
      info[next_position] = describe_set(header_of(set), info[next_position], string, info);
      fit_string(string, fit_tolerances[0], side);
    }
  });
}

void nrpttco(const int32_t* type, const int32_t* record_number, const int32_t* count, const double* xy, double* origin,
             int64_t* state, int32_t* ier) {
  // The four state words are handle, index, capacity and used length, in that order.
  PointSetBuffer buffer{borrow(origin, &state[1], &state[0], Indexing::temporary), state[2], state[3]};
  report(ier, [&] { append_record(buffer, RecordType{*type}, *record_number, {*count, xy}); });
  // Stands outside the lambda so that the words are updated after a failure too, when the buffer
  // may already have grown.
  state[2] = buffer.capacity;
  state[3] = buffer.used;
}

void nrtdpf(const int32_t* position, const double* buffer, const double* curvature_limit, const double* stair_distance,
            int32_t* info, int32_t* m, double* xy, int32_t* point_types, int32_t* tangent_codes, double* angles,
            int32_t* kinds_before, int32_t* kinds_after, double* curvatures_before, double* curvatures_after,
            int32_t* first_attributes, int32_t* second_attributes, int64_t* idx, int32_t* handles, int32_t* capacity,
            int32_t* position_after, int32_t* ier) {
  report(ier, [&] {
    const double* const set = set_at(buffer, *position);
    const PointString string = read_point_set(set, *curvature_limit, *stair_distance);
    const TrailEntry trail{"NRTDPF  "};
    const int32_t needed = header_of(set).point_capacity();
    // The arrays share one capacity. With room for 50 and 80 needed, each grows to 80; with room
    // for 100 the 0 leaves them as they are.
    BlockSequence blocks{idx, handles, *capacity < needed ? needed : 0};
    // Each call to next or fill moves on to the following index and handle, so the order of these
    // lines decides which block belongs to which array.
    store(string.points(), blocks.next(xy, 2));
    blocks.fill(point_types, string, &PointMarks::type);
    blocks.fill(tangent_codes, string, &PointMarks::code);
    blocks.fill(angles, string, &PointMarks::angles);
    blocks.fill(kinds_before, string, &PointMarks::before);
    blocks.fill(kinds_after, string, &PointMarks::after);
    blocks.fill(curvatures_before, string, &PointMarks::curvature_before);
    blocks.fill(curvatures_after, string, &PointMarks::curvature_after);
    blocks.fill(first_attributes, string, &PointMarks::first_attribute);
    blocks.fill(second_attributes, string, &PointMarks::second_attribute);
    *capacity = std::max(*capacity, needed);
    *m = string.size();
    *position_after = describe_set(header_of(set), *position, string, info);
  });
  if (*ier == 0) return;
  // Releases the whole group, blocks from earlier calls included, because some may have grown
  // while others have not.
  release_blocks(string_blocks, handles);
  *capacity = 0;
}

void nrtkmed(int32_t* m, double* xy, int32_t* point_types, int32_t* tangent_codes, float* angles, int32_t* kinds_before,
             int32_t* kinds_after, const double* stair_distance, int32_t* ier) {
  report(ier, [&] {
    const auto work = [&](PointString& string) {
      // The columns are written back for the new number of points. If 10 points become 8, entries
      // 9 and 10 of each array keep their old values.
      merge_stairs(string, *stair_distance);
      store(string.points(), xy);
      *m = string.size();
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types),
                        column(&PointMarks::code, tangent_codes), column(&PointMarks::angles, angles),
                        column(&PointMarks::before, kinds_before), column(&PointMarks::after, kinds_after));
  });
}

void nrtkmea(const int32_t* m, const int32_t* number, const double* xy, const int32_t* point_types,
             const double* stair_distance, int32_t* merge, double* middle, int32_t* ier) {
  *merge = 0;
  report(ier, [&] {
    const auto work = [&](PointString& string) {
      // Without a middle, merge stays 0 and middle is not written. The types are a const column,
      // so they are read but never written back.
      if (const auto found = stair_middle(string, *number, *stair_distance)) {
        store(*found, middle);
        *merge = 1;
      }
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types));
  });
}
