// Questions about stored contours. All fail with 10 for a contour that cannot be read, and with 49 for an open one
// where a closed one is needed.
#pragma once

#include <vector>

#include "contour_store/store/contour_store.hpp"
#include "kernel/contours/extremes.hpp"
#include "kernel/elements/approach.hpp"
#include "platform/record_stack.hpp"

namespace qor::contour_store {

FlaggedContour read_contour(ContourNumber number);

/// Stores a segment as an open construction line.
ContourNumber store_line(const Segment& line);
/// Stores the line at height `y` that runs towards +x across any part.
ContourNumber store_horizontal(double y);

Extremes extremities_of(ContourNumber closed);

/// Two horizontals, both running towards +x.
struct Band {
  ContourNumber top = 0;
  ContourNumber bottom = 0;
};

/// Stores the horizontals through the highest and the lowest point.
Band store_extreme_lines(ContourNumber closed);

enum class Whereabouts : int32_t { inside = 0, on_contour = 1, outside = 2 };

struct NearestContour {
  ContourNumber number = 0;
  Whereabouts whereabouts = Whereabouts::inside;
  double distance = 1e10;
};

/// Updates `nearest` to the first closed contour of the list that holds `p`, or else to the nearest closed one.
void find_nearest_contour(const ContourNumbers& contours, Point p, NearestContour& nearest);
/// The same for a list on a stack. Fails with 35 when that cannot be read.
void find_nearest_contour(NumberStack contours, Point p, NearestContour& nearest);

enum class Relation : int32_t { apart = 0, second_inside = 1, first_inside = 2, meeting = 3 };

/// Whether closed contours meet when the first two elements that do share a single point.
enum class Touching { meets, does_not_meet };

/// An open contour that does not meet the closed one counts as apart, wherever it lies.
Relation relation_between(ContourNumber closed, ContourNumber other, Touching touching = Touching::meets);

/// The points of every pair of elements that meet, so a vertex can come twice; an overlap gives its two ends.
std::vector<Point> meeting_points(SideView first, SideView second);

struct Crossings {
  int count = 0;
  Point nearest;  ///< to the start of the line
  Point farthest;
};

Crossings crossings_of(ContourNumber line, ContourNumber contour);

/// Fails with 10 unless the second contour is open.
Approach approach_of(ContourNumber contour, ContourNumber open);
inline double distance_between(ContourNumber contour, ContourNumber open) {
  return approach_of(contour, open).distance;
}

}  // namespace qor::contour_store
