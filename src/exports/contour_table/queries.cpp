/*
 * Exported queries on stored contours: comparing two of them, measuring one, and finding points,
 * runs or neighbours. Several entries pick their task by a mode word that becomes an enum value
 * and is checked inside the report, so a bad mode ends in ier. Results of unknown length go out
 * through temporary blocks, described by a few words of the caller that hold handle, index,
 * capacity and count. Such outputs are cleared before the work, so a failed query does not show a
 * count from an earlier call.
 */
#include <array>
#include <cstring>

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/flagged_runs.hpp"
#include "contour_table/operations/measures.hpp"
#include "contour_table/operations/probes.hpp"
#include "exports/contour_table/number_list.hpp"
#include "exports/door.hpp"
#include "exports/kernel/callers_list.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

// The values are the caller's mode words. nrtad2n tests the range from distance to nesting, so
// these must stay the first and last with no gaps.
enum class Comparison : int32_t { distance = 1, overlap = 2, deviation = 3, nesting = 4 };
enum class Measure : int32_t { extent = 1, longest_segments = 2, longest_elements = 3, orientation = 4 };
// The values of bisector, before and after are also passed on as AtCorner values in nrtprpt, so
// the two enums have to agree.
enum class PointQuery : int32_t { foot = 1, bisector = 2, point = 3, position = 4, before = 5, after = 6 };
enum class CrossedElements : int32_t { all = 1, filtered = 2 };

void store_pair(int32_t first, int32_t second, int32_t* words) {
  words[0] = first;
  words[1] = second;
}

void store_pair(Point first, Point second, double* reals) {
  store(first, reals);
  store(second, reals + 2);
}

/// Copies the records as they lie in memory into the temporary array that `words` describes.
/// The capacity is raised to `least_capacity`.
template <class Record>
void store_records(const std::vector<Record>& records, int64_t least_capacity, double* origin, int64_t* words) {
  // References into the caller's words, so that growing the block and setting the count update the
  // descriptor directly. Capacity and count are in records, not in reals.
  int64_t &handle = words[0], &index = words[1], &capacity = words[2], &count = words[3];
  // borrow takes the index before the handle, while the words hold the handle first.
  WorkArray<double> block = WorkArray<double>::borrow(origin, &index, &handle, Indexing::temporary);
  if (capacity < least_capacity) {
    // The block is measured in reals: 110 passages of 7 reals each need 770. The capacity is
    // raised only afterwards, so a failed reserve does not claim room that is not there.
    block.reserve(least_capacity * int64_t{sizeof(Record) / sizeof(double)});
    capacity = least_capacity;
  }
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!records.empty()) std::memcpy(block.data(), records.data(), records.size() * sizeof(Record));
  count = std::ssize(records);
}

// The raw copy and the division in store_records need records made of doubles without padding.
// Adding a member to either type breaks the layout the caller reads, and this stops the build.
static_assert(sizeof(Passage) == 7 * sizeof(double) && sizeof(ElementMiddle) == 3 * sizeof(double));

}  // namespace

void nrtad2n(const int32_t* mode, const int32_t* planes, const int32_t* numbers, const double* tolerance, double* d,
             double* points, int32_t* results, int32_t* ier) {
  // An enum with a fixed underlying type can hold any int32_t, so an unknown mode is legal here
  // and is refused below.
  const Comparison comparison{*mode};
  const ContourKey a{planes[0], numbers[0]};
  const ContourKey b{planes[1], numbers[1]};
  *d = 0;
  report(ier, [&] {
    if (comparison < Comparison::distance || comparison > Comparison::nesting) fail(Error::bad_argument, "NRTAD2N;");
    // Only outputs that belong to the chosen comparison are cleared. Overlap and nesting never
    // touch points, and deviation never touches results.
    if (comparison == Comparison::distance) store_pair({}, {}, points);
    if (comparison != Comparison::deviation) store_pair(0, 0, results);
    check_comparison_tolerance(*tolerance);
    if (comparison == Comparison::distance) {
      const ClosestPair pair = closest_pair(a, b);
      *d = pair.distance;
      store_pair(pair.on_a, pair.on_b, points);
      store_pair(pair.element_of_a, pair.element_of_b, results);
    } else if (comparison == Comparison::overlap) {
      const Overlap overlap = overlap_of(a, b);
      *d = overlap.length_ratio;
      store_pair(overlap.share_area, overlap.meet, results);
    } else if (comparison == Comparison::deviation) {
      const Deviation deviation = least_deviation(a, b);
      *d = deviation.distance;
      // Without a deviation found, the points keep the caller's old contents.
      if (deviation.found) store_pair(deviation.on_a, deviation.on_b, points);
    } else {
      const Nesting nesting = nesting_of(a, b);
      // The first word says whether b lies inside a, the second whether a lies inside b.
      store_pair(nesting.b_inside_a, nesting.a_inside_b, results);
    }
  });
}

