// A ContourFile holds, as labelled lines, a contour count, the blocks of the contours, and the nine reals of a plane.
#pragma once

#include <cstdint>
#include <span>

#include "contour_table/text/contour_arrays.hpp"

namespace qor::contour_table {

inline constexpr std::size_t reals_of_plane = 9;

/// A caller's contours, end to end, and their plane.
struct ContoursToWrite {
  int32_t count;
  const int32_t* element_counts;
  const double* tmat;
  const int32_t* icer;
  const int32_t* ipar;  ///< not read in the plain mode
  std::span<const double, reals_of_plane> plane;
};

// Both announce themselves on standard output.
void write_contour_file(const char* path, const ContoursToWrite& contours, BlockMode mode);
void write_plain_contour_file(const char* path, const ContoursToWrite& contours);

/// A failure leaves the caller no block.
void read_contour_file(const char* path, ContourArrays& contours, std::span<double, reals_of_plane> plane);

}  // namespace qor::contour_table
