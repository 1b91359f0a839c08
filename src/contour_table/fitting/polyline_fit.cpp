#include "contour_table/fitting/polyline_fit.hpp"

#include "contour_table/fitting/first_pass.hpp"
#include "contour_table/fitting/fit_errors.hpp"
#include "contour_table/fitting/point_set.hpp"
#include "contour_table/fitting/straight_runs.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/sides/portions.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr double internal_tolerances_per_deviation = 20;
constexpr double least_curvature = 1e-6;
/// Points this near to a line, in point tolerances, are on it whatever the stages have made of them.
constexpr double dead_straight = 0.1;

constexpr double fewest_closing_points = 5;
/// Beyond the polyline's own count. Only a first step far shorter than the others asks for more.
constexpr double most_extra_closing_points = 10'000;

Segment end_to_end(PointCycle polyline) { return polyline.chord({1, polyline.size()}); }

bool is_sound(PointCycle polyline, Closure closure) {
  const auto is_lost = [&](int i) { return !std::isfinite(polyline[i].x) || !std::isfinite(polyline[i].y); };
  if (polyline.size() < 2 || polyline.find_first(is_lost) != 0) return false;
  const double gap = end_to_end(polyline).length();
  return closure == Closure::closed ? gap <= tol(TOL_POINT) : closure == Closure::open && gap > 0 && std::isfinite(gap);
}

/// From the last point back towards the first, spaced like the first two.
std::vector<double> closing_points(PointCycle polyline) {
  const Segment gap = end_to_end(polyline);
  const double spacing = polyline.step_from(1).length();
  const double wanted = spacing < tol(TOL_PARAM) ? 0 : gap.length() / spacing;
  const auto count =
      static_cast<int64_t>(std::clamp(wanted, fewest_closing_points, polyline.size() + most_extra_closing_points));
  std::vector<double> xy;
  for (int64_t j = 0; j < count; ++j) {
    const Point p = gap.end - static_cast<double>(j) * gap.vector() / static_cast<double>(count);
    xy.insert(xy.end(), {p.x, p.y});
  }
  return xy;
}

PointSetBuffer lay_out(PointCycle polyline, Closure closure) {
  PointSetBuffer buffer = start_point_set();
  int32_t records = 0;
  append_record(buffer, RecordType::polyline, ++records, polyline);
  if (closure == Closure::open) {
    const std::vector<double> xy = closing_points(polyline);
    append_record(buffer, RecordType::closing, ++records, {static_cast<int>(xy.size() / 2), xy.data()});
  }
  finish_point_set(buffer, records);
  return buffer;
}

/// Gives the string that was fitted.
PointString fit_point_set(const PointSetBuffer& buffer, const FitSettings& settings, FittedSideTable& side) {
  const TrailEntry trail{"NRTLIS  "};
  PointString string = read_point_set(buffer.words.data(), tol(TOL_POINT), settings.stair_distance);
  fit_string(string, settings.deviation, side);
  return string;
}

/// The W at which the contour enters a record, whose first point is `p`. Its position alone would not tell, since the
/// polyline may pass there more than once. Fails when the linking has rounded that vertex off, or a stair has moved it.
double start_of_record(RecordType type, Point p, SideView contour) {
  const int first = Cycle{contour.size()}.find_first([&](int i) {
    return record_type(contour[i]) == type && record_type(contour[contour.previous(i)]) != type &&
           distance(start_point(contour[i]), p) <= tol(TOL_POINT);
  });
  if (first != 0) return first;
  fail(project_on_side(p, contour).distance > tol(TOL_POINT) ? Error::bad_value : Error::bad_argument);
}

Contour own_part(SideView contour, PointCycle polyline, Closure closure) {
  Walk walk{1, contour.end_w(), Sense::forwards, tol(TOL_POINT), w_epsilon};
  if (closure == Closure::open) {
    walk.from = start_of_record(RecordType::polyline, polyline[1], contour);
    walk.to = start_of_record(RecordType::closing, polyline[polyline.size()], contour);
  }
  Contour numbered;
  for (const Element& element : contour) numbered.push_back(element.with_attribute(start_number(element)));
  Contour part;
  copy_walk(numbered, walk, part);
  return part;
}

/// The linking goes by point numbers, which can be wrong where the string comes back to within the tolerance of itself.
/// This test goes by position alone.
bool follows_polyline(SideView contour, const PointString& string, double deviation) {
  const double reach = std::max(deviation, tol(TOL_POINT));  // Shorter elements are left out.
  const Cycle elements{contour.size()};
  int holder = 1;
  for (int number = 1; number <= string.size(); ++number) {
    if (string[number].type != RecordType::polyline) continue;
    const auto holds = [&](int i) { return nearest_point(string.points()[number], contour[i]).distance <= reach; };
    if (holds(holder)) continue;
    holder = elements.find_after(holder, holder, holds);
    if (!holds(holder)) return false;
  }
  return true;
}

bool is_one_segment(PointCycle polyline, double deviation) {
  const Segment chord = end_to_end(polyline);
  const auto strays = [&](int i) { return !(nearest_point(polyline[i], chord).distance <= deviation); };
  return !is_too_small_to_insert(chord) && polyline.find_first(strays) == 0;
}

}  // namespace

void fit_string(PointString& string, double deviation, FittedSideTable& side) {
  const double internal_tolerance = std::min(deviation / internal_tolerances_per_deviation, tol(TOL_POINT));
  const FitTarget target{string.points(), deviation, {internal_tolerance, tol(TOL_ANGLE), least_curvature}};
  mark_straight_runs(string, deviation);
  join_straight_runs(string, target);
  fit_marked_string(string, target, side);
}

Contour fit_polyline(PointCycle polyline, Closure closure, const FitSettings& settings) {
  const TrailEntry trail{"NRTLIS2;"};
  if (!is_sound(polyline, closure)) fail(Error::bad_argument);
  const PointSetBuffer buffer = lay_out(polyline, closure);
  FittedSideTable contour = FittedSideTable::with_fourth_column();
  PointString string;
  const Error error = attempt([&] { string = fit_point_set(buffer, settings, contour); });

  // Evenly spaced points on a line do bend for the stages, where the closing points turn back onto them.
  const bool unbent = error == fit_error::nothing_bends;
  const double straightness =
      unbent ? settings.deviation : std::min(settings.deviation, dead_straight * tol(TOL_POINT));
  if (closure == Closure::open && (unbent || error == Error::none) && is_one_segment(polyline, straightness)) {
    return {Element{end_to_end(polyline), ICER_SEGMENT, 1}};
  }
  pass_on(error);
  Contour part = own_part(contour, polyline, closure);
  if (part.empty() || !follows_polyline(part, string, settings.deviation)) fail(Error::bad_value);
  return part;
}

}  // namespace qor::contour_table