void nrtad2d(const double* reach, const double* step, const int32_t* planes, const int32_t* numbers,
             const double* margin, double* origin, int64_t* descriptor, int32_t* ier) {
  descriptor[3] = 0;
  report(ier, [&] {
    constexpr int64_t spare_records = 100;
    const auto [passages, samples] =
        close_passages({planes[0], numbers[0]}, {planes[1], numbers[1]}, {*reach, *step, *margin});
    // Room is measured by the samples taken, not by the passages found. With 40 samples a capacity
    // of 41 is kept (0 asks for no growth), while a capacity of 40 is raised to 140.
    store_records(passages, descriptor[2] > samples ? 0 : samples + spare_records, origin, descriptor);
  });
}

void nrtannu(const int32_t* mode, const int32_t* plane, const int32_t* number, int64_t* results, double* reals,
             int32_t* ier) {
  const ContourKey contour{*plane, *number};
  *reals = 0;
  *results = 0;
  // Shared by both "longest" modes. For these, `results` is a descriptor of four words and `reals`
  // the origin of the block; the other modes use just the first word of `results`.
  const auto list_longest = [&](Candidates candidates) {
    // A zero handle and capacity make store_records reserve a new block, with room for one record
    // per element of the contour.
    std::fill_n(results, 4, 0);
    const auto middles = middles_of_longest(contour, candidates);
    store_records(middles, stored(contour).size(), reals, results);
  };
  report(ier, [&] {
    switch (Measure{*mode}) {
      case Measure::extent: {
        const Extent extent = extent_of(contour);
        *reals = extent.length;
        *results = extent.closed ? 1 : 0;
        return;
      }
      case Measure::longest_segments: return list_longest(Candidates::segments);
      case Measure::longest_elements: return list_longest(Candidates::all_elements);
      case Measure::orientation: *results = static_cast<int64_t>(orientation_of(contour)); return;
    }
    // Reached only when the mode matches no case, since each case returns.
    fail(Error::bad_argument, "NRTANNU;");
  });
}

void nrtacin(const int32_t* mode, const int32_t* filter, const int32_t* n, const double* tmat, const int32_t* icer,
             const int32_t* plane, const int32_t* number, int32_t* counts, double* records, int32_t* flags,
             int64_t* blocks, int32_t* ier) {
  std::fill_n(counts, 3, 0);
  report(ier, [&] {
    const CrossedElements crossed{*mode};
    if (crossed != CrossedElements::all && crossed != CrossedElements::filtered) fail(Error::bad_argument, "NRTACIN;");
    // Stays empty for `all`, which means no filtering; the filter words are read only in the
    // filtered mode.
    std::optional<ElementFilter> picked;
    if (crossed == CrossedElements::filtered) picked = {AttributeCode{filter[0]}, filter[1]};
    CallersList{counts, records, flags, blocks}.write(
        intersect_with_stored({*n, tmat, icer}, {*plane, *number}, picked));
  });
}

void nrtafp(const int32_t* plane, const int32_t* number, const double* gap, int32_t* n, double* tmat, int32_t* icer,
            int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* closed, int32_t* ier) {
  *n = *capacity = *closed = handles[0] = handles[1] = 0;
  // Handle 0 with index 1 describes a block that does not exist yet. This entry hands out new
  // blocks and ignores what the caller had in these words.
  idx[0] = idx[1] = 1;
  report(ier, [&] {
    const FlaggedRun run = first_flagged_run({*plane, *number}, *gap);
    GrowableSideTable copy = borrow_side(n, tmat, icer, nullptr, idx, handles, capacity);
    // The copy uses two blocks, and an error while growing could leave one of them behind. The
    // guard gives them back unless assign has finished; after the dismiss they belong to the
    // caller.
    ScopeExit release{[&] { copy.release(); }};
    copy.assign(run.elements);
    release.dismiss();
    *closed = run.closed ? 1 : 0;
  });
}

