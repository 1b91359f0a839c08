/*
 * A contour is offset by two distances in a row, on contour sets in memory; the results become
 * trajectories on the caller's stack only at the very end. Each of the two offsets collects its
 * loops one at a time and combines those that meet. Tiny elements are dropped before and after
 * each offset, and the cleaning tolerance is derived from the distances, so that it stays small
 * beside them. The cleaned and the smoothed form share this path and differ in how they treat the
 * source and the result. The test against obstacles repeats the cleaned form with a shrinking
 * first distance.
 */
#include "pocketing/levels/double_offset.hpp"

#include <algorithm>

#include "kernel/loop_bridge.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "offsets_booleans/contour_sets/cleaning.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "offsets_booleans/offset/contour_offset.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

using offsets_booleans::Contact;
using offsets_booleans::CornerFlag;
using offsets_booleans::Flattening;

constexpr CornerFlag alternative_corners{11};

/// A contour of fewer elements has nothing to simplify.
constexpr int least_size_to_clean = 5;

// ---- Combining the loops of an offset ----

/// Of two loops that cannot be combined, the one with more elements is taken for the sound one.
void keep_richer(SideView loop, GrowableContourSet& loops) {
  // At equal sizes the loops collected so far stay.
  if (loop.size() <= loops[1].size()) return;
  loops.clear();
  loops.push_back(loop);
}

void unite(SideView loop, GrowableContourSet& loops) {
  // Only an empty or an undecidable union falls back on choosing one loop. Any other failure is
  // passed on.
  const Error failure = attempt([&] { offsets_booleans::combine_zone(loops, loop, {.island_attribute = 0}); });
  if (failure == Error::empty_result || failure == Error::undecidable) {
    keep_richer(loop, loops);
  } else {
    pass_on(failure);
  }
}

void add_loop(SideView loop, GrowableContourSet& loops) {
  if (loops.empty()) return loops.push_back(loop);
  // Crossings are dealt with first, because only then is a union possible. The position is asked
  // of loops that do not cross, and a loop put in front becomes loops[1], the one that keep_richer
  // compares with.
  const Contact contact = offsets_booleans::contact_between(loop, loops.elements());
  if (contact == Contact::several_points || contact == Contact::double_crossing) {
    unite(loop, loops);
  } else if (offsets_booleans::position_against(loops.elements(), loop) == offsets_booleans::RelativePosition::inside) {
    loops.insert(1, loop);
  } else if (contact == Contact::overlap) {
    keep_richer(loop, loops);
  } else {
    loops.push_back(loop);
  }
}

// ---- Cleaning ----

/// Half the machining tolerance, or less where that would swallow one of the distances.
double cleaning_tolerance(DoubleOffset offset) {
  double tolerance = options()[RealOption::tolerance] / 2;
  for (const double distance : {offset.first, offset.second, offset.first - offset.second}) {
    // Zero distances are skipped, or the tolerance would become zero. With a machining tolerance
    // of 0.1 the start is 0.05; a distance of 0.08 is not above twice that, so the tolerance drops
    // to 0.008. Later distances are compared with the lowered value.
    if (distance != 0 && std::abs(distance) <= 2 * tolerance) tolerance = 0.1 * std::abs(distance);
  }
  return tolerance;
}

double fine(double cleaning_tolerance) { return 0.1 * cleaning_tolerance; }

double smoothing_tolerance(DoubleOffset offset) {
  const double tolerance = options()[RealOption::tolerance];
  const double travel = std::abs(offset.first - offset.second);
  // Half of a short travel, else half the machining tolerance: with a tolerance of 0.1, a travel
  // of 0.04 gives 0.02. Without travel the full tolerance is used, since half of nothing would be
  // no tolerance at all.
  return (travel > 0 && travel <= tolerance ? travel : tolerance) / 2;
}

void drop_tiny_elements(GrowableContourSet& contours) {
  offsets_booleans::remove_tiny_elements(contours);
  // Backwards, because erasing a contour moves the later ones down.
  for (int k = contours.size(); k >= 1; --k) {
    if (contours[k].empty()) contours.erase(k);
  }
}

void clean(GrowableContourSet& contours, double tolerance, Flattening flattening = Flattening::coarse) {
  const offsets_booleans::Cleaning cleaning{offsets_booleans::CleaningMode::spare_arc_contours, 0, tolerance,
                                            flattening};
  // A set that the cleaning refuses with bad_value counts as nothing left.
  if (!failing_as(Error::bad_value, [&] { return offsets_booleans::clean_contours(contours, cleaning); }))
    contours.clear();
}

// ---- The two offsets ----

struct OffsetTwice {
  GrowableContourSet contours;
  int count_after_first = 0;

  // The count is the one from halfway. If the first offset leaves two contours and the second
  // joins them into one, one is stored and 2 is returned.
  int store_on(TrajectoryStack results) const {
    store_trajectories(contours, results);
    return contours.empty() ? 0 : count_after_first;
  }
};

OffsetTwice offset_twice(ContourSetView source, DoubleOffset offset, double tolerance) {
  GrowableContourSet halfway;
  offset_and_combine(source, offset.first, tolerance, halfway);
  drop_tiny_elements(halfway);
  // Cleaning halfway is only for a real second offset; otherwise the contours are the final ones,
  // and the callers clean or smooth those themselves.
  if (std::abs(offset.second) > tol(TOL_POINT) && !halfway.empty()) clean(halfway, tolerance);

  OffsetTwice result{.count_after_first = halfway.size()};
  offset_and_combine(halfway, offset.second, tolerance, result.contours);
  drop_tiny_elements(result.contours);
  return result;
}

