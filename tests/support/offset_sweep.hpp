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

/// An open profile and a distance that keeps to one side of it.
struct OpenOffsetCase {
  Shape profile;
  double distance;  ///< positive to the left
};

/// A `random_open_profile`, some of it rounded by the distance, and a distance of 0.5 to 20 to either side.
OpenOffsetCase random_open_offset_case(Random& random);

/// What is wrong with the pieces, or an empty text. The offset of an open profile is the offset of its elements and
/// of its outer corners on the side of the distance, less what comes closer to another part of the profile. No point
/// of a piece may lie closer than the distance less `least_depth`, nor farther than the distance and 0.02; together
/// they must come within 0.02 of every point of that offset, and no piece may run along another.
std::string fault_of_open_offset(const OpenOffsetCase& offset, const std::vector<Shape>& pieces,
                                 double least_depth = 0.01);

/// What a sweep found.
struct SweepTally {
  int right = 0;
  int error_words = 0;
  std::vector<std::string> faults;  ///< the cases that came out wrong without an error word
};

/// The routine under test; nothing when it reports an error.
using OpenOffsetRoutine = std::function<std::optional<std::vector<Shape>>(const OpenOffsetCase&)>;

/// Judges `count` random open cases, always the same ones from the same `seed`.
SweepTally open_offset_sweep(int count, uint64_t seed, const OpenOffsetRoutine& routine, double least_depth = 0.01);

}  // namespace qor::test