void nrtabsh(const int32_t* plane, const int32_t* number, int32_t* result, int32_t* count, int32_t* numbers,
             int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier) {
  *result = *count = *handle = *capacity = 0;
  *index = 1;
  report(ier, [&] {
    const NumberList list{count, numbers, index, handle, capacity};
    int32_t flagged = 0;
    const FlagSplit split = split_by_flags({*plane, *number}, [&](int room) {
      // The callback notes the room it was told, so that receive can be given the same figure
      // below. The list is sized exactly, without the spare entries of the shorter make_room.
      flagged = room;
      list.make_room(room, room);
    });
    *result = static_cast<int32_t>(split.flagging);
    // Numbers are delivered only when flagged and unflagged parts are mixed. In the other cases
    // the count stays 0 and `result` alone tells the answer.
    if (split.flagging == Flagging::mixed) list.receive(split.numbers, flagged);
  });
}

void nrtprpt(const int32_t* mode, const double* input, const int32_t* plane, const int32_t* number, double* d,
             int32_t* integer, double* reals, int32_t* ier) {
  const PointQuery query{*mode};
  const ContourKey contour{*plane, *number};
  // For foot and position `input` holds a point of two reals, otherwise one parameter. The second
  // real is read only when the query takes a point.
  const bool takes_point = query == PointQuery::foot || query == PointQuery::position;
  const Point p = takes_point ? point(input) : Point{};
  const double w = *input;
  *d = 0;
  *integer = 0;
  // Clears three reals for a foot, two for a point and one otherwise, so a caller may pass an
  // array that is only as long as its query needs.
  std::fill_n(reals, query == PointQuery::foot ? 3 : query == PointQuery::point ? 2 : 1, 0.0);
  report(ier, [&] {
    switch (query) {
      case PointQuery::foot: {
        const ContourFoot foot = project_on(contour, p);
        *d = foot.distance;
        // The parameter goes behind the point, which fills the first two reals.
        reals[2] = foot.w;
        return store(foot.point, reals);
      }
      case PointQuery::point: return store(point_on(contour, w), reals);
      case PointQuery::position: *integer = static_cast<int32_t>(position_against(contour, p)); return;
      case PointQuery::bisector:
      case PointQuery::before:
      case PointQuery::after: {
        // The mode word itself selects the side of the corner, which works because the PointQuery
        // values 2, 5 and 6 are AtCorner values too.
        const ContourTangent tangent = tangent_on(contour, w, AtCorner{*mode});
        *integer = tangent.corner ? 1 : 0;
        return store(tangent.direction, reals);
      }
    }
    fail(Error::bad_argument, "NRTPRPT;");
  });
}

void nrtkbfo(const int32_t* mode, const int32_t* plane, const double* xy, const int32_t* n, const int32_t* numbers,
             int32_t* nearest, int32_t* ier) {
  // A local result lets `nearest` be written once at the end, with 0 if the search failed.
  int32_t found = 0;
  report(ier, [&] {
    if (*mode != 1) fail(Error::bad_value, "NRTKBFO  ");
    // A negative n is treated as an empty list; without the max the end would lie before the
    // start.
    found = nearest_contour(*plane, {numbers, numbers + std::max(*n, 0)}, point(xy));
  });
  *nearest = found;
}

// Both results come from the same nearest spot and are written only when the search succeeds.
void nrtproj(const int32_t* plane, const int32_t* number, const double* xy, double* d, int32_t* value, int32_t* ier) {
  report(ier, [&] {
    const NearestAttribute nearest = attribute_near({*plane, *number}, point(xy));
    *d = nearest.distance;
    *value = nearest.attribute;
  });
}

void nrtkdpl(const int32_t* mode, const int32_t* plane, const double* line, int32_t* number, int32_t* ier) {
  report(ier, [&] {
    // Mode 1 is the only one accepted. `line` holds four reals, the two end points of the probe,
    // and the number of the stored contour goes back to the caller.
    if (*mode != 1) fail(Error::bad_argument, "NRTKDPL;");
    *number = store_probe(*plane, point(line), point(line + 2));
  });
}