/// Shrinks the first distance until the offset leaves something, and tries without it last.
void offset_something(Trajectory contour, DoubleOffset offset, TrajectoryStack results) {
  constexpr double shrinkage = 0.8F;
  bool last_attempt = offset.is_null();
  while (offset_cleaned(contour, offset, results) == 0) {
    if (last_attempt) fail(Error::bad_argument);
    const double former = std::exchange(offset.first, shrinkage * offset.first);
    // The first distance goes 5, 4, 3.2 and so on. Comparing it with the former value also ends
    // the loop for a distance that multiplying does not shrink, such as an infinite one.
    const bool shrinks_on = std::abs(offset.first) > tol(TOL_POINT) && std::abs(offset.first) < std::abs(former);
    last_attempt = !shrinks_on || std::abs(offset.net()) < tol(TOL_POINT);
    // One more attempt follows with the second distance alone, and if that leaves nothing either,
    // the call fails.
    if (last_attempt) offset.first = 0;
  }
}

bool touches_or_holds(Trajectory contour, Trajectory obstacle) {
  const contour_table::Overlap overlap = overlap_between(contour, obstacle);
  // lies_within is meant for contours that do not cross, so it is asked only when the two do not
  // meet. A contour that lies wholly inside the obstacle gives false.
  return overlap.share_area && (overlap.meet || lies_within(obstacle, contour));
}

}  // namespace

void offset_and_combine(ContourSetView contours, double distance, double tolerance, GrowableContourSet& result,
                        bool alternative_mode) {
  const TrailEntry trail{"NRHSOFM;"};
  // The result is emptied before the contours are read, so they must not be a view of it.
  result.clear();
  if (std::abs(distance) <= tol(TOL_PARAM)) {
    for (const SideView contour : contours.contours()) result.push_back(contour.without_attributes());
    return;
  }

  // The loops are collected the wrong way round, because then the boolean of two is their union.
  const CornerFlag corners = alternative_mode ? alternative_corners : CornerFlag::arcs;
  // The result grows over all contours, so the loops of different contours are combined with each
  // other as well.
  for (const SideView contour : contours.contours()) {
    GrowableContourSet loops = offsets_booleans::offset_contour(contour, distance, corners, tolerance);
    for (int k = 1; k <= loops.size(); ++k) {
      reverse(loops[k]);
      add_loop(loops[k].without_attributes(), result);
    }
  }
  // Turns the collected loops the right way round again. The plain copies for a zero distance have
  // returned before this and were never turned.
  for (int k = 1; k <= result.size(); ++k) reverse(result[k]);
}

int offset_cleaned(Trajectory contour, DoubleOffset offset, TrajectoryStack results) {
  const TrailEntry trail{"NRHSOF1;"};
  const double tolerance = cleaning_tolerance(offset);
  GrowableContourSet source = gather(contour);
  drop_tiny_elements(source);
  if (contour.size() >= least_size_to_clean) {
    // A native contour, or one that is only copied, is cleaned with a tenth of the tolerance, so
    // that it hardly moves: 0.005 instead of 0.05.
    const bool keep_close = offset.is_null() || contour.kind() == HsmKind::native;
    clean(source, keep_close ? fine(tolerance) : tolerance);
  }

  OffsetTwice result = offset_twice(source, offset, tolerance);
  if (!offset.is_null() && !result.contours.empty()) clean(result.contours, tolerance);
  return result.store_on(results);
}

int offset_smoothed(Trajectory contour, DoubleOffset offset, TrajectoryStack results) {
  const TrailEntry trail{"NRHSOF2;"};
  const double tolerance = cleaning_tolerance(offset);
  GrowableContourSet source = gather(contour);
  drop_tiny_elements(source);
  // Unlike offset_cleaned, this cleans the source finely whatever its kind or size, but leaves it
  // alone for a null offset.
  if (!offset.is_null()) clean(source, fine(tolerance), Flattening::fine);

  OffsetTwice result = offset_twice(source, offset, tolerance);
  // When smoothing fails with bad_value the contours are kept, where a failed cleaning would have
  // emptied the set.
  if (!offset.is_null()) failing_as(Error::bad_value, [&] { smooth(result.contours, smoothing_tolerance(offset)); });
  return result.store_on(results);
}

bool offset_meets(Trajectory contour, DoubleOffset offset, TrajectoryStack obstacles, TrajectoryStack results) {
  const TrailEntry trail{"NRHSOA;"};
  require_records(obstacles, narrow_record);
  if (obstacles.empty()) return false;
  if (!results) fail(Error::bad_argument);
  require_records(results, narrow_record);
  // The test below runs over the whole stack, so contours already on it would be taken for results
  // of this offset.
  if (!results.empty()) fail(Error::bad_argument);

  offset_something(contour, offset, results);
  for (const Trajectory result : results.items()) {
    for (const Trajectory obstacle : obstacles.items()) {
      if (touches_or_holds(result, obstacle)) return true;
    }
  }
  return false;
}

}  // namespace qor::pocketing
