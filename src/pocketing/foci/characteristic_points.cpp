/*
 * Compares the first native contour with each focus that is not terminal and turns their close
 * passages into records that hold both ends and an open or wall flag. The records of one focus are
 * built as a batch, thinned by keep_open_edges and pushed together, which keeps them consecutive
 * on the stack. Terminal foci get no points, so find_centre_points has to supply their centres by
 * its second pass.
 */
#include "pocketing/foci/characteristic_points.hpp"

#include <algorithm>

#include "contour_table/operations/comparisons.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

using contour_table::Passage;

// The parameter w is first resolved to an element, and that element's attribute decides. A w that
// resolves to no element fails instead of passing for a wall.
bool is_on_open_edge(SideView boundary, double w) {
  const auto position = walking_position(boundary.size(), w, Sense::forwards);
  if (!position) fail(Error::bad_argument);
  return boundary.attribute(position->element) == FLAG_OPEN;
}

std::vector<CharacteristicPointRecord> points_of(const FocusRecord& record, Trajectory boundary,
                                                 BoundarySampling sampling) {
  // The boundary goes in as contour a and the focus as contour b. The record below reads its two
  // ends by that order, so the arguments cannot be swapped alone.
  const std::vector<Passage> passages =
      close_passages(boundary.key(), record.focus.key(), {sampling.tolerance, sampling.step, record.depth}).passages;
  const SideView edges = boundary.elements();
  std::vector<CharacteristicPointRecord> points;
  points.reserve(passages.size());
  for (const Passage& passage : passages) {
    // The kind of the passage is cast straight to PointType, so the numbers of both enums have to
    // agree.
    points.push_back({.boundary = boundary,
                      .focus = record.focus,
                      .type = static_cast<PointType>(passage.kind),
                      .side = is_on_open_edge(edges, passage.w_on_a) ? FLAG_OPEN : FLAG_WALL,
                      .on_boundary = {passage.on_a, passage.w_on_a},
                      .on_focus = {passage.on_b, passage.w_on_b}});
  }
  // Thinning happens for each focus separately, so an open edge near one focus does not cost
  // another focus its wall points.
  keep_open_edges(points);
  return points;
}

}  // namespace

void sample_characteristic_points(BoundarySampling sampling, TrajectoryStack native, FocusStack foci,
                                  CharacteristicPointStack points) {
  const TrailEntry trail{"NRHSRPT;"};
  // The negated form also refuses a tolerance or step that is not a number, since comparisons with
  // it are false.
  if (!(0 < sampling.tolerance && sampling.tolerance < sampling.step)) fail(Error::bad_argument);
  require_records(points, wide_record);
  require_records(native, narrow_record);
  require_records(foci, wide_record);
  if (points.record_count() != 0 || native.empty() || foci.empty()) fail(Error::bad_argument);
  for (const FocusRecord& record : foci.items()) {
    if (record.focus.kind() != HsmKind::terminal) points.push_all(points_of(record, native[1], sampling));
  }
}

void find_characteristic_points(TrajectoryStack native, FocusStack foci, CharacteristicPointStack points) {
  const TrailEntry trail{"NRHSKPT;"};
  const double tolerance = working_tolerance();
  const double width = minimum_width();
  // The step has to exceed the tolerance. With tolerance 0.01 and width 0.5 the step is 0.5; with
  // tolerance 0.5 and width 0.3 it becomes 1.0.
  sample_characteristic_points({tolerance, tolerance < width ? width : 2 * tolerance}, native, foci, points);
}

CharacteristicPointRecord characteristic_point(CharacteristicPointStack points, int number) {
  const TrailEntry trail{"NRHSRCP;"};
  require_records(points, wide_record, Error::bad_value);
  if (number < 1 || number > points.size()) fail(Error::bad_value);
  const CharacteristicPointRecord point = points[number];
  point.check_side(Error::bad_value);
  return point;
}

// Wall, open, wall is reduced to the one open point, while a list that is empty or wholly on walls
// stays as it is.
void keep_open_edges(std::vector<CharacteristicPointRecord>& points) {
  const auto is_on_wall = [](const CharacteristicPointRecord& point) { return point.side == FLAG_WALL; };
  if (!std::ranges::all_of(points, is_on_wall)) std::erase_if(points, is_on_wall);
}

Owned<TrajectoryStack> terminal_contours(TrajectoryStack contours) {
  const TrailEntry trail{"NRHSRCS;"};
  require_records(contours, narrow_record);
  std::vector<Trajectory> terminal = contours.items();
  std::erase_if(terminal, [](Trajectory contour) { return contour.kind() != HsmKind::terminal; });
  return terminal.empty() ? Owned{TrajectoryStack{}} : stack_of(terminal);
}

}  // namespace qor::pocketing
