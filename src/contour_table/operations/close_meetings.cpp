#include "contour_table/operations/close_meetings.hpp"

#include <algorithm>
#include <optional>

#include "kernel/contours/proximity.hpp"
#include "kernel/elements/element_edits.hpp"
#include "kernel/sides/w_parameter.hpp"

namespace qor::contour_table {
namespace {

/// As multiples of TOL_POINT. Stored results depend on the single precision of the root of 2.
constexpr double close_meeting = 2;
constexpr double near_vertex = 1.414F;

/// The element that ends at the vertex of `element` near which one of the points lies.
std::optional<int> element_before_vertex(SideView side, int element, Point p, Point q) {
  const double radius = near_vertex * tol(TOL_POINT);
  const EndsNear near_p = ends_near(side[element], p, radius);
  const EndsNear near_q = ends_near(side[element], q, radius);
  if (near_p.start || near_q.start) return side.previous(element);
  if (near_p.end || near_q.end) return element;
  return std::nullopt;
}

void cut_back(SideTable side, int element, Point meeting, SideView other) {
  side.set_row(element, longer_part_at_foot(side[element], project_on_side(meeting, other).point));
}

}  // namespace

int clean_close_meetings(SideTable a, SideTable b) {
  const std::vector<IntersectionRecord> meetings = intersect_sides(a, b, Filtering::off).records;
  const int cuts_of_a = clean_close_meetings(a, b, meetings);
  return cuts_of_a + clean_close_meetings(b, a, with_sides_exchanged(meetings));
}

int clean_close_meetings(SideTable side, SideView other, std::vector<IntersectionRecord> meetings) {
  if (side.empty()) return 0;
  for (IntersectionRecord& meeting : meetings) meeting.w1 = std::clamp(meeting.w1, 1.0, side.end_w());
  sort_records(meetings, {.key = SortKey::w1_increasing, .merge = false});

  int cuts = 0;
  for (std::size_t k = 1; k < meetings.size(); ++k) {
    const Point earlier = meetings[k - 1].point;
    const Point later = meetings[k].point;
    if (!(distance(earlier, later) < close_meeting * tol(TOL_POINT))) continue;
    // Away from a vertex there is nothing to cut: it would take up to half of the element away.
    const auto before = element_before_vertex(side, position_at(side.size(), meetings[k].w1).element, earlier, later);
    if (!before) continue;
    cut_back(side, *before, earlier, other);
    cut_back(side, side.next(*before), later, other);
    cuts += 2;
  }
  return cuts;
}

std::vector<IntersectionRecord> with_sides_exchanged(std::vector<IntersectionRecord> records) {
  for (IntersectionRecord& record : records) std::swap(record.w1, record.w2);
  return records;
}

}  // namespace qor::contour_table
