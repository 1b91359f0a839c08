/*
 * Cuts a pass to the domain as a single stored contour. A copy of the pass is lengthened where
 * needed and intersected with the domain's elements, and two of the crossings bound the stretch
 * that store_stretch trims and stores. The copy matters, because trimming changes the table it is
 * given.
 */
#include "contour_store/parallel_pass/pass_clipping.hpp"

#include <algorithm>
#include <vector>

#include "contour_store/parallel_pass/steps.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/sides/side_editing.hpp"

namespace qor::contour_store {
namespace {

bool cuts_passes(const Element& edge) { return edge.attribute != 1 && edge.attribute != 3; }
bool is_long_enough(const Element& pass_end) { return pass_end.attribute == 5; }

struct Cut {
  Point point;
  double w;  ///< on the pass
};

Contour lengthened_pass(ContourNumber number) {
  const FlaggedContour stored = read_contour(number);
  Contour pass{stored};
  if (pass.empty()) fail(step_error::bad_contour);
  // One end without the attribute is enough to lengthen both.
  if (stored.is_open() && !(is_long_enough(pass.front()) && is_long_enough(pass.back()))) {
    extend(pass, End::end, tol(TOL_INFINITE));
    extend(pass, End::start, tol(TOL_INFINITE));
  }
  return pass;
}

void trace_pair(const Element& edge, const ElementIntersection& hits) {
  if (!is_tracing()) return;
  std::vector<double> reals;
  for (const auto& [p, value1, value2, t1, t2] : hits) reals.insert(reals.end(), {p.x, p.y, value1, value2, t1, t2});
  trace_reals("TMAT1 =", edge.row);
  trace_integer("IDIS1 =", edge.code);
  trace_code("NB INTERSEC = ", hits.kind);
  trace_reals("XYP =", reals);
}

/// In the order of the pass's elements and then of the domain's. The trace shows every pair, so no index skips any.
std::vector<Cut> distinct_cuts(SideView domain, SideView pass) {
  std::vector<Cut> cuts;
  const auto is_known = [&](Point p) {
    // A crossing at a vertex is found on both elements that meet there, so a point within
    // tolerance of an earlier one is dropped and the first stays.
    return std::ranges::any_of(cuts, [&](Cut cut) { return squared_distance(cut.point, p) < tol(TOL_POINT_SQ); });
  };
  for (int i = 1; i <= pass.size(); ++i) {
    const Element element = pass[i];
    trace_reals("TMAT2 =", element.row);
    trace_integer("ICER2    = ", element.code);
    for (const Element& edge : domain) {
      if (!cuts_passes(edge)) continue;
      // The pass element goes first, so t1 is the parameter on the pass.
      const ElementIntersection hits = intersect(element, edge);
      trace_pair(edge, hits);
      for (const IntersectionPoint& hit : hits) {
        // The element number plus the share along it: a hit a quarter of the way along element 2
        // gets w = 2.25.
        if (!is_known(hit.point)) cuts.push_back({hit.point, i + hit.t1});
      }
    }
  }
  return cuts;
}

Element with_end_at(const Element& element, End end, Point p) {
  if (element.is_segment()) {
    Segment segment = element.segment();
    (end == End::start ? segment.start : segment.end) = p;
    return element.with(segment);
  }
  // Only the angle changes, so the arc keeps its centre and radius even when the point lies
  // slightly off it. A segment takes the point itself as its new end.
  Arc arc = element.arc();
  (end == End::start ? arc.start_angle : arc.end_angle) = nearest_point(p, element.arc()).angle;
  return element.with(arc);
}

}  // namespace

ClippedPass clip_pass(SideView domain, ContourNumber pass) {
  const TracedRoutine traced{"NUTM113"};
  trace_integer("NENT1 = ", domain.size());
  trace_rows("TMAT1 =", domain);
  trace_integer("NUMCON = ", pass);

  Contour line = lengthened_pass(pass);
  const std::vector<Cut> cuts = distinct_cuts(domain, line);
  trace_integer("NB PT = ", static_cast<int32_t>(cuts.size()));
  if (cuts.empty()) fail(step_error::bad_stack);
  // Within one element the cuts follow the order of the domain's elements, so the first found may
  // lie farther along: cuts at 1.7 and 1.2 come out as 1.2 and 1.7. A single cut serves as both
  // ends. The results refer into cuts, which has to outlive them.
  const auto [from, to] = std::ranges::minmax(cuts.front(), cuts.back(), {}, &Cut::w);

  const ContourNumber number = store_stretch(line, from.point, to.point);
  trace_integer("NUMPAS   = ", number);
  trace_each("XYDEB", from.point, " = ");
  trace_each("XYFIN", to.point, " = ");
  // The ends are the crossings as computed, not read back from the stored contour.
  return {number, {from.point, to.point}};
}

ContourNumber store_stretch(SideTable pass, Point from, Point to) {
  const TracedRoutine traced{"NUTM116"};
  const int first = nearest_element(from, pass).element;
  const int last = nearest_element(to, pass).element;
  trace_integer("ENTITE DEB = ", first);
  trace_integer("ENTITE FIN = ", last);
  trace_integer("NEW NBELT = ", last - first + 1);
  if (pass.empty() || last < first) fail(step_error::bad_contour);

  pass.set(first, with_end_at(pass[first], End::start, from));
  trace_rows("TMAT(DEB) = ", pass.window(first, first));
  // Reads the element again after the first trim, so when both points lie on one element the new
  // start is kept while its end is cut.
  pass.set(last, with_end_at(pass[last], End::end, to));
  trace_rows("TMAT(FIN) = ", pass.window(last, last));

  // Both bounds are included: elements 2 to 4 make a contour of three.
  const ContourNumber number = in_store([&] { return stored_contours().add(pass.window(first, last), Closure::open); });
  trace_integer("NUMCON RELIM = ", number);
  return number;
}

}  // namespace qor::contour_store
