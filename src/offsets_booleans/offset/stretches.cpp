/*
 * Splits one element at the parameters where knives cross its interior. The index proposes knives
 * by box, the crossings are sorted, and a piece is built between neighbouring cuts that are kept.
 */
#include "offsets_booleans/offset/stretches.hpp"

#include <algorithm>

#include "kernel/elements/intersection.hpp"

namespace qor::offsets_booleans {
namespace {

Element part_between(const Element& element, double from, double to) {
  if (!element.is_arc()) return element.with(Segment{point_at(element, from), point_at(element, to)});
  const Arc arc = element.arc();
  return element.with(Arc{arc.centre, arc.radius, arc.angle_at(from), arc.angle_at(to)});
}

}  // namespace

std::vector<Element> StretchCutter::stretches_of(const Element& element) const {
  std::vector<double> cuts;
  index_.for_each(padded_box(element), [&](int j) {
    for (const IntersectionPoint& at : intersect(element, knives_[j])) {
      if (at.t1 > 0 && at.t1 < 1) cuts.push_back(at.t1);
    }
  });
  std::ranges::sort(cuts);

  std::vector<Element> stretches;
  double from = 0;
  for (const double cut : cuts) {
    // Drops a cut too near the last kept one or the end: cuts at 0.4, 0.4 and 0.7 give the pieces
    // 0 to 0.4, 0.4 to 0.7 and 0.7 to 1.
    if (std::min(cut - from, 1 - cut) * length(element) < tol(TOL_POINT)) continue;
    stretches.push_back(part_between(element, from, cut));
    from = cut;
  }
  stretches.push_back(part_between(element, from, 1));
  return stretches;
}

}  // namespace qor::offsets_booleans
