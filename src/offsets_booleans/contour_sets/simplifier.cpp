/*
 * Shortens a contour in place by merging neighbouring elements that lie on one line or circle
 * within a tolerance, and by turning very flat arcs into segments. One pass carries a pending
 * element, which grows as long as the next one merges with it and is written back once it cannot.
 * The last element stays as it is until the joint between end and start has been tried, unless the
 * side is open. A closed contour that shrinks to nothing useful is then emptied.
 */
#include "offsets_booleans/contour_sets/simplifier.hpp"

#include <optional>

#include "kernel/elements/circles.hpp"
#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

/// Codes of the callers' own, for elements that are left out when they follow a segment.
constexpr int32_t first_marker_code = 40;
constexpr int32_t last_marker_code = 42;

// As multiples of TOL_POINT:
constexpr double same_circle = 1e-9;
constexpr double largest_radius = 1e9;

/// Three points define a circle well only while they lie on less than half of it.
constexpr double widest_fitted_span = 3;

// An arc becomes a segment when it falls below either of the two least values; `last_marker` ends
// the range of codes that may be dropped.
struct Thresholds {
  double least_sagitta;
  double least_half_span;
  int32_t last_marker;
};

Thresholds thresholds_for(Flattening flattening, double tolerance) {
  // With a tolerance of 0.01, fine flattening keeps arcs that bulge by 0.001 or more, where the
  // other needs 0.01. It also drops a single marker code instead of three.
  if (flattening == Flattening::fine) return {0.1 * tolerance, 0.002, first_marker_code};
  return {tolerance, tol(TOL_ANGLE), last_marker_code};
}

/// The sagitta of an arc of the same span and radius 1.
double unit_sagitta(double span) { return 1 - std::cos(span / 2); }

Arc full_circle_from(const Arc& circle, const Arc& start) {
  const double sweep = start.is_counter_clockwise() ? two_pi : -two_pi;
  return with_angles_in_range({circle.centre, circle.radius, start.start_angle, start.start_angle + sweep});
}

class Simplifier {
 public:
  Simplifier(double tolerance, Flattening flattening)
      : tolerance_{tolerance}, thresholds_{thresholds_for(flattening, tolerance)} {}

  void run(SideTable& contour, ClosingMerge closing) const {
    // The number of elements written so far. It stays below `j`, so writing does not overwrite an
    // element that is still to be read.
    int finished = 0;
    Element pending = contour.front();
    for (int j = 2; j <= contour.size(); ++j) {
      const Element next = contour[j];
      if (!pending.is_arc() && is_marker(next)) continue;
      if (const auto both = merged(pending, next)) {
        pending = *both;
      } else {
        // Flattened only now that it can grow no more. Many short arcs of one circle may each be
        // flat enough for a segment, and flattening them first would turn the curve into a
        // polygon.
        contour.set(++finished, flattened(pending));
        pending = next;
      }
    }

    // Stored without flattening, because the closing merge must still see an arc to join it with
    // the first element.
    contour.set(finished + 1, pending);
    contour.truncate(finished + 1);
    if (closing == ClosingMerge::open_side) return;
    if (closing == ClosingMerge::of_last_two ? contour.size() == 2 : contour.size() >= 2) merge_closing_pair(contour);
    if (has_vanished(contour, closing)) contour.clear();
  }

 private:
  bool is_marker(const Element& element) const {
    return element.code >= first_marker_code && element.code <= thresholds_.last_marker;
  }

  bool are_collinear(const Segment& first, const Segment& second) const {
    // A segment this short has no reliable direction, so it merges with whatever segment is beside
    // it.
    if (first.length() < tol(TOL_POINT) || second.length() < tol(TOL_POINT)) return true;
    const Vec2 chord = second.end - first.start;
    // The cross product divided by the chord length is the distance of the joint from the chord.
    // For (0, 0), (10, 0.01), (20, 0) it is 0.2 / 20 = 0.01. Nearly parallel directions suffice as
    // well, also opposite ones.
    return std::abs(cross(chord, first.vector())) < tolerance_ * norm(chord) ||
           std::abs(cross(first.direction(), second.direction())) <= tol(TOL_ANGLE);
  }

  /// The second arc may count its angles from another turn than the first.
  Arc joined_on_one_circle(const Arc& first, const Arc& second) const {
    const double limit = std::max(tolerance_ / std::max({first.radius, second.radius, 1.0}), tol(TOL_ANGLE));
    const double jump = second.start_angle - first.end_angle;
    // If the first arc runs from 3 to two pi and the second from 0 to 1, the jump is minus one
    // turn. The end then becomes 1 + two pi, and the joined arc spans about 4.28 instead of
    // running backwards from 3 to 1.
    const double whole_turns = two_pi * std::round(jump / two_pi);
    Arc both{first.centre, first.radius, first.start_angle, second.end_angle};
    if (std::abs(jump - whole_turns) < limit) {
      (whole_turns > 0 ? both.start_angle : both.end_angle) += std::abs(whole_turns);
    }
    return with_angles_in_range(both);
  }

