// The element, a segment or an arc, and what can be said of one alone.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "kernel/tolerances.hpp"
#include "platform/vec2.hpp"

namespace qor::inline kernel {

enum ElementCode : int32_t {
  ICER_SEGMENT = 1,
  ICER_ARC = 2,
  ICER_COLLAPSED_ARC = 3,  ///< an arc that an offset shrank to radius 0 or turned over
  ICER_CORNER_ARC = 4,     ///< inserted at a corner by an offset
  ICER_JOIN_SEGMENT = 5,   ///< inserted at a corner by an offset
  ICER_LATHE_APPROACH = 6,
  ICER_LATHE_RETRACT = 7,
};

/// The range rule, which the element routines follow: codes other than 1 to 5 are segments.
constexpr bool is_arc_code(int32_t code) { return code >= ICER_ARC && code <= ICER_CORNER_ARC; }
/// The bit rule: codes other than 1 to 5 are arcs.
constexpr bool is_segment_code(int32_t code) { return code == ICER_SEGMENT || code == ICER_JOIN_SEGMENT; }

struct Segment {
  Point start;
  Point end;

  Vec2 vector() const { return end - start; }
  Vec2 direction() const { return unit(vector()); }
  double length() const { return norm(vector()); }
  Point point_at(double t) const { return start + t * vector(); }
};

/// Counter-clockwise when the end angle is the larger. Both angles lie within 0 to 4 pi, at most 2 pi apart.
struct Arc {
  Point centre;
  double radius = 0;
  double start_angle = 0;
  double end_angle = 0;

  /// Signed: positive counter-clockwise.
  double sweep() const { return end_angle - start_angle; }
  double span() const { return std::abs(sweep()); }
  double length() const { return span() * radius; }
  bool is_counter_clockwise() const { return start_angle < end_angle; }
  double angle_at(double t) const { return start_angle + t * sweep(); }
  Point point_at_angle(double angle) const { return centre + radius * direction_at(angle); }
  Point start() const { return point_at_angle(start_angle); }
  Point end() const { return point_at_angle(end_angle); }
  /// The unit tangent in the direction of travel; an arc without span counts as counter-clockwise.
  Vec2 tangent_at_angle(double angle) const { return (sweep() < 0 ? -1 : 1) * left_normal(direction_at(angle)); }
  /// The same arc with both angles raised by `angle`.
  Arc turned(double angle) const { return {centre, radius, start_angle + angle, end_angle + angle}; }
};

/// One row of a side table as a value, with everything that travels with it.
struct Element {
  static constexpr int row_size = 5;

  std::array<double, row_size> row{};  ///< TMAT: X1, Y1, X2, Y2, 0 or XC, YC, R, A1, A2
  int32_t code = ICER_SEGMENT;         ///< ICER
  int32_t attribute = 0;               ///< ITYP
  int32_t extra = 0;                   ///< the fourth array of the four-array forms

  Element() = default;
  Element(const Segment& s, int32_t icer = ICER_SEGMENT, int32_t ityp = 0)
      : row{s.start.x, s.start.y, s.end.x, s.end.y, 0}, code{icer}, attribute{ityp} {}
  Element(const Arc& a, int32_t icer = ICER_ARC, int32_t ityp = 0)
      : row{a.centre.x, a.centre.y, a.radius, a.start_angle, a.end_angle}, code{icer}, attribute{ityp} {}
  Element(const double* tmat, int32_t icer, int32_t ityp = 0)
      : row{tmat[0], tmat[1], tmat[2], tmat[3], tmat[4]}, code{icer}, attribute{ityp} {}

  /// By the range rule. For codes 1 to 5 exactly one of `is_arc` and `is_segment` holds.
  bool is_arc() const { return is_arc_code(code); }
  /// By the bit rule.
  bool is_segment() const { return is_segment_code(code); }
  /// The element with code 1 or 2, so that the element routines read it by the bit rule.
  Element by_bit_rule() const { return with_code(is_segment() ? ICER_SEGMENT : ICER_ARC); }

