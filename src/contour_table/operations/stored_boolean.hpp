// Booleans of stored contours, whose results become new rows.
#pragma once

#include <cstdint>
#include <vector>

#include "contour_table/operations/pair_boolean.hpp"
#include "contour_table/operations/result_rows.hpp"
#include "contour_table/table/stored_contours.hpp"

namespace qor::contour_table {

/// A stored contour with the sense in which the caller takes it to run, which is not checked against its geometry.
struct Operand {
  ContourKey key;
  OrientationCode sense;
};

struct StoredBoolean {
  std::vector<int32_t> numbers;  ///< automatic, in the plane of A; a contour that holds the others comes first
  Relations relations;
};

/// The results run as A does and inherit its attributes; their elements keep those of their sources. An empty result
/// is no numbers, or the failure 30 when the contours cross. Fails with 31 when the geometry is undecidable.
StoredBoolean combine_stored(Operand a, BooleanOperation operation, Operand b, Build build = Build::always);

/// The same, with the relations where they outlive a failure.
std::vector<int32_t> combine_stored(Operand a, BooleanOperation operation, Operand b, Build build, Relations& relations,
                                    const RoomForNumbers& make_room = {});

/// Fails with 315 unless it is clockwise or counter-clockwise.
void check_sense(OrientationCode sense);

}  // namespace qor::contour_table
