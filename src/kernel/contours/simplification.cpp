/*
 * Shortens a closed contour in place by merging neighbours that fit one segment or one arc.
 * `Simplifier::run` grows a current element until a successor is refused, writes it to the next
 * finished row and goes on from that successor. `close` then tries the last element against the
 * first finished row, and `simplify` cuts the table to the finished count. A degenerate merge ends
 * the walk at once, and the current element is then not written.
 */
#include "kernel/contours/simplification.hpp"

#include <optional>

#include "kernel/elements/circles.hpp"
#include "kernel/elements/projection.hpp"

namespace qor::inline kernel {
namespace {

bool is_plain_arc(const Element& element) { return element.code == ICER_ARC; }

// The floor of 1 keeps small radii from loosening the angular tolerances that are divided by this.
double largest_radius(const Arc& a, const Arc& b) { return std::max({a.radius, b.radius, 1.0}); }

/// Two arcs of one circle as one.
Arc joined_by_angles(const Arc& first, const Arc& second) {
  const double tolerance = std::max(tol(TOL_COARSE) / largest_radius(first, second), tol(TOL_ANGLE));
  Arc joined{first.centre, first.radius, first.start_angle, second.end_angle};
  // The stored angles of the arcs may lie a full turn apart. For 1.5 pi to 2 pi followed by 0 to
  // 0.5 pi, the end becomes 2.5 pi and the sweep is pi. Clockwise, 0.5 pi to 0 followed by 2 pi to
  // 1.5 pi raises the start to 2.5 pi instead.
  if (std::abs(second.start_angle - two_pi - first.end_angle) < tolerance) joined.start_angle += two_pi;
  if (std::abs(second.start_angle - (first.end_angle - two_pi)) < tolerance) joined.end_angle += two_pi;
  return with_angles_in_range(joined);
}

Arc full_circle_from(Arc arc) {
  const double turn = arc.sweep() >= 0 ? two_pi : -two_pi;
  arc.end_angle = arc.start_angle + turn;
  // Keeps the end angle from 0 up to but excluding 4 pi: a counter-clockwise start at 2.5 pi would
  // end at 4.5 pi, so the arc is turned back by 2 pi.
  return arc.end_angle < 0 || arc.end_angle >= four_pi ? arc.turned(-turn) : arc;
}

bool continue_tangentially(const Arc& first, const Arc& second, double deviation) {
  const double step = std::abs(second.start_angle - first.end_angle);
  const double tolerance = std::max(tol(TOL_POINT) / largest_radius(first, second), tol(TOL_ANGLE));
  const double half_span = std::max(first.span(), second.span()) / 2;
  // The second condition compares how far the two radii bulge over the longer span. Radii 10 and
  // 12 with a half span of pi / 4 differ by 0.293 x 2 = 0.586, so a deviation of 0.6 accepts them
  // and 0.5 does not.
  return std::min(step, std::abs(step - two_pi)) < tolerance &&
         (1 - std::cos(half_span)) * std::abs(first.radius - second.radius) < deviation;
}

/// `whole_contour` says that the two arcs are all there is.
std::optional<Arc> merged(const Arc& first, const Arc& second, double deviation, bool whole_contour) {
  const double radius_gap = std::abs(first.radius - second.radius);
  const double circle_gap = std::max(distance(first.centre, second.centre), radius_gap);
  const bool one_circle = circle_gap < 1e-9 * tol(TOL_POINT);
  // With a deviation of 0 only arcs of one circle get past this.
  if (!one_circle && !(circle_gap < deviation) && !continue_tangentially(first, second, deviation)) return std::nullopt;
  // Must precede the joining by angles, since the end of a closed pair falls on its own start and
  // the angles alone need not show a full turn.
  if (whole_contour) return full_circle_from(first);
  if (one_circle) return joined_by_angles(first, second);

  Arc arc;
  if (!merge_arcs(first, second, arc)) return std::nullopt;
  const double radius_change = std::abs(arc.radius - first.radius);
  // Refuses a merged radius that strays although the two radii were close. For radii 10 and 10.1
  // and deviation 0.2, a result of 11.5 is refused, but 10.8 passes because it changes by less
  // than a tenth.
  if (deviation > radius_gap && radius_change > 3 * deviation && radius_change > first.radius / 10) return std::nullopt;
  return arc;
}

Element straightened_if_flat(const Element& element, double deviation) {
  if (!is_plain_arc(element)) return element;
  const Arc arc = element.arc();
  const double half_span = arc.span() / 2;
  // The first test is the height of the arc over its chord: radius 10 and half span 0.1 give about
  // 0.05.
  const bool flat = (1 - std::cos(half_span)) * arc.radius < deviation || arc.radius > 1e9 * tol(TOL_POINT) ||
                    half_span < tol(TOL_ANGLE);
  return flat ? Element{Segment{arc.start(), arc.end()}} : element;
}

/// Walks the contour with a current element, which takes in its successors for as long as they fit.
class Simplifier {
 public:
  Simplifier(SideTable contour, double deviation)
      : contour_{contour.without_attributes()}, deviation_{deviation}, current_{contour_.front()} {}

