/*
 * Turns the option codes into distances, offset rules and rotations. A quantity that depends on
 * the level is held as a pair of options, from which the current level picks one. The options are
 * read anew on each call and no result is kept, so a change of level or side finish shows in the
 * next answer.
 */
#include "pocketing/options/derived_values.hpp"

#include <algorithm>

#include "platform/error_trail.hpp"

namespace qor::pocketing {
namespace {

/// A quantity that has one option for each kind of level.
struct ByLevel {
  RealOption bottom;
  RealOption standard;

  // Takes any level but bottom as standard; a caller that must refuse other codes checks the level
  // first.
  double on(Level level) const { return options()[level == Level::bottom ? bottom : standard]; }
  double on_current_level() const { return on(checked(options().level())); }
};

constexpr ByLevel tool_diameters{RealOption::bottom_tool_diameter, RealOption::standard_tool_diameter};
constexpr ByLevel pass_distances{RealOption::bottom_pass_distance, RealOption::standard_pass_distance};
constexpr ByLevel side_distances{RealOption::bottom_side_distance, RealOption::standard_side_distance};
constexpr ByLevel centre_coefficients{RealOption::bottom_centre_coefficient, RealOption::standard_centre_coefficient};

// A distance of 5 with a corner radius of 1 goes out by 6 and comes back by 1, which nets 5.
DoubleOffset with_round_corners(double distance) {
  return DoubleOffset::rounded(distance, options()[RealOption::corner_radius]);
}

bool runs_along_wall(HsmKind kind) {
  return kind == HsmKind::boundary_copy || kind == HsmKind::side_finish || kind == HsmKind::island_finish;
}

}  // namespace

double tool_radius() {
  const TrailEntry trail{"NRHSREC;"};
  return tool_diameters.on_current_level() / 2;
}

double regular_pass_distance() {
  const TrailEntry trail{"NRHRDIS;"};
  return pass_distances.on_current_level();
}

double side_distance() { return side_distances.on_current_level(); }

double centre_pass_coefficient() {
  const TrailEntry trail{"NRHSRMI;"};
  return centre_coefficients.on_current_level();
}

double pass_distance() {
  const TrailEntry trail{"NRHSRFI;"};
  const bool side_finish = checked(options().side_finish(), bad_distance_choice) == Answer::yes;
  return (side_finish ? side_distances : pass_distances).on(checked(options().level(), bad_distance_choice));
}

double working_tolerance() {
  const TrailEntry trail{"NRHRTOL;"};
  // With a tool radius of 5 the cap is 0.5.
  return std::min(tol(TOL_COARSE), 0.1 * tool_radius());
}

double minimum_width() {
  const TrailEntry trail{"NRHSMIW;"};
  const double half_width = options()[RealOption::extra_segment_width] / 2;
  // A pass distance of 8 and an extra width of 3 give max(2, 1.5) = 2; an extra width of 6 gives
  // 3.
  return std::max(pass_distance() / 4, half_width);
}

// With a side finish the kinds run from native through boundary copy and after_side_distance to
// regular, which then repeats. A kind without a case, such as island_finish, fails.
OffsetRule offset_rule(Trajectory contour) {
  const TrailEntry trail{"NRHSROF;"};
  const bool side_finish = options().side_finish() == Answer::yes;
  const HsmKind kind = contour.kind();
  const Level level = options().level();
  switch (kind) {
    case HsmKind::native: return {{}, kind, HsmKind::boundary_copy};
    case HsmKind::boundary_copy:
    case HsmKind::side_finish:
      if (side_finish) return {with_round_corners(side_distances.on(level)), kind, HsmKind::after_side_distance};
      // Without a side finish no stock is left at the wall, so its contour steps by the pass
      // distance straight to regular.
      [[fallthrough]];
    case HsmKind::after_side_distance:
    case HsmKind::regular: return {with_round_corners(pass_distances.on(level)), kind, HsmKind::regular};
    case HsmKind::reduced_step:
    case HsmKind::reduced_boundary_copy:
      return {with_round_corners(options()[RealOption::current_step]), kind, HsmKind::reduced_step};
    case HsmKind::terminal: return {{}, kind, HsmKind::terminal};
    default: fail(Error::bad_argument);
  }
}

Rotation machining_sense() {
  const TrailEntry trail{"NRHSSCC;"};
  const Rotation rotation = checked(options().rotation());
  return checked(options().progression()) == Progression::inward ? rotation : opposite(rotation);
}

ContourDirection direction_of(Trajectory contour) {
  const TrailEntry trail{"NRHSABD;"};
  const HsmKind kind = contour.kind();
  // Other contours get kind none and counter-clockwise, before the progression is even checked.
  if (!runs_along_wall(kind) && kind != HsmKind::terminal) return {};

  bool clockwise = false;
  if (checked(options().progression()) == Progression::inward) {
    // Inward, boundary copies and terminal contours keep counter-clockwise.
    clockwise = kind == HsmKind::side_finish || kind == HsmKind::island_finish;
  } else if (kind == HsmKind::terminal) {
    const Method method = options().method();
    const PassChoice choice = options().pass_choice();
    // Outward, a terminal contour is counter-clockwise only for passes with the first one met;
    // wall contours are so in every case.
    clockwise = method != Method::passes || choice != PassChoice::first_met;
  }
  return {kind, clockwise ? Rotation::clockwise : Rotation::counter_clockwise};
}

TrajectoryKind cut_kind(Trajectory contour, int32_t plane) {
  const TrailEntry trail{"NRHSTYC;"};
  if (checked(options().side_finish()) == Answer::no) return TrajectoryKind::cut;
  // Judged by the kind in the given plane, which need not be what contour.kind() tells.
  return runs_along_wall(kind_in_plane(contour, plane)) ? TrajectoryKind::finish : TrajectoryKind::cut;
}

}  // namespace qor::pocketing
