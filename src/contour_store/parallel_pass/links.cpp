/*
 * Joins two consecutive passes by a stretch of the domain's contour. The ends of both pieces are
 * projected on the contour and turned into w parameters, which add the share covered of an element
 * to its number. Comparing these parameters picks the way round, and the walk between the two
 * inner ends is copied into a contour of its own. append_link does this for a stored domain and
 * adds the result to the path.
 */
#include "contour_store/parallel_pass/links.hpp"

#include "contour_store/parallel_pass/steps.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/sides/portions.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/text.hpp"

namespace qor::contour_store {
namespace {

// The point is taken to lie at z = 0, moved relative to the plane's origin and then measured along
// the plane's two axes.
Point seen_in(const Plane& plane, Point p) {
  const Vec3 from_origin = Vec3{p.x, p.y, 0} - plane.origin;
  return {dot(plane.u, from_origin), dot(plane.v, from_origin)};
}

double w_of_foot(SideView domain, Point p, std::string_view name) {
  const SideProjection foot = project_on_side(p, domain);
  const double value = std::max(foot.value, 0.0);
  // A foot may overshoot a short arc by a hair, which as a share of a long next element would be a leap.
  const double w = std::clamp<double>(unchecked_w_of(domain, foot.element, value), foot.element, foot.element + 1);
  if (is_tracing()) {
    trace_real(line_of(" ", name, "_TPRO(5) ="), foot.value);
    trace_integer(line_of("IENT ", name, "  = "), foot.element);
    trace_real(line_of("PAR ", name, "   = "), value);
    trace_real(line_of("WIARC ", name, " = "), w);
  }
  return w;
}

/// The way round a closed contour from `from` to `to` that does not pass `avoided`.
Sense sense_avoiding(double avoided, double from, double to) {
  // Walking forwards raises w and wraps at the closing point. From 2 to 5 it is clear of 7 but not
  // of 3; from 5 to 2 it wraps, and is clear of 3 but not of 7.
  const bool forwards_is_clear = from < to ? avoided < from || avoided > to : to < avoided && avoided < from;
  return forwards_is_clear ? Sense::forwards : Sense::backwards;
}

void trace_request(SideView domain, const Segment& before, const Segment& after, const Plane& plane) {
  trace_integer("NB ELT   = ", domain.size());
  trace_rows("TMAT     = ", domain);
  trace_codes("ICER     = ", domain);
  trace_point("XDEB     = ", before.end);
  trace_point("XFIN     = ", after.start);
  trace_point("XPRV     = ", before.start);
  trace_point("XSUIV    = ", after.end);
  trace_reals("PLAN     = ", plane.reals());
}

}  // namespace

Contour link_along(SideView domain, const Segment& before, const Segment& after, const Plane& plane) {
  const TracedRoutine traced{"NUTM151"};
  trace_request(domain, before, after, plane);
  const double from = w_of_foot(domain, seen_in(plane, before.end), "DEB");
  const double to = w_of_foot(domain, seen_in(plane, after.start), "FIN");
  const double behind = w_of_foot(domain, seen_in(plane, before.start), "PRV");
  const double ahead = w_of_foot(domain, seen_in(plane, after.end), "SUIV");

  // When both ends of the piece have the same foot, the start of the piece cannot tell one way
  // from the other, so the far end of the next piece takes its place.
  const bool leaves_a_tip = std::abs(from - behind) < w_epsilon;
  if (leaves_a_tip) trace_message("PT DEB = PT PRV");
  const Sense sense = sense_avoiding(leaves_a_tip ? ahead : behind, from, to);
  trace_code("ISENS = ", sense);

  Contour link;
  copy_walk(domain.without_attributes(), {from, to, sense, tol(TOL_COARSE), w_epsilon}, link);
  trace_integer("NCOU   = ", link.size());
  trace_rows("TSID   = ", link);
  trace_codes("IDIS   = ", link);
  return link;
}

void append_link(ContourNumber domain, const Segment& before, const Segment& after, GrowableSideTable& path) {
  const TracedRoutine traced{"NUTM150F"};
  trace_integer("NUMCON   = ", domain);
  append_elements(path, link_along(read_contour(domain), before, after));
}

}  // namespace qor::contour_store
