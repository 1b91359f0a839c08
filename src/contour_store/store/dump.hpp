#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

/// The number that stands for all contours.
inline constexpr ContourNumber whole_store = 0;

enum class DumpMode : int32_t {
  contour_elements = 1,
  contour_record = 2,
  contour_elements_and_record = 3,
  everything = 10,
  all_elements = 11,
  all_records = 12,
  all_elements_and_records = 13,
  general_data = 14,
};

/// Prints one contour or the whole store on standard output; only the heading for a request that does not fit.
void dump_store(ContourNumber number, DumpMode mode, int32_t level);

}  // namespace qor::contour_store
