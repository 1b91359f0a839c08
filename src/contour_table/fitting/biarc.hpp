// Pairs of tangent arcs between two points with given tangents.
#pragma once

#include <array>
#include <cstdint>

#include "contour_table/fitting/fit_tolerances.hpp"
#include "kernel/elements/element.hpp"
#include "platform/error.hpp"

namespace qor::contour_table {

namespace biarc_error {
inline constexpr Error start_across_centre_line{220};
inline constexpr Error end_across_centre_line{221};
inline constexpr Error first_arc_degenerate{222};
inline constexpr Error second_arc_degenerate{223};
inline constexpr Error bad_mode{224};
inline constexpr Error no_biarc{225};
}  // namespace biarc_error

/// A point with the unit tangent of the way through it.
struct Heading {
  Point point;
  Vec2 tangent;
};

/// Two elements as constructed, the radius of a clockwise arc negative: `normal_form` makes table rows of them. Finding
/// none is an everyday outcome, so its word is returned.
struct Biarc {
  std::array<Element, 2> elements;
  Error error = Error::none;

  explicit operator bool() const { return error == Error::none; }
};

/// Whether the two arcs together turn by less or by more than a full turn.
enum class Winding : int32_t { short_way = 1, long_way = 2 };

/// The biarc whose centres and junction lie on one line through `guide`.
Biarc biarc_with_centres_through(Point guide, const Heading& from, const Heading& to, Winding winding,
                                 const FitToleranceBlock& tolerances);

/// The same, the short way; but between tangents that point the same way the junction is the middle of the chord, and
/// the elements are segments where they are nearly straight.
Biarc biarc(const Heading& from, const Heading& to, Point guide, const FitToleranceBlock& tolerances);

}  // namespace qor::contour_table
