/*
 * Picks the focus from which the next branch of groups is ordered. The first choice depends on the
 * start constraint; later ones compare the distances from the previous focus to the centre points
 * of the waiting foci. Both ways pair the focus with the position of the group that ends at it,
 * found by one linear search. The ordered stack serves as the record of what is done, so the
 * caller has to fill it between two calls.
 */
#include "pocketing/ordering/focus_order.hpp"

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/ordering/start_group.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

void check_focus_number(int i, FocusStack foci) {
  if (i < 1 || i > foci.size()) fail(Error::bad_argument);
}

// Under `imposed` any focus will do, so the search in `first_focus` stops at the last one. Under
// `free` only a focus with an imposed start stops it.
bool starts_machining(Trajectory focus, StartConstraint constraint) {
  if (constraint == StartConstraint::free) return focus.imposed_start() != StartPoint::none;
  return constraint == StartConstraint::imposed;
}

/// The search runs from the back, where the foci of the typed rays stand. Failing all else it ends at the first.
FocusChoice first_focus(FocusStack foci, GroupStack groups) {
  const StartConstraint constraint = options().start_constraint();
  if (constraint == StartConstraint::none) return {foci[1].focus, position_of_group_ending_at(foci[1].focus, groups)};
  // The loop has no bound of its own and ends at k == 1, so the stack must not be empty. The
  // number check in `next_outward_focus` sees to that.
  for (int k = foci.size();; --k) {
    const Trajectory focus = foci[k].focus;
    const int position = position_of_group_ending_at(focus, groups);
    // The offer may set the imposed start that `starts_machining` reads next, so it has to come
    // first.
    if (position != 0) offer_start_point(groups[position].members, focus);
    if (k == 1 || starts_machining(focus, constraint)) return {focus, position};
  }
}

/// Unlike `Nearest`, it keeps the earlier of two, and a later one has to beat the whole part of its distance.
class NearestFocus {
 public:
  void consider(FocusChoice candidate, double gap) {
    if (choice_ && !(gap < least_)) return;
    choice_ = candidate;
    // After a gap of 7.8 the limit is 7, so a later 7.2 is refused and 6.9 is taken.
    least_ = std::trunc(gap);  // the order of machining depends on this
  }
  const std::optional<FocusChoice>& choice() const { return choice_; }

 private:
  std::optional<FocusChoice> choice_;
  double least_ = 0;
};

FocusChoice nearest_waiting_focus(FocusStack foci, FocusChoice previous, GroupStack groups, GroupStack ordered,
                                  CentrePointStack centres) {
  // Groups directly within the same enclosing group as the previous one count as siblings.
  const TrajectoryStack fork = enclosing_group(groups, groups[previous.position].members);
  NearestFocus sibling;
  NearestFocus other;
  for (const FocusRecord& record : foci.items()) {
    const int position = position_of_group_ending_at(record.focus, groups);
    if (position == 0) continue;
    const EmbeddingGroupRecord group = groups[position];
    if (any_group_holds_first_of(ordered, group.members)) continue;
    const std::optional<Point> centre = centre_of(record.focus, centres);
    if (!centre) fail(Error::bad_argument);
    NearestFocus& nearest = group.enclosing.handle() == fork.handle() ? sibling : other;
    nearest.consider({record.focus, position}, project_on(previous.focus.key(), *centre).distance);
  }
  // A sibling wins even when another focus is nearer.
  return sibling.choice().value_or(other.choice().value_or(previous));
}

}  // namespace

Trajectory focus_from_end(int i, FocusStack foci) {
  const TrailEntry trail{"NRHSOMF;"};
  check_focus_number(i, foci);
  // With five foci, i = 1 gives focus 5 and i = 5 gives focus 1.
  return foci[foci.size() - i + 1].focus;
}

FocusChoice next_outward_focus(int i, FocusStack foci, FocusChoice previous, GroupStack groups, GroupStack ordered,
                               CentrePointStack centres) {
  check_focus_number(i, foci);
  require_records(centres, wide_record);
  // For i = 1 `previous` is not read, so a caller may start with an empty choice.
  return i == 1 ? first_focus(foci, groups) : nearest_waiting_focus(foci, previous, groups, ordered, centres);
}

int position_of_group_ending_at(Trajectory focus, GroupStack groups) {
  for (int position = 1; position <= groups.size(); ++position) {
    if (group_ends_at(groups[position].members, focus)) return position;
  }
  return 0;
}

}  // namespace qor::pocketing
