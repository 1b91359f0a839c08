/*
 * Orders the finish contours by nearest neighbour and machines them as one continuous path. Taking
 * a contour out of the remaining ones also records its attachment, and the later steps read their
 * start and end positions from these records, so the whole chain has to be built before it is
 * machined. The path is appended to the results as a way in, then cuts and links in turn, then a
 * way out.
 */
#include "pocketing/finish/finish_chain.hpp"

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/measures.hpp"
#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/finish/finish_attachments.hpp"
#include "pocketing/finish/finish_cuts.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/links/approaches.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/links/turning_link.hpp"
#include "pocketing/links/verification.hpp"
#include "pocketing/trajectories/nearest.hpp"
#include "pocketing/trajectories/results.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

constexpr double comparison_tolerance = 0.1;

/// Takes out the contour whose measure has the least `distance`, the later of equals, and gives it with that measure.
template <class Measure>
auto take_least(std::vector<Trajectory>& remaining, Measure measure) {
  Nearest<std::pair<std::ptrdiff_t, std::invoke_result_t<Measure, Trajectory>>> nearest;
  for (std::ptrdiff_t k = 0; k < std::ssize(remaining); ++k) {
    const auto measured = measure(remaining[k]);
    nearest.offer({k, measured}, measured.distance);
  }
  const auto [place, least] = nearest.required();
  // The contour is copied before the erase, after which the same place holds the next contour or
  // none.
  const std::pair taken{remaining[place], least};
  remaining.erase(remaining.begin() + place);
  return taken;
}

Point end_of(ResultStack results) {
  // Without results there is no last position, and the default point serves as the start.
  if (results.empty()) return {};
  const Trajectory last = results.back().trajectory;
  return point_on(last.key(), last.elements().end_w());
}

/// From the position on the contour to the point.
Trajectory move_off(Trajectory contour, const PointRecord& position, Point to, Rotation turn) {
  return start_trajectory(contour, position, to, options()[RealOption::transition_radius], turn);
}

void push_return(Trajectory move, Trajectory contour, double w, ResultStack results) {
  verify_link(TrajectoryKind::return_move, {.to = contour, .to_w = w, .piece = move}, results);
}

}  // namespace

void finish_sides(TrajectoryStack contours, ResultStack results) {
  const TrailEntry trail{"NRHSIFI;"};
  require_records(results, wide_record, Error::bad_value);
  finish_sides_from(end_of(results), contours, results);
}

void finish_sides_from(Point start, TrajectoryStack contours, ResultStack results) {
  const TrailEntry trail{"NRHSIFT;"};
  require_records(contours, narrow_record);
  std::vector<Trajectory> remaining = contours.items();
  // An empty stack adds nothing; it also keeps the nearest search from failing on an empty list.
  if (remaining.empty()) return;

  std::vector<Trajectory> way_out{take_nearest(start, remaining)};
  while (!remaining.empty()) way_out.push_back(take_nearest(way_out.back(), remaining));
  // A copy is needed because a vector cannot insert a range of its own elements into itself.
  std::vector<Trajectory> chain = way_out;
  // The way back leaves out the last contour, which is cut only once: A, B, C becomes A, B, C, B,
  // A. A single contour stays a chain of one.
  chain.insert(chain.end(), way_out.rbegin() + 1, way_out.rend());
  machine_chain(ChainExit::lead_arc, start, chain, results);
}

Trajectory take_nearest(Point start, std::vector<Trajectory>& remaining) {
  const TrailEntry trail{"NRHSIUT;"};
  const auto [nearest, foot] = take_least(remaining, [&](Trajectory c) { return project_on(c.key(), start); });
  attach_entry(nearest, foot.point);
  return nearest;
}

Trajectory take_nearest(Trajectory previous, std::vector<Trajectory>& remaining) {
  const TrailEntry trail{"NRHSIUT;"};
  contour_table::check_comparison_tolerance(comparison_tolerance);
  const auto [nearest, pair] =
      take_least(remaining, [&](Trajectory c) { return closest_pair(previous.key(), c.key()); });
  // The first point belongs to `previous`, because that contour was passed first to the measure.
  attach_pair(previous, pair.on_a, nearest, pair.on_b);
  return nearest;
}

void machine_chain(ChainExit exit, Point start, std::span<const Trajectory> chain, ResultStack results) {
  const TrailEntry trail{"NRHSIKT;"};
  checked(exit);
  if (chain.empty()) return;
  checked(options().rotation());
  const Rotation sense = finish_sense();

  const Trajectory first = chain.front();
  // The first and the last contour of the chain both need an entry attachment, and neighbours need
  // one to each other; otherwise the lookup fails.
  const PointRecord entry = attachment_to(first, {}).before;
  // `sense` speaks of increasing W, which is clockwise in the plane on a contour stored clockwise.
  // There, a counter-clockwise `sense` gives a clockwise turn.
  const Rotation turn = runs_counter_clockwise(first) ? sense : opposite(sense);
  const Trajectory way_in = move_off(first, entry, start, turn);
  // The move was built from the contour to the start point, and has to be run the other way.
  way_in.reverse();
  push_return(way_in, first, entry.w, results);

  Trajectory previous;
  // In A, B, A the cuts are none-A-B, A-B-A and B-A-none. An empty neighbour selects the entry
  // attachment, which ends the path where it began.
  for (std::size_t k = 0; k < chain.size(); ++k) {
    const Trajectory next = k + 1 < chain.size() ? chain[k + 1] : Trajectory{};
    cut_between_attachments(sense, chain[k], previous, next, results);
    if (next) link_finish_contours(chain[k], next, results);
    previous = chain[k];
  }

  const Trajectory last = chain.back();
  const PointRecord way_off = attachment_to(last, {}).after;
  if (exit == ChainExit::lead_arc) {
    push_move(retract_arc(last, way_off.w), TrajectoryKind::retract, results);
  } else {
    // This move is not reversed, unlike the way in, so it takes the opposite turn.
    push_return(move_off(last, way_off, start, opposite(turn)), last, way_off.w, results);
  }
}

void link_finish_contours(Trajectory from, Trajectory to, ResultStack results) {
  const TrailEntry trail{"NRHSITR;"};
  // Leaving at `after` and arriving at `before` puts the full overlap of both contours inside
  // their cuts.
  const PointRecord start = attachment_to(from, to).after;
  const PointRecord end = attachment_to(to, from).before;
  turning_link(TrajectoryKind::return_move, from, finish_sense(), start, to, end, results, LinkStart::fixed);
}

}  // namespace qor::pocketing
