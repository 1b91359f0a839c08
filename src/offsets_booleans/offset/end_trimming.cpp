/*
 * Cuts back the two ends of a raw offset where they come too close to the source. The work starts
 * from the tip, the outer point of the first or last element, and goes inwards element by element
 * until something valid is found. One set of searches serves both ends, since elements are
 * numbered from 1 at the start or from the size at the end. The searches only read the raw offset
 * and return a cut, which is applied afterwards.
 */
#include "offsets_booleans/offset/end_trimming.hpp"

#include <ranges>
#include <vector>

#include "offsets_booleans/offset/outline.hpp"
#include "offsets_booleans/offset/stretches.hpp"

namespace qor::offsets_booleans {
namespace {

End other_end(End end) { return end == End::start ? End::end : End::start; }

/// The number of the element that lies `steps` in from one end.
int element_in_from(SideView side, End end, int steps = 0) {
  return end == End::start ? 1 + steps : side.size() - steps;
}

Point tip_of(SideView side, End end) { return point_at(side[element_in_from(side, end)], end); }

bool is_nearer_to(End end, const ElementCut& a, const ElementCut& b) {
  // On the same element neither is nearer, so the cut on the outline wins over the crossing in
  // trim_end.
  return end == End::start ? a.element < b.element : a.element > b.element;
}

void cut_off(SideTable& raw, End end, const ElementCut& cut) {
  if (end == End::start) {
    // The element is shortened before the erasing, which renumbers what follows. With a cut on
    // element 3, elements 1 and 2 go and 3 becomes 1. With a cut on element 1 the range to erase
    // is empty.
    raw.set(cut.element, starting_at(raw[cut.element], cut.at));
    raw.erase(1, cut.element - 1);
  } else {
    raw.set(cut.element, ending_at(raw[cut.element], cut.at));
    raw.truncate(cut.element);
  }
}

}  // namespace

EndTrimmer::Outcome EndTrimmer::trim_ends(SideTable& raw) const {
  // Both ends must be judged before either is cut, because trimming moves the tips that this test
  // looks at.
  if (ends_overrun_each_other(raw)) return Outcome::untouched;
  const Outcome at_start = trim_end(raw, End::start);
  const Outcome at_end = trim_end(raw, End::end);
  // If the start left nothing, the raw offset is empty by now and the second call has reported
  // nothing_valid as well, so that result is not lost.
  return at_end == Outcome::untouched ? at_start : at_end;
}

EndTrimmer::Outcome EndTrimmer::trim_end(SideTable& raw, End end) const {
  if (raw.empty()) return Outcome::nothing_valid;
  Outcome outcome = Outcome::untouched;
  if (!is_valid(tip_of(raw, end))) {
    const auto cut = cut_on_outline(raw, end);
    // A valid crossing is left to the loop cutting. A cut beyond it would take valid pieces with it.
    const auto crossing = cut_on_crossing(raw, end);
    if (crossing && (!cut || is_nearer_to(end, *crossing, *cut))) return Outcome::untouched;
    if (!cut) {
      raw.clear();
      return Outcome::nothing_valid;
    }
    cut_off(raw, end, *cut);
    outcome = Outcome::cut;
  }
  // This runs for a valid tip too, and a deletion here does not alter the outcome.
  if (const int i = element_in_from(raw, end); length(raw[i]) < slack_) raw.erase(i);
  return outcome;
}

bool EndTrimmer::ends_overrun_each_other(SideView raw) const {
  const SideView source = clearance_.source();
  if (raw.empty() || source.empty()) return false;
  const auto is_close = [&](End of_raw, End of_source) {
    return nearest_point(tip_of(raw, of_raw), source[element_in_from(source, of_source)]).distance < least_distance();
  };
  // Being close to its own end of the source as well rules an end out, and one such end is enough
  // to make the whole answer false.
  const auto overruns = [&](End end) { return is_close(end, other_end(end)) && !is_close(end, end); };
  return overruns(End::start) && overruns(End::end);
}

std::optional<ElementCut> EndTrimmer::cut_on_circle(SideView raw, End from, End of_source) const {
  if (clearance_.source().empty()) return std::nullopt;
  const Element circle = Arc{tip_of(clearance_.source(), of_source), clearance_.distance(), 0, two_pi};
  for (int steps = 0; steps < raw.size(); ++steps) {
    const int i = element_in_from(raw, from, steps);
    for (const IntersectionPoint& at : intersect(raw[i], circle)) {
      if (is_valid(at.point)) return ElementCut{i, on_first(at)};
    }
  }
  return std::nullopt;
}

std::optional<ElementCut> EndTrimmer::cut_on_crossing(SideView raw, End from) const {
  const BoxIndex index{raw};
  for (int steps = 0; steps < raw.size() - 1; ++steps) {
    const int i = element_in_from(raw, from, steps);
    std::vector<int> far_end_first;
    if (from == End::start) {
      index.collect(index.box(i), i + 1, raw.size(), far_end_first);
      // With the partners farthest from this end first, a crossing that cuts off more of the raw
      // offset is found before a smaller one on the same element.
      std::ranges::reverse(far_end_first);
    } else {
      index.collect(index.box(i), 1, i - 1, far_end_first);
    }
    for (const int j : far_end_first) {
      for (const IntersectionPoint& at : intersect(raw[i], raw[j])) {
        // Points within slack_ of an end of the element are passed over, as the joints between
        // neighbours would otherwise count as crossings.
        if (!ends_near(raw[i], at.point, slack_).any() && is_valid(at.point)) return ElementCut{i, on_first(at)};
      }
    }
  }
  return std::nullopt;
}

std::optional<ElementCut> EndTrimmer::cut_on_outline(SideView raw, End from) const {
  if (clearance_.source().empty()) return std::nullopt;
  Contour knives = rest_of_outline(clearance_.source(), face_ * clearance_.distance());
  // The raw offset is a knife for itself, so its own crossings divide the stretches too.
  knives.append(raw);
  const StretchCutter cutter{knives};
  for (int steps = 0; steps < raw.size(); ++steps) {
    const int i = element_in_from(raw, from, steps);
    if (is_collapsed(raw[i])) continue;
    std::vector<Element> stretches = cutter.stretches_of(raw[i]);
    if (from == End::end) std::ranges::reverse(stretches);
    for (const Element& stretch : stretches) {
      // The midpoint speaks for the whole stretch, which has already been divided at the knives.
      if (!is_valid(point_at(stretch, 0.5))) continue;
      const Point at = point_at(stretch, from);
      if (!stretch.is_arc()) return ElementCut{i, {at, 0}};
      return ElementCut{i, {at, from == End::start ? stretch.arc().start_angle : stretch.arc().end_angle}};
    }
  }
  return std::nullopt;
}

}  // namespace qor::offsets_booleans
