/*
 * Averages the focus ends of each focus's characteristic points into one centre, then samples the
 * contours of foci that got none. A terminal contour has no samples taken and borrows the nearest
 * centre already on the stack, so the pass over the points has to run before the missing foci are
 * filled in. Every mean is tested against its contour and moved onto it unless it lies inside.
 */
#include "pocketing/foci/centre_points.hpp"

#include "kernel/sides/portions.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/nearest.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

class MeanPoint {
 public:
  void add(Point p) {
    sum_ = sum_ + p;
    ++count_;
  }
  bool empty() const { return count_ == 0; }
  Point value() const { return sum_ / count_; }

 private:
  Vec2 sum_;
  int count_ = 0;
};

/// The mean of points on a bent focus can lie outside it.
Point kept_within(Trajectory focus, Point p) {
  // For a C-shaped focus the mean can fall in the gap, and its foot on the contour then stands in
  // for it.
  return position_against(focus.key(), p) == PointPosition::inside ? p : foot_on(focus, p).point;
}

bool counts_for_centre(const CharacteristicPointRecord& point) {
  point.check_side();
  // The check relies on sampled (0) and closest_pair (4) being the lowest and highest types, so a
  // type added outside that range is refused here.
  if (point.type < PointType::sampled || point.type > PointType::closest_pair) fail(Error::bad_argument);
  return point.type != PointType::ignored;
}

// Distances are measured from each centre to the focus contour, but the result is the centre
// itself, not its foot on the focus.
Point nearest_centre(Trajectory focus, CentrePointStack centres) {
  Nearest<Point> nearest;
  for (const CentrePointRecord& centre : centres.items()) {
    nearest.offer(centre.point, project_on(focus.key(), centre.point).distance);
  }
  return nearest.required();
}

Point mean_of_samples(SideView contour, double step) {
  MeanPoint mean;
  for (const double w : sample_by_length(contour, step)) mean.add(point_at(contour, w));
  return mean.value();
}

}  // namespace

void find_centre_points(CharacteristicPointStack points, CentrePointStack centres) {
  const TrailEntry trail{"NRHSFOC;"};
  const FocusStack foci = foci_of_run();
  require_records(points, wide_record);
  require_records(centres, wide_record);
  if (centres.record_count() != 0) fail(Error::bad_argument);

  const std::vector<CharacteristicPointRecord> all = points.items();
  for (auto point = all.begin(); point != all.end();) {
    const Trajectory focus = point->focus;
    MeanPoint mean;
    // Only this inner loop advances the iterator. It relies on the points of one focus being
    // consecutive: a focus split into two runs would get two centres.
    for (; point != all.end() && point->focus == focus; ++point) {
      if (counts_for_centre(*point)) mean.add(point->on_focus.point);
    }
    if (!mean.empty()) centres.push({.focus = focus, .point = kept_within(focus, mean.value())});
  }
  // Each run of points yields at most one centre, so a shortfall means that some focus had no
  // points or only ignored ones.
  if (centres.size() < foci.size()) add_missing_centre_points(foci, centres);
}

void add_missing_centre_points(FocusStack foci, CentrePointStack centres) {
  const TrailEntry trail{"NRHSFOE;"};
  require_records(foci, wide_record);
  require_records(centres, wide_record);
  for (const FocusRecord& record : foci.items()) {
    if (record.spare != 0) fail(Error::bad_argument);
    // The lookup sees centres pushed earlier in this loop, so a focus listed twice gets one
    // centre, and a terminal focus can borrow from a focus listed before it.
    if (!centre_of(record.focus, centres)) add_centre_point(record.focus, centres);
  }
}

void add_centre_point(Trajectory focus, CentrePointStack centres) {
  const TrailEntry trail{"NRHSFKB;"};
  const double step = minimum_width();
  const Point centre = focus.kind() == HsmKind::terminal ? nearest_centre(focus, centres)
                                                         : kept_within(focus, mean_of_samples(focus.elements(), step));
  centres.push({.focus = focus, .point = centre});
}

std::optional<Point> centre_of(Trajectory focus, CentrePointStack centres) {
  for (const CentrePointRecord& centre : centres.items()) {
    if (centre.spare != 0) fail(Error::bad_argument);
    if (centre.focus == focus) return centre.point;
  }
  return std::nullopt;
}

}  // namespace qor::pocketing
