/*
 * Moves segments and arcs sideways, to the left of their direction for a positive distance. The
 * array engine needs an offset for every element and stops at the first that has none, while the
 * side engine drops such elements and closes up the rows. A single distance for a side is treated
 * as a thickness table of one row, so both forms of `offset_side` share one path.
 */
#include "offsets_booleans/offset/element_offset.hpp"

#include "kernel/sides/transforms.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

ElementOffset offset_segment(const Element& element, double distance) {
  const Segment segment = element.segment();
  const double length = segment.length();
  // This must come before the division by the length, which could otherwise be by zero.
  if (length < tol(TOL_POINT)) return {OffsetStatus::too_short, element};
  const Vec2 shift = distance * left_normal(segment.vector() / length);
  return {OffsetStatus::done, element.with_row(Element{Segment{segment.start + shift, segment.end + shift}}.row)};
}

ElementOffset offset_arc(const Element& element, double distance) {
  Arc arc = element.arc();
  // The left of a counter-clockwise arc is towards its centre: with radius 5 and distance 2 it
  // shrinks to 3, while a clockwise one grows to 7.
  arc.radius += arc.is_counter_clockwise() ? -distance : distance;
  if (arc.radius < -tol(TOL_POINT)) {
    // A negative radius describes the same points as its positive value with the angles half a
    // turn on. Radius 5 at distance 7 gives -2, stored as 2. Both angles get the same turn, which
    // keeps the sweep, and it is subtracted when both exceed pi, so that they do not grow past a
    // full turn.
    const double half_turn = arc.start_angle > pi && arc.end_angle > pi ? -pi : pi;
    const Arc turned_over{arc.centre, -arc.radius, arc.start_angle + half_turn, arc.end_angle + half_turn};
    return {OffsetStatus::turned_over, element.with(turned_over).with_code(ICER_COLLAPSED_ARC)};
  }
  // Larger negative radii have returned above, so this takes what lies within TOL_POINT of zero on
  // either side.
  if (arc.radius < tol(TOL_POINT)) {
    arc.radius = 0;
    return {OffsetStatus::shrunk_to_point, element.with(arc).with_code(ICER_COLLAPSED_ARC)};
  }
  return {OffsetStatus::done, element.with(arc)};
}

/// What a thickness table holds for one element.
struct Thickness {
  double distance = 0;
  std::array<double, 2> shifts{};
};

void add_row(const ThicknessTable& table, int64_t number, Thickness& sum) {
  using enum ThicknessTable::Layout;
  // Rows are numbered from 1 and lie one after another. In a layout of three values, row 3 starts
  // after 6 values, with the distance first and the two shifts behind it.
  const double* value = table.values + (number - 1) * (static_cast<int>(table.layout) + 1);
  // Values are added to the sum, not assigned, because `thickness_of` may call this for two rows.
  if (table.layout != shifts) sum.distance += *value++;
  if (table.layout == distance) return;
  for (double& shift : sum.shifts) shift += *value++;
}

Thickness thickness_of(const ThicknessTable& table, int64_t attribute) {
  using enum ThicknessTable::Rows;
  Thickness sum;
  if (table.rows == first || table.rows == first_plus_by_attribute) add_row(table, 1, sum);
  if (table.rows == by_attribute) add_row(table, attribute, sum);
  // Here attribute 2 adds row 3 to row 1, whereas `by_attribute` reads row 2 alone.
  if (table.rows == first_plus_by_attribute) add_row(table, attribute + 1, sum);
  return sum;
}

bool has_row_for_every_element(const ThicknessTable& table, SideView side) {
  using enum ThicknessTable::Rows;
  if (table.rows != by_attribute && table.rows != first_plus_by_attribute) return true;
  // The least attribute is the one that leads to row 1. Only this lower bound is tested, so the
  // caller's values must reach the row of the largest attribute.
  const int32_t least = table.rows == by_attribute ? 1 : 0;
  return std::all_of(side.begin(), side.end(), [&](const Element& element) { return element.attribute >= least; });
}

std::optional<Element> moved_by_table(Element element, const ThicknessTable& table) {
  const Thickness thickness = thickness_of(table, element.attribute);
  // With shifts alone nothing is offset, so even a very short segment stays and is merely
  // translated.
  if (table.layout != ThicknessTable::Layout::shifts) {
    const ElementOffset offset =
        element.is_segment() ? offset_segment(element, thickness.distance) : offset_arc(element, thickness.distance);
    if (!offset.exists()) return std::nullopt;
    element = offset.element;
  }
  for (const int k : {0, 1}) {
    if (std::abs(thickness.shifts[k]) > tol(TOL_POINT))
      element = translated(element, thickness.shifts[k] * table.shift_directions[k]);
  }
  return element;
}

}  // namespace

ElementOffset offset_element(const Element& element, double distance) {
  if (element.code == ICER_SEGMENT) return offset_segment(element, distance);
  if (element.code == ICER_ARC) return offset_arc(element, distance);
  return {OffsetStatus::bad_code, element};
}

// `target` needs as many rows as `source`. On false, the rows before the failing element have
// already been written.
bool offset_elements(SideView source, double distance, SideTable target) {
  for (int i = 1; i <= source.size(); ++i) {
    const ElementOffset offset = offset_element(source[i], distance);
    if (!offset.exists()) return false;
    target.set(i, offset.element);
  }
  return true;
}

void offset_side(SideTable& side, double distance) {
  offset_side(side, ThicknessTable{ThicknessTable::Rows::first, ThicknessTable::Layout::distance, &distance});
}

void offset_side(SideTable& side, const ThicknessTable& table) {
  using enum ThicknessTable::Layout;
  const TrailEntry trail{"NCSTHK;"};
  const bool known_layout = table.layout == distance || table.layout == shifts || table.layout == distance_and_shifts;
  if (!known_layout || !has_row_for_every_element(table, side)) fail(Error::bad_argument);

  int kept = 0;
  for (const Element& element : side) {
    // `kept` never passes the element being read, so compacting in place overwrites no row that is
    // still to come.
    if (const auto moved = moved_by_table(element, table)) side.set(++kept, *moved);
  }
  side.truncate(kept);
  // A side that was empty from the start fails in the same way.
  if (side.empty()) fail(Error::offset_vanished);
}

std::optional<double> common_distance(const ThicknessTable& table, SideView side) {
  if (side.empty() || table.layout == ThicknessTable::Layout::shifts || !has_row_for_every_element(table, side))
    return std::nullopt;
  const Thickness first = thickness_of(table, side[1].attribute);
  const bool common = std::all_of(side.begin(), side.end(), [&](const Element& element) {
    const Thickness thickness = thickness_of(table, element.attribute);
    // Distances are compared exactly, and any shift other than zero rules out a common distance.
    // The first element is tested as well, which covers its own shifts.
    return thickness.distance == first.distance && thickness.shifts == std::array<double, 2>{};
  });
  return common ? std::optional{first.distance} : std::nullopt;
}

void make_codes_plain(SideTable side) {
  for (int i = 1; i <= side.size(); ++i) {
    // Odd codes count as segments, except that of a collapsed arc, which has to become a plain
    // arc.
    const bool is_segment = side.code(i) % 2 != 0 && side.code(i) != ICER_COLLAPSED_ARC;
    side.set_code(i, is_segment ? ICER_SEGMENT : ICER_ARC);
  }
}

}  // namespace qor::offsets_booleans
