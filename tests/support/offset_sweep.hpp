// Random offsets, and a judge of them that knows nothing but distances.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/shapes.hpp"

namespace qor::test {

struct OffsetCase {
  Shape source;     ///< closed
  double distance;  ///< positive to the left
};

/// A `random_contour`, counter-clockwise, and a distance of 0.5 to 20 to either side.
OffsetCase random_offset_case(Random& random);

/// An outward offset can enclose holes, which some routines drop because they run the other way.
enum class Holes { kept, dropped };

/// What is wrong with the pieces, or an empty text. Each must be closed and lie at the distance from the source, on the
/// right side of it and within 0.02; and together they must cover every such point once.
std::string fault_of_offset(const OffsetCase& offset, const std::vector<Shape>& pieces, Holes holes);

/// The routine under test; nothing when it reports an error.
using OffsetRoutine = std::function<std::optional<std::vector<Shape>>(const OffsetCase&)>;

/// Judges `count` random cases, always the same ones, and describes those that went wrong.
std::vector<std::string> faults_in_offset_sweep(int count, Holes holes, const OffsetRoutine& routine);

}  // namespace qor::test
