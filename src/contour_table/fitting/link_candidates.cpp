/*
 * Reads a `LinkPlan` to find places for transitions; only `settle_long_elements` writes to it, and
 * it sets nothing but flags. For short runs, those flags come first and `long_neighbours` then
 * relies on them. For stretches, `pending_by_length` gives the order of the anchors,
 * `element_after_stretch` a first limit, and `free_stretch` what may be used within it.
 */
#include "contour_table/fitting/link_candidates.hpp"

#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr int most_steps_of_short_element = 4;
constexpr int elements_per_transition = 2;

}  // namespace

bool settle_long_elements(LinkPlan& plan, std::span<const int32_t> start_numbers, const FitTarget& target) {
  const TrailEntry trail{"NRTREC  "};
  const double long_length = 2 * target.deviation + target.tolerances.length;
  int long_ones = 0;
  // Begins with the last element and goes on with 1, 2 and so forth, once round.
  for (int done = 0, i = plan.size(); done < plan.size(); ++done, i = plan.next(i)) {
    const Span span{start_numbers[i - 1], start_numbers[plan.next(i) - 1]};
    // Before a long element has been met, a bad span is reported as there being none, which
    // `link_short_runs` takes as nothing gained. Later it is a real failure.
    if (!target.points.has(span)) fail(long_ones == 0 ? link_error::no_long_element : bad_span);
    // With a deviation of 0.05 and a length tolerance of 0.001, an element is long from 0.101 on,
    // or with five steps at whatever length.
    const bool is_long = target.points.steps(span) > most_steps_of_short_element || plan[i].length >= long_length;
    plan[i].flag = is_long ? LinkFlag::settled : LinkFlag::pending;
    if (is_long) ++long_ones;
  }
  if (long_ones == 0) fail(link_error::no_long_element);
  return long_ones < plan.size();
}

int first_pending(const LinkPlan& plan, int from) {
  return plan.find_first([&](int i) { return plan[i].flag == LinkFlag::pending; }, from);
}

std::optional<Span> long_neighbours(const LinkPlan& plan, int element) {
  if (!plan.has(element)) return std::nullopt;
  // A skipped element stops the search as well, and the flag test below then refuses it.
  const auto is_handled = [&](int i) { return plan[i].flag != LinkFlag::pending; };
  const int before = plan.find_after(element, element, is_handled, Sense::backwards);
  if (plan[before].flag != LinkFlag::settled || !plan[before].has_its_end()) return std::nullopt;
  const int after = plan.find_after(element, element, is_handled);
  if (plan[after].flag != LinkFlag::settled || !plan[after].has_its_start()) return std::nullopt;
  return Span{before, after};
}

std::vector<int> pending_by_length(const LinkPlan& plan) {
  std::vector<int> pending;
  for (int i = plan.size(); i >= 1; --i) {
    // A NaN length has no place in an ordering, and the sort needs a consistent one. Counting down
    // puts the later of two equals first, and the stable sort keeps it there.
    if (plan[i].flag == LinkFlag::pending && !std::isnan(plan[i].length)) pending.push_back(i);
  }
  std::stable_sort(pending.begin(), pending.end(), [&](int a, int b) { return plan[a].length > plan[b].length; });
  return pending;
}

int element_after_stretch(const LinkPlan& plan, int anchor, double length_limit, int most_elements) {
  if (!plan.has(anchor)) return 0;
  double length = 0;
  int count = 0;
  const int last = plan.find_after(anchor, anchor, [&](int i) {
    length += plan[i].length;
    return length > length_limit || ++count >= most_elements;
  });
  // Back at the anchor, neither limit has ended the stretch, so the anchor itself is what follows
  // it.
  return last == anchor ? anchor : plan.next(last);
}

Stretch free_stretch(const LinkPlan& plan, const int32_t* record_types, int anchor, int last) {
  if (!plan.has({anchor, last})) fail(bad_span, "NRTRSC  ");
  const int first = plan.next(anchor);
  const auto is_free = [&](int i) {
    return plan[i].cut == CutState::untouched && record_types[i - 1] == record_types[first - 1];
  };
  if (first == last || anchor == last || !is_free(first)) return {first, false};
  int stop = first;
  while (stop != last && is_free(plan.next(stop))) stop = plan.next(stop);
  // The element at `stop` is not replaced, since the transition ends at its start. With anchor 2
  // and stop 6, elements 3, 4 and 5 give way to two, which is worthwhile.
  return {stop, plan.count_inside({anchor, stop}) > elements_per_transition};
}

}  // namespace qor::contour_table