  Segment segment() const { return {{row[0], row[1]}, {row[2], row[3]}}; }
  Arc arc() const { return {{row[0], row[1]}, row[2], row[3], row[4]}; }

  /// Copies that differ in one respect. A new segment shape keeps the unused fifth real.
  Element with(const Segment& s) const { return with_row({s.start.x, s.start.y, s.end.x, s.end.y, row[4]}); }
  Element with(const Arc& a) const { return with_row(Element{a}.row); }
  Element with_row(const std::array<double, row_size>& tmat) const {
    Element copy = *this;
    copy.row = tmat;
    return copy;
  }
  Element with_code(int32_t icer) const {
    Element copy = *this;
    copy.code = icer;
    return copy;
  }
  Element with_attribute(int32_t ityp) const {
    Element copy = *this;
    copy.attribute = ityp;
    return copy;
  }
};

enum class End : int32_t { start = 1, end = 2 };

/// Along the direction of travel, or against it.
enum class Sense : int32_t { forwards = 1, backwards = -1 };

constexpr Sense opposite(Sense sense) { return sense == Sense::forwards ? Sense::backwards : Sense::forwards; }

inline Point start_point(const Element& e) { return e.is_arc() ? e.arc().start() : e.segment().start; }
inline Point end_point(const Element& e) { return e.is_arc() ? e.arc().end() : e.segment().end; }
inline Point point_at(const Element& e, End end) { return end == End::start ? start_point(e) : end_point(e); }

/// The point at local parameter `t`: 0 is the start and 1 the end; other values lie on the line or circle beyond.
inline Point point_at(const Element& e, double t) {
  return e.is_arc() ? e.arc().point_at_angle(e.arc().angle_at(t)) : e.segment().point_at(t);
}

/// By the bit rule.
Point mid_point(const Element& e);

inline double length(const Element& e) { return e.is_arc() ? e.arc().length() : e.segment().length(); }

/// The length between one end and the point at `t`; nothing when `t` lies outside 0 to 1.
std::optional<double> length_between(const Element& e, End end, double t);

/// The unit tangent at `t`. A segment without length gives a null vector and a mark of misuse.
Vec2 tangent_at(const Element& e, double t, Sense sense = Sense::forwards);

/// A segment of length TOL_INFINITE along the tangent at `t`, which leaves that point forwards or arrives at it from
/// behind.
Segment tangent_extension(const Element& e, double t, Sense sense);

/// The parts from 0 to `t` and from `t` to 1, by the bit rule.
Element part_before(const Element& e, double t);
Element part_after(const Element& e, double t);

/// The element travelled the other way, by the bit rule.
Element reversed(const Element& e);

struct AngleMatch {
  bool on_arc;
  double angle;  ///< moved by 2 pi where that brings it into the arc's range or above 0
};

/// Whether `angle` lies between the arc's angles, widened by `tolerance`. Angles are only ever raised, so give one
/// from -pi to 4 pi. An angle that matches only 4 pi higher comes back unmoved.
AngleMatch match_angle(double angle, const Arc& arc, double tolerance);

/// The matched angle; nothing when it is off the arc.
inline std::optional<double> angle_on_arc(double angle, const Arc& arc, double tolerance) {
  const AngleMatch match = match_angle(angle, arc, tolerance);
  return match.on_arc ? std::optional{match.angle} : std::nullopt;
}

/// The arc with both angles moved by a full turn, where that brings them back between 0 and 4 pi.
Arc with_angles_in_range(Arc arc);

/// The angle that TOL_POINT subtends on a circle; TOL_POINT itself on a circle no larger than that.
inline double angular_tolerance(double radius) {
  return radius > tol(TOL_POINT) ? tol(TOL_POINT) / radius : tol(TOL_POINT);
}

}  // namespace qor::inline kernel
