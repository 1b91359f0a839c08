// A judge of parallel-pass paths that goes by distances from the part.
#pragma once

#include <string>
#include <vector>

#include "contour_store/stored.hpp"

namespace qor::test {

/// The heights of the passes, each once, in machining order.
std::vector<double> levels_of(const Path& path);

/// The contours that nutd100 lists for the part, the domain first. Opens the store anew.
std::vector<Shape> domain_of(const Shape& part, const Job& job);

/// What is wrong with a path of several passes, or an empty text. The passes must be horizontal, at most `step` apart,
/// run the way the linking asks, reach all of the part on their level and stray no further than it takes to be clear of
/// it. Links must join their neighbours along the domain.
std::string fault_in_path(const Path& path, const Shape& part, const Job& job, double step);

/// How far a point of the face can be from the path.
double widest_miss(const Path& path, const Shape& part);

}  // namespace qor::test
