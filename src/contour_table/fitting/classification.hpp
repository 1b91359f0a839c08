// Whether the string is straight or curved at each point.
#pragma once

#include "contour_table/fitting/biarc.hpp"
#include "contour_table/fitting/point_circles.hpp"
#include "contour_table/fitting/point_string.hpp"

namespace qor::contour_table {

/// What is known of the string on one side of a point.
struct Flank {
  PointKind kind = PointKind::in_run;
  double curvature = 0;
  Point centre;
};

/// Takes a bend down. The kind comes in as `in_run`, or as `straight` to ask for a marked one; any other gives 235.
/// That word and the bend's own are recorded on the trail and returned, since points that turn back (216) are curved
/// all the same.
Error note_bend(const Bend& bend, Flank& flank);

/// The same for the circle that leaves along `heading` and passes through `q`, but every word is thrown.
void note_bend_along(const Heading& heading, Point q, double curvature_limit, Flank& flank);

/// A point between its neighbours.
struct Neighbourhood {
  Point previous;
  Point point;
  Point next;
  TangentCode code = TangentCode::none;
  Vec2 tangent_before;
  Vec2 tangent_after;
};

enum class TurnBack { tolerated, refused };

/// A side that has no tangent while the other has one is left as it is. Fails with 203, 216 and 235.
void classify_point(const Neighbourhood& around, double curvature_limit, TurnBack turn_back, Flank& before,
                    Flank& after);

/// Fails with 202, 203 and 235.
void classify_points(PointString& string, double curvature_limit);

/// The unit tangent at a point, of the circle through it and the points `reach` steps behind and ahead. Fails with 203,
/// 216, 233 and 236.
Vec2 estimated_tangent(PointCycle points, int number, int reach);

}  // namespace qor::contour_table