  bool continue_smoothly(const Arc& first, const Arc& second) const {
    const double jump = std::abs(second.start_angle - first.end_angle);
    const double limit = std::max(tol(TOL_POINT) / std::max({first.radius, second.radius, 1.0}), tol(TOL_ANGLE));
    // The angles must agree at the joint, up to one turn. The radii may then differ the more, the
    // shorter the arcs: a gap of 0.5 counts as 0.5 over a half circle, but as about 0.0025 over a
    // span of 0.2.
    return std::min(jump, std::abs(jump - two_pi)) < limit &&
           unit_sagitta(std::max(first.span(), second.span())) * std::abs(first.radius - second.radius) < tolerance_;
  }

  std::optional<Arc> merged(const Arc& first, const Arc& second) const {
    const double radius_gap = std::abs(first.radius - second.radius);
    const double circle_gap = std::max(distance(first.centre, second.centre), radius_gap);
    // Arcs of the same circle are joined by their angles and may reach any span. Others need a new
    // circle fitted, which is where the limit on the span applies.
    if (circle_gap < same_circle * tol(TOL_POINT)) return joined_on_one_circle(first, second);
    if (circle_gap >= tolerance_ && !continue_smoothly(first, second)) return std::nullopt;

    Arc both;
    if (!merge_arcs(first, second, both) || both.span() > widest_fitted_span) return std::nullopt;
    const double drift = std::max(std::abs(both.radius - first.radius), std::abs(both.radius - second.radius));
    // Radii that agreed must also agree with the fitted one. Where they differed beforehand, the
    // fitted radius has to depart from at least one of them, so it is not tested.
    if (radius_gap < tolerance_ && drift > tolerance_) return std::nullopt;
    return both;
  }

  std::optional<Element> merged(const Element& first, const Element& second) const {
    if (first.is_arc() != second.is_arc()) return std::nullopt;
    if (!first.is_arc()) {
      if (!are_collinear(first.segment(), second.segment())) return std::nullopt;
      return first.with(Segment{start_point(first), end_point(second)});
    }
    const std::optional<Arc> both = merged(first.arc(), second.arc());
    if (!both) return std::nullopt;
    // Two arcs that cancel out leave none to store. This failure can come after earlier elements
    // were already rewritten, so the contour is then no longer the one passed in.
    if (both->span() < tol(TOL_ANGLE)) fail(Error::undecidable);
    return first.with(*both);
  }

  Element flattened(const Element& element) const {
    if (!element.is_arc()) return element;
    const Arc arc = element.arc();
    // The sagitta is the height of the arc over its chord. A radius of 100 and a span of 0.02 give
    // about 0.005, which is flattened under a least sagitta of 0.01 and passes this test under
    // 0.001.
    const bool stays = unit_sagitta(arc.span()) * arc.radius >= thresholds_.least_sagitta &&
                       arc.radius <= largest_radius * tol(TOL_POINT) && arc.span() / 2 >= thresholds_.least_half_span;
    return stays ? element : Element{Segment{arc.start(), arc.end()}, ICER_SEGMENT, element.attribute};
  }

  void merge_closing_pair(SideTable& contour) const {
    const Element first = contour.front();
    const Element last = contour.back();
    const bool may_merge = !is_marker(first) && ends_near(last, start_point(first), tolerance_).any();
    // The last element comes first in the merge because it runs into the first one. The result
    // goes into row 1, so the contour then starts where its last element did.
    const std::optional<Element> both = may_merge ? merged(last, first) : std::nullopt;
    if (!both) {
      contour.set(contour.size(), flattened(last));
      return;
    }
    contour.erase(contour.size());
    // A lone arc that closes the contour must be a whole circle. Its angles are set to exactly one
    // turn from the start of the last arc, in that arc's direction, instead of trusting the merged
    // ones.
    const bool is_circle = contour.size() == 1 && both->is_arc();
    contour.set_row(1, is_circle ? full_circle_from(both->arc(), last.arc()) : *both);
  }

  bool has_vanished(SideView contour, ClosingMerge closing) const {
    // Two segments can only run out and back, so they enclose nothing.
    if (contour.size() == 2) return !contour.front().is_arc() && !contour.back().is_arc();
    return contour.size() == 1 && closing == ClosingMerge::of_last_two && length(contour.front()) <= tolerance_;
  }

  double tolerance_;
  Thresholds thresholds_;
};

}  // namespace

void simplify_contour(SideTable& contour, double tolerance, ClosingMerge closing, Flattening flattening) {
  const TrailEntry trail{"NRKNTT  "};
  // `run` reads the first element straight away, so an empty contour must not reach it.
  if (!contour.empty()) Simplifier{tolerance, flattening}.run(contour, closing);
}

}  // namespace qor::offsets_booleans
