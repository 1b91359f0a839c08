// Contours as labelled lines on standard output, whatever the trace level. Names are printed in 8 characters.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

/// The nine reals of a plane. The dumps only warn when they are all 0.
using PlaneReals = std::span<const double, 9>;
inline constexpr double no_plane[9] = {};

/// The routine that a dump speaks for, in its warning and on the error trail.
enum class ContourDump {
  cnbflc,
  cnvflc,
  cnbflch,  ///< also prints each element's ITYP
};

void dump_contour(ContourDump dump, PlaneReals plane, SideView contour, std::string_view name);
/// The same under the element count that a caller gave. A negative one leaves 256 on the error trail.
void dump_contour(ContourDump dump, PlaneReals plane, int count, SideView contour, std::string_view name);

/// Prints the approach and the retract, dumps what lies between, and writes that to a side dump file.
void dump_lathe_contour(SideView contour, std::string_view name);

}  // namespace qor::inline kernel
