/*
 * Turns a closed domain into a first pass, a count of passes and the distance between them. The
 * two extreme lines are stored first, then a unit step at the corner nearest to the start point is
 * stored and extended into the base line, and the width between the extreme lines is divided among
 * the passes. For zig-zag cutting, the wanted directions of the first and last pass decide whether
 * one pass is added. The settings, the current tool and the contour store are shared state that is
 * read here rather than passed in.
 */
#include "contour_store/parallel_pass/layout.hpp"

#include "contour_store/parallel_pass/extremities.hpp"
#include "contour_store/parameters/settings.hpp"
#include "contour_store/parameters/tool.hpp"
#include "contour_store/store/extension.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "platform/scope_exit.hpp"
#include "platform/text.hpp"

namespace qor::contour_store {
namespace {

// These codes serve only to be compared with each other: directions_at_tips answers with 0 and 1
// instead, and space_passes looks at no more than whether first equals last.
constexpr int32_t rightwards = 1;
constexpr int32_t leftwards = 2;

void trace_extremities(const Extremes& extremes) {
  trace_integer("NBRTOT =", extremes.lowest.count + extremes.highest.count);
  trace_integer("NBRMIN =", extremes.lowest.count);
  trace_integer("NBRMAX =", extremes.highest.count);
  for (int k = 0; const Point p : points_of(extremes)) {
    const std::string number = std::to_string(++k);
    trace_real(line_of("XYEXT(1,", number, ") ="), p.x);
    trace_real(line_of("XYEXT(2,", number, ") ="), p.y);
  }
}

// Measures from the start of each line to the whole of the other and keeps the smaller distance.
// Both must have elements, since the measurement begins at their start points.
double width_at_starts(const Band& band) {
  const SideView first = read_contour(band.top);
  const SideView second = read_contour(band.bottom);
  if (first.empty() || second.empty()) fail(step_error::bad_contour);
  return std::min(offsets_booleans::least_distance(start_point(second), first),
                  offsets_booleans::least_distance(start_point(first), second));
}

/// A real, since it may be beyond all bounds.
double passes_needed(OperationClass operation, double width) {
  const PassMode mode = settings::pass_mode();
  // A forced count overrides the two modes that work from a distance, but for towards_base_line
  // alone. In the remaining modes the count from the settings is taken as it is and the width
  // plays no part.
  const bool is_forced = operation == OperationClass::towards_base_line && settings::forces_pass_count();
  if (is_forced || (mode != PassMode::by_width_of_cut && mode != PassMode::by_distance)) return settings::pass_count();

  const double step = nominal_pass_distance(current_tool());
  // Written as a negation so that NaN fails too, along with zero and negative distances.
  if (!(step > 0)) fail(step_error::bad_pass_distance);
  // N passes leave N - 1 gaps, and a remainder needs a further gap. With a step of 3, a width of 9
  // gives 3 + 1 = 4 passes, while a width of 10 gives 3 + 2 = 5 passes that lie 2.5 apart. The
  // tolerance applies to the quotient, not to a length.
  const double whole_steps = std::trunc(width / step);
  return whole_steps + (std::abs(width / step - whole_steps) > tol(TOL_POINT) ? 2 : 1);
}

/// Laying the passes takes one number more than there are passes.
int32_t storable_count(double passes) {
  // The bounds are checked before the cast, because converting a double that int32_t cannot hold
  // is undefined. NaN fails the comparison and so ends in the error as well.
  if (!(passes < stored_contours().numbers_left() && passes >= std::numeric_limits<int32_t>::min()))
    fail(Error::work_memory);
  return static_cast<int32_t>(passes);
}

Extremity last_extremity(const Extremes& extremes, Extremity first) {
  const auto [flag, end] = settings::end();
  // With any other flag the end point is not consulted: the last corner is the one diagonally
  // opposite a lower left or upper right start, and a lower right start also gives upper right, an
  // upper left one lower left.
  if (flag != PointFlag::not_given && flag != PointFlag::given)
    return is_lower(first) ? Extremity::upper_right : Extremity::lower_left;
  const std::array<Point, 4> points = points_of(extremes);
  trace_each("DIST", std::array{distance(end, points[0]), distance(end, points[1])}, "=");
  return nearest_extremity(extremes, end);
}

/// A tip has no left and right, so the ways from the start point and to the end point are compared.
PassDirections directions_at_tips(Point first_tip, Point last_tip) {
  const Vec2 at_start = settings::start().point - first_tip;
  const Vec2 at_end = last_tip - settings::end().point;
  const double agreement = dot(at_start, at_end);
  trace_each("VSTART", at_start, "=");
  trace_each("VEND", at_end, "=");
  trace_real("PSCAL=", agreement);
  // Only equality with last counts, so 0 means the same way. A start 5 to the left of its tip and
  // an end 5 to the right of its tip give (-5, 0) twice, a product of 25 and equal codes; with
  // both on the left the product is -25 and the codes differ. A product of about zero, as when a
  // point lies on its tip, counts as the same way.
  return {.first = agreement >= -squared(tol(TOL_POINT)) ? 0 : 1, .last = 0};
}

}  // namespace

PassLayout lay_out_passes(OperationClass operation, ContourNumber domain) {
  const TracedRoutine traced{"NUTM111F"};
  trace_code("MACH OPER CLASS = ", operation);
  PassLayout layout;
  // Set up before the checks and bound to layout by reference, so the closing trace shows whatever
  // had been filled in by the time the function is left.
  const ScopeExit at_exit{[&] {
    trace_code("IMODE = ", Parity::adjusted);
    trace_integer("NUMCON = ", layout.base_line);
    trace_real("DIST PASSES = ", layout.spacing.distance);
    trace_integer("NB  PASSES = ", layout.spacing.count);
  }};
  if (operation != OperationClass::parallel_passes) fail(step_error::bad_class);
  require_open_store();

  const Band band = store_extreme_lines(domain);
  layout.base_line = store_extension(store_first_step(domain));
  const double width = width_of(operation, band);
  trace_real("DIST RADIALE = ", width);
  layout.spacing = space_passes(operation, domain, band, width, Parity::adjusted);
  return layout;
}

Segment first_step(ContourNumber domain) {
  const TracedRoutine traced{"NUTM017"};
  trace_message("START POINT ---");
  trace_each("XY1", settings::start().point);
  trace_rule();
  const Extremes extremes = extremities_of(domain);
  const Extremity start = nearest_extremity(extremes, settings::start().point);
  trace_extremities(extremes);
  trace_code("ISTART =", start);

  const bool has_two_tips = extremes.lowest.count == 1 && extremes.highest.count == 1;
  // Between two single tips, left and right mean nothing, so the level decides: right from the
  // upper tip, left from the lower one. Otherwise a left corner sends the step right and a right
  // corner sends it left. A left corner at (2, 7) gives a step to (3, 7).
  const bool goes_right = has_two_tips ? !is_lower(start) : is_left(start);
  const Point corner = point_of(extremes, start);
  const Segment step{corner, corner + Vec2{goes_right ? 1.0 : -1.0, 0}};
  trace_each("XDEB", step.start);
  trace_each("XFIN", step.end);
  return step;
}

ContourNumber store_first_step(ContourNumber domain) {
  constexpr int32_t pass_attribute = 1;
  const Element step{first_step(domain), ICER_SEGMENT, pass_attribute};
  return in_store([&] { return stored_contours().add(step, Closure::open); });
}

double width_of(OperationClass operation, const Band& band) {
  const TracedRoutine traced{"NUTM010"};
  trace_code("MACH OPER CLASS = ", operation);
  trace_integer("CONTOUR 1       = ", band.top);
  trace_integer("CONTOUR 2       = ", band.bottom);
  const double width =
      operation == OperationClass::parallel_passes ? distance_between(band.top, band.bottom) : width_at_starts(band);
  trace_real("DISTANCE = ", width);
  return width;
}

PassSpacing space_passes(OperationClass operation, ContourNumber domain, const Band& band, double width,
                         Parity parity) {
  const TracedRoutine traced{"NUTM011"};
  trace_code("MO CLASS     = ", operation);
  trace_real("DIST RADIALE = ", width);
  trace_integer("NUMDOM EB.   = ", domain);
  trace_integer("NUMLN1       = ", band.top);
  trace_integer("NUMLN2       = ", band.bottom);
  PassSpacing spacing;
  const ScopeExit at_exit{[&] {
    trace_integer("NBR PASSES = ", spacing.count);
    trace_real("DIS PASSES = ", spacing.distance);
  }};

  int32_t count = storable_count(passes_needed(operation, width));
  if (settings::linking() == Linking::zig_zag && parity == Parity::adjusted) {
    const auto [first, last] =
        operation == OperationClass::parallel_passes ? wanted_directions(domain) : PassDirections{};
    // Zig-zag passes alternate, so the last one runs like the first only when the count is odd. If
    // 4 passes are needed but the directions are equal, a fifth is added, and a width of 9 is then
    // divided into steps of 2.25 instead of 3. Adding rather than dropping a pass keeps the
    // distance within the one asked for. Classes other than parallel_passes get equal default
    // directions, hence an odd count.
    const bool ends_as_it_begins = count % 2 != 0;
    if (ends_as_it_begins != (first == last)) count = storable_count(count + 1);
  }
  // A single pass has no gap to divide by, so it reports the whole width as its distance.
  spacing = {count > 1 ? width / (count - 1) : width, count};
  return spacing;
}

PassDirections wanted_directions(ContourNumber domain) {
  const TracedRoutine traced{"NUTM012"};
  trace_integer("NUMDOM EB.   = ", domain);
  PassDirections directions;
  const ScopeExit at_exit{[&] {
    trace_integer("SENS FIRST PASS= ", directions.first);
    trace_integer("SENS LAST PASS = ", directions.last);
  }};
  trace_code("IVAL_START=", settings::start().flag);
  trace_code("IVAL_END=", settings::end().flag);

  const Extremes extremes = extremities_of(domain);
  trace_integer("NBRMIN=", extremes.lowest.count);
  trace_integer("NBRMAX=", extremes.highest.count);
  const Extremity first = nearest_extremity(extremes, settings::start().point);
  trace_code("ISTART=", first);
  const Extremity last = last_extremity(extremes, first);
  trace_code("IEND=", last);

  // One single extremity, at the top or at the bottom, is enough to make sides useless for the
  // comparison.
  if (extremes.lowest.count == 1 || extremes.highest.count == 1) {
    directions = directions_at_tips(point_of(extremes, first), point_of(extremes, last));
  } else {
    // The first pass runs away from its corner and the last one runs towards its own, hence the
    // swapped codes. From the upper left to the lower right both run rightwards, which calls for
    // an odd count.
    directions = {is_left(first) ? rightwards : leftwards, is_left(last) ? leftwards : rightwards};
  }
  return directions;
}

}  // namespace qor::contour_store
