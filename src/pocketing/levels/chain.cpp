#include "pocketing/levels/chain.hpp"

#include <algorithm>
#include <cmath>

#include "platform/error_trail.hpp"
#include "pocketing/levels/first_level.hpp"
#include "pocketing/levels/level.hpp"
#include "pocketing/options/derived_values.hpp"

namespace qor::pocketing {
namespace {

/// With such a tool every level leaves a residual zone, and the levels would creep inward by the least step.
bool tool_has_no_width() {
  bool no_width = false;
  attempt([&] { no_width = !(tool_radius() > tol(TOL_POINT)); });
  return no_width;
}

/// The step of the levels: the pass distance, or less while a level is tried again.
class StepControl {
 public:
  StepControl() {
    if (!std::isfinite(pass_distance_) || pass_distance_ <= tol(TOL_POINT)) fail(Error::bad_argument);
  }

  void restore(Trajectory contour) const {
    options().set(RealOption::current_step, pass_distance_);
    if (contour.kind() == HsmKind::reduced_boundary_copy) contour.set_kind(HsmKind::boundary_copy);
  }

  void reduce(Trajectory contour) {
    if (tool_has_no_width()) fail(Error::bad_argument);
    const OffsetRule rule = offset_rule(contour);
    const double step = after_failure_of(rule.offset.net());
    minimum_width();  // the options behind it must be sound
    options().set(RealOption::current_step, step);
    contour.set_kind(is_boundary_copy(rule.kind) ? HsmKind::reduced_boundary_copy : HsmKind::reduced_step);
  }

 private:
  static constexpr double decrement = 0.1;  // of the pass distance
  static constexpr double last_resort_factor = 0.95;

  double after_failure_of(double failed) {
    const double reduced = failed - decrement * pass_distance_;
    if (failed < tol(TOL_POINT) || !(reduced < failed)) fail(Error::bad_argument);
    const double last_resort = last_resort_factor * failed;

    if (in_first_offset() && options().is_on(IntOption::step_floors)) {
      if (reduced >= floor_) return reduced;
      if (!std::exchange(floor_was_tried_, true)) {
        options().set(IntOption::step_raised, 1);
        return floor_;
      }
      if (last_resort < tol(TOL_POINT) || (floor_is_hard_ && last_resort < floor_)) fail(step_error::below_floor);
      return last_resort;
    }
    if (reduced >= tol(TOL_POINT)) return reduced;
    if (last_resort < tol(TOL_POINT) || last_resort == failed) fail(step_error::exhausted);
    return last_resort;
  }

  double floor_ = std::max(0.0, options()[RealOption::step_floor]);
  bool floor_is_hard_ = options()[RealOption::hard_step_floor] > 0;
  double pass_distance_ = options()[options().level() == Level::bottom ? RealOption::bottom_pass_distance
                                                                       : RealOption::standard_pass_distance];
  bool floor_was_tried_ = false;
};

/// Makes the level, with a smaller step each time that it cannot be made, whatever the reason.
LevelOutcome make_level_somehow(Trajectory contour, TrajectoryStack islands, TrajectoryStack results,
                                StepControl& step) {
  // A side distance that dwarfs the pass distance would take for ever to come down by tenths of it.
  constexpr int most_tries = 10'000;
  for (int tries = 0; tries < most_tries; ++tries) {
    LevelOutcome level{.needs_smaller_step = true};
    attempt([&] { level = make_level(contour, islands, results); });
    options().set(IntOption::step_raised, 0);
    if (!level.needs_smaller_step) {
      step.restore(contour);
      return level;
    }
    step.reduce(contour);
  }
  fail(step_error::exhausted);
}

/// The first result is pushed last, so that it is taken next.
void start_new_chains(TrajectoryStack results, Trajectory source, int group_position, PendingStack pending) {
  for (int k = results.size(); k >= 1; --k) {
    if (results[k] != source) pending.push({results[k], group_position});
  }
}

}  // namespace

bool offset_chain(PendingStack pending, TrajectoryStack islands, int group_position, TrajectoryStack chain,
                  int32_t& enclosing_position) {
  const TrailEntry trail{"NRHSOFF;"};
  StepControl step;
  chain.clear();
  if (pending.empty()) return false;
  const PendingContour start = pending.pop();
  enclosing_position = start.enclosing_position;
  // The first chain starts from the boundary, which is cut as its copy.
  if (group_position > 1) chain.push(start.contour);

  const Owned<TrajectoryStack> results;
  options().set(IntOption::in_first_offset, 0);
  for (Trajectory contour = start.contour;;) {
    const bool is_boundary = contour.kind() == HsmKind::native;
    const LevelOutcome level = make_level_somehow(contour, islands, results, step);
    if (level.count != 1 || level.stops_chain) {
      start_new_chains(results, contour, group_position, pending);
      return true;
    }
    if (level.first != contour) chain.push(level.first);
    if (level.ends_chain) return true;
    options().set(IntOption::in_first_offset, is_boundary ? 1 : 0);
    contour = level.first;
  }
}

}  // namespace qor::pocketing