  int finished() const { return finished_; }

  bool run() {
    for (int i = 2; i <= contour_.size(); ++i) {
      const Element next = contour_[i];
      const Merge outcome = take_in(next, false);
      if (outcome == Merge::degenerate) return false;
      if (outcome == Merge::refused) {
        finish(straightened_if_flat(current_, deviation_));
        current_ = next;
      }
    }
    if (finished_ > 0) return close();
    finish(current_);
    return true;
  }

 private:
  enum class Merge { done, refused, degenerate };

  /// Tries the last element with the first.
  bool close() {
    const Element first = contour_.front();
    const auto as_read = [](const Element& e) { return is_plain_arc(e) ? e : e.with_code(ICER_SEGMENT); };
    const bool meet = ends_near(as_read(current_), start_point(as_read(first)), tol(TOL_COARSE)).any();
    // Kept because `take_in` overwrites `current_` even when the result is then not used.
    const Element last = current_;
    if (!meet && is_plain_arc(last) && is_plain_arc(first)) {
      finish(last);
      return true;
    }
    const Merge outcome = take_in(first, finished_ == 1);
    if (outcome == Merge::degenerate) return false;
    if (outcome == Merge::done && meet) {
      // The merged element starts where the last one did and replaces the first row, so the last
      // gets no row of its own.
      contour_.set_row(1, current_);
    } else {
      finish(straightened_if_flat(last, deviation_));
    }
    return true;
  }

  Merge take_in(const Element& next, bool whole_contour) {
    if (is_plain_arc(current_) != is_plain_arc(next)) return Merge::refused;
    if (!is_plain_arc(next)) return take_in(next.segment());
    const std::optional<Arc> arc = merged(current_.arc(), next.arc(), deviation_, whole_contour);
    if (!arc) return Merge::refused;
    current_ = current_.with(*arc);
    return arc->span() < tol(TOL_ANGLE) ? Merge::degenerate : Merge::done;
  }

  Merge take_in(const Segment& next) {
    const Segment own = current_.segment();
    // Comes before the directions are compared, as a segment without length has none.
    if (std::min(own.length(), next.length()) < tol(TOL_POINT)) return Merge::degenerate;
    if (!(std::abs(cross(own.direction(), next.direction())) <= tol(TOL_ANGLE))) return Merge::refused;
    current_ = current_.with(Segment{own.start, next.end});
    return Merge::done;
  }

  // Writes over rows that the walk has already read: at element i at most i - 1 are finished.
  void finish(const Element& element) { contour_.set(++finished_, element); }

  SideTable contour_;
  double deviation_;
  Element current_;
  int finished_ = 0;
};

}  // namespace

bool simplify(SideTable& contour, double deviation) {
  if (contour.size() <= 1) return true;
  Simplifier simplifier{contour, deviation};
  const bool sound = simplifier.run();
  // Also applies after a failure; if the second element is already degenerate, the contour ends up
  // empty.
  contour.truncate(simplifier.finished());
  return sound;
}

}  // namespace qor::inline kernel
