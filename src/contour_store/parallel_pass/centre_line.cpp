#include "contour_store/parallel_pass/centre_line.hpp"

#include "contour_store/parallel_pass/steps.hpp"
#include "contour_store/parameters/settings.hpp"
#include "contour_store/parameters/tool.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_store {
namespace {

/// From the first to the last crossing of the axis with an offset, which must be one contour.
Segment chord_of(const ContourNumbers& offset, ContourNumber axis) {
  const Crossings crossings = crossings_of(axis, only_one_of(offset, step_error::bad_contour));
  if (crossings.count < 2) fail(step_error::bad_contour);
  return {crossings.nearest, crossings.farthest};
}

void trace_line(std::string_view title, const Segment& line) {
  trace_message(title);
  trace_each("TMAT1", Element{line}.row);
  trace_rule();
}

/// The origin stands in for a point that is not given.
Point wanted_point(const GeometrySlot& slot, const std::string& name) {
  const Point point = slot.flag == PointFlag::not_given ? Point{} : slot.point;
  trace_message(name + " POINT ---");
  trace_code(name + " PT =", slot.flag);
  trace_each("XY" + name, point);
  trace_rule();
  return point;
}

Segment directed(const Segment& line) {
  const Point start = wanted_point(settings::start(), "START");
  bool backwards = distance(line.end, start) < distance(line.start, start);
  if (settings::start().flag == PointFlag::not_given) {
    const Point end = wanted_point(settings::end(), "END");
    backwards = backwards || distance(line.start, end) < distance(line.end, end);
  }
  return backwards ? Segment{line.end, line.start} : line;
}

Point end_nearer_to(Point p, const Segment& chord) {
  return distance(chord.start, p) < distance(chord.end, p) ? chord.start : chord.end;
}

/// Where the line leaves the overhang contour. When the part is too narrow to have one, that place is extrapolated from
/// the line's present end, which lies `clearance` outside the part, through an offset by half the distance.
Point replunge_end(const Segment& line, ContourNumber part, ContourNumber axis, double clearance) {
  const double overhang = current_tool().overhang_offset(settings::overhang_ratio());
  trace_real("OFFSET =", overhang);
  const ContourNumbers overhang_contour = offset_pieces(part, overhang);
  if (!overhang_contour.empty()) return end_nearer_to(line.end, chord_of(overhang_contour, axis));

  const double half = overhang / 2;
  trace_real("OFFSET =", half);
  const Segment chord = chord_of(offset_pieces(part, half), axis);
  const Vec2 direction = direction_of(line);
  const Point halfway = end_nearer_to(line.end, chord);
  const double shift = distance(halfway, line.end) * half / (half + clearance);
  trace_each("DIST", std::array{distance(chord.start, line.end), distance(chord.end, line.end)});
  trace_real("DECALAGE =", shift);
  trace_each("XY", halfway);
  return halfway - shift * direction;
}

}  // namespace

ContourNumber store_centre_line(ContourNumber part, double allowance) {
  const TracedRoutine traced{"NOG101"};
  const TrailEntry trail{"NOG101  "};
  const auto [lowest, highest] = extremities_of(part);
  const ContourNumber axis = store_horizontal(midpoint(lowest.first.point, highest.first.point).y);
  const double clearance = current_tool().diameter / 2 + allowance;
  const Segment across = chord_of(offset_pieces(part, -clearance), axis);
  trace_line("TMAT1 INITIAL -", across);

  Segment line = directed(across);
  if (settings::replunges()) line.end = replunge_end(line, part, axis, clearance);
  trace_line("TMAT1 ---", line);
  return store_line(line);
}

}  // namespace qor::contour_store
