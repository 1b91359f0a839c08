#include "contour_table/fitting/linking.hpp"

#include "contour_table/fitting/link_candidates.hpp"
#include "kernel/elements/projection.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr double stretch_length_in_tolerances = 150;
constexpr int most_elements_in_stretch = 6;

constexpr LinkScore good_gain = 85;
constexpr LinkScore fair_gain = 95;
constexpr int most_passes_for_fair_gain = 3;

LinkPlan new_plan(SideView side) {
  const TrailEntry trail{"NRTLIN  "};
  return LinkPlan{side};
}

/// A transition is tested against the span that its ends were located on. Where the string doubles back within the
/// tolerance that span can be too short, and the points that it leaves out would be lost.
bool loses_points(SideView side, Range range, const Transition& transition, const FitTarget& target) {
  const SidePosition from = position_at(side.size(), range.from);
  const SidePosition to = position_at(side.size(), range.to);
  const PointCycle points = target.points;
  const auto points_of = [&](int i) { return Span{start_number(side[i]), start_number(side[side.next(i)])}; };
  const auto is_near = [&](int number, const Element& element) {
    return nearest_point(points[number], element).distance <= target.deviation;
  };
  // A kept part answers for its own points only: another transition may yet replace it.
  const auto stays_with = [&](int number, int i, const Element& kept) {
    return points.steps({points_of(i).first, number}) <= points.steps(points_of(i)) && is_near(number, kept);
  };
  const Element kept_before = part_before(side[from.element], from.t);
  const Element kept_after = part_after(side[to.element], to.t);
  // An earlier transition may carry points that its number leaves to the element before it.
  const int previous = side.previous(from.element);
  const auto is_lost = [&](int number) {
    return !(stays_with(number, previous, side[previous]) || stays_with(number, from.element, kept_before) ||
             stays_with(number, to.element, kept_after) || is_near(number, transition.elements[0]) ||
             is_near(number, transition.elements[1]));
  };
  const Span around{points_of(previous).first, points_of(to.element).last};
  return points.find_after(around.first, around.last, is_lost) != around.last;
}

/// The plan of one pass and the transitions found so far.
class LinkingPass {
 public:
  LinkingPass(FittedSideTable& side, const FitTarget& target) : side_{side}, target_{target}, plan_{new_plan(side)} {}

  LinkPlan& plan() { return plan_; }

  /// Plans the transition that `search` finds for the range, and settles the elements from the first of `elements` to
  /// the one before its last. A failure of the search only means that there is none.
  template <class Search>
  bool try_transition(Search search, Range range, Span elements, RecordType type) {
    std::optional<Transition> found;
    attempt([&] { found = search(); });
    if (!found || loses_points(side_, range, *found, target_)) return false;

    transition_.clear();
    for (const int k : {0, 1}) transition_.push_back(starting_at(found->elements[k], found->point_numbers[k], type));
    plan_.replace(range, transition_, pieces_);
    for (int i = elements.first; i != elements.last; i = plan_.next(i)) plan_[i].flag = LinkFlag::settled;
    return true;
  }

  LinkScore finish() {
    if (transition_.empty()) return nothing_gained;
    if (plan_.carry_out(pieces_, side_)) number_cut_elements(side_, target_);
    return nothing_gained * side_.size() / plan_.size();
  }

 private:
  FittedSideTable& side_;
  FitTarget target_;
  LinkPlan plan_;
  FittedSideTable transition_ = FittedSideTable::with_fourth_column();  ///< the last one found
  FittedSideTable pieces_ = FittedSideTable::with_fourth_column();
};

bool link_short_run(LinkingPass& pass, int element, SideView side, const FitTarget& target) {
  const std::optional<Span> neighbours = long_neighbours(pass.plan(), element);
  if (!neighbours) return false;
  const Range range = between_middles(*neighbours);
  const auto search = [&] { return transition_over(side, range, target); };
  return pass.try_transition(search, range, *neighbours, record_type(side[element]));
}

/// Shortens the stretch until a transition fits it or it is not worth one.
void link_stretch_after(LinkingPass& pass, int anchor, SideView side, const FitTarget& target) {
  const LinkPlan& plan = pass.plan();
  const int first = plan.next(anchor);
  int stop =
      element_after_stretch(plan, anchor, stretch_length_in_tolerances * target.deviation, most_elements_in_stretch);
  while (true) {
    const Stretch stretch = free_stretch(plan, side.ityp(), anchor, plan.previous(stop));
    if (!stretch.worthwhile) return;
    stop = stretch.stop;
    const Range range{static_cast<double>(first), static_cast<double>(stop)};
    const auto search = [&] { return best_transition(side, range.from, range.to, target); };
    if (pass.try_transition(search, range, {anchor, stop}, record_type(side[first]))) return;
  }
}

}  // namespace

std::optional<Transition> transition_over(SideView side, Range range, const FitTarget& target) {
  const TrailEntry trail{"NRTLSM  "};
  return best_transition(side, range.from, range.to, target);
}

LinkScore link_short_runs(FittedSideTable& side, const FitTarget& target) {
  const TrailEntry trail{"NRTLIQ  "};
  LinkingPass pass{side, target};
  std::vector<int32_t> start_numbers;
  for (const Element& element : side) start_numbers.push_back(start_number(element));
  const Error error = attempt([&] { settle_long_elements(pass.plan(), start_numbers, target); });
  if (error == link_error::no_long_element) return nothing_gained;
  pass_on(error);

  for (int element = first_pending(pass.plan()); element != 0; element = first_pending(pass.plan(), element + 1)) {
    if (!link_short_run(pass, element, side, target)) pass.plan()[element].flag = LinkFlag::skipped;
  }
  return pass.finish();
}

LinkScore link_stretches(FittedSideTable& side, const FitTarget& target) {
  const TrailEntry trail{"NRTLIP  "};
  LinkingPass pass{side, target};
  for (const int anchor : pending_by_length(pass.plan())) {
    if (pass.plan()[anchor].flag == LinkFlag::pending) link_stretch_after(pass, anchor, side, target);
  }
  return pass.finish();
}

void link_elements(FittedSideTable& side, const FitTarget& target) {
  link_short_runs(side, target);
  for (int passes = 1;; ++passes) {
    const LinkScore score = link_stretches(side, target);
    if (score > (passes < most_passes_for_fair_gain ? fair_gain : good_gain)) return;
  }
}

}  // namespace qor::contour_table
