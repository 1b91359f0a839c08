/*
 * Reads the tool from the parameter store and works out how wide it cuts at a given depth, from
 * which the distance between passes can follow. The width is computed separately for ball tips,
 * round corners and sharp corners, after the angles have been checked once for all three.
 */
#include "contour_store/parameters/tool.hpp"

#include "contour_store/parameters/settings.hpp"
#include "contour_store/store/errors.hpp"
#include "kernel/tolerances.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_store {
namespace {

constexpr double largest_flat_of_a_ball = 0.0001;
constexpr double least_corner_radius = 0.001;

/// Half the chord of a circle at `height` above its lowest point.
double half_chord(double radius, double height) { return std::sqrt((2 * radius - height) * height); }

double sine_from(double cosine) { return std::sqrt(1 - squared(cosine)); }

/// `height` is as much of the depth as the corners cut.
double width_with_round_corners(const ToolProfile& profile, double height) {
  const double radius = profile.corner_radius;
  const double flat = 2 * profile.flat_radius;
  const double cosine = std::abs(profile.axis_cosine);
  const double sine = sine_from(cosine);
  const double leading_part = half_chord(radius, height);
  const double flat_begins = (1 - sine) * radius;
  const double flat_ends = cosine * flat + flat_begins;
  // An upright tool has both limits at 0 and comes here at any height. With a flat of 16, radius 2
  // and height 0.4 the width is 16 + 1.2 + 1.2 = 18.4.
  if (height >= flat_ends) {
    const double rise = height - flat_ends;
    return flat * sine + std::sqrt((2 * radius * sine - rise) * rise + squared(cosine * radius)) + leading_part;
  }
  if (height <= flat_begins) return 2 * leading_part;
  // Only a tilted tool with a flat gets between the two limits, so the cosine is not 0 here.
  return radius * cosine + (height - flat_begins) * sine / cosine + leading_part;
}

double width_with_sharp_corners(double flat, double tilt, double flank_slope, double depth) {
  if (depth == 0) return 0;
  const double rise_of_flat = flat * std::sin(tilt);
  // Without tilt the whole flat cuts at once, and the cotangent below would have no finite value.
  if (rise_of_flat <= 0) return flat;
  return std::min(depth, rise_of_flat) * (1 / std::tan(tilt) + 1 / std::tan(flank_slope));
}

}  // namespace

double Tool::effective_diameter() const {
  switch (kind) {
    case ToolKind::conical: return cone_diameter;
    case ToolKind::cuts_with_flat: return diameter - 2 * corner_radius;
  }
  return diameter;
}

double Tool::flat_radius() const {
  return kind == ToolKind::conical ? diameter / 2 : std::max(diameter / 2 - corner_radius, 0.0);
}

Tool current_tool() {
  const auto real = [](int index) { return parameters().real(ParameterClass::tool, index); };
  return {.kind = ToolKind{parameters().integer(ParameterClass::tool, 1)},
          .diameter = real(1),
          .corner_radius = real(19),
          .cone_angle = real(13),
          .cone_diameter = real(26)};
}

double width_of_cut(const ToolProfile& profile, double depth) {
  const double axis_angle = clamped_acos(profile.axis_cosine);
  const double flank_angle = clamped_acos(profile.flank_cosine);
  // The last two conditions keep the tilt from exceeding the flank angle, so `flank_slope` does
  // not become negative. An axis cosine beyond 1 gives a NaN sine, which fails the first
  // comparison.
  const bool stands = sine_from(profile.axis_cosine) >= tol(TOL_ANGLE) && axis_angle + flank_angle >= pi / 2 &&
                      axis_angle - flank_angle <= pi / 2;
  if (!stands || !(depth >= 0)) fail(no_width_of_cut);

  const double tilt = std::abs(pi / 2 - axis_angle);
  const double flank_slope = flank_angle - tilt;
  const double radius = profile.corner_radius;
  // The corner's arc ends where it meets the flank; depth beyond that point adds no width for
  // round corners or a ball.
  const double height = std::min({(1 - std::cos(flank_slope)) * radius, radius, depth});
  if (std::abs(profile.flat_radius) <= largest_flat_of_a_ball) return 2 * half_chord(radius, height);
  if (radius >= least_corner_radius) return width_with_round_corners(profile, height);
  // Takes the full depth, since `height` is nearly 0 when there is hardly any corner radius.
  return width_with_sharp_corners(2 * profile.flat_radius, tilt, flank_slope, depth);
}

double nominal_pass_distance(const Tool& tool) {
  const TrailEntry trail{"NOG020  "};
  switch (settings::pass_mode()) {
    case PassMode::by_width_of_cut: {
      const double flank_cosine = tool.kind == ToolKind::conical ? std::cos(tool.cone_angle) : 0;
      const ToolProfile upright{0, tool.flat_radius(), tool.corner_radius, flank_cosine};
      return failing_as(step_error::bad_pass_distance, [&] { return width_of_cut(upright, settings::depth_of_cut()); });
    }
    case PassMode::by_distance: return settings::pass_distance();
    case PassMode::by_count: return tool.diameter / 2;
  }
  // Reached by mode numbers outside the enum.
  return 0;
}

}  // namespace qor::contour_store
