// Closed-form measures of elements and contours, to take expected values from.
#pragma once

#include <vector>

#include "support/shape.hpp"

namespace qor::test {

/// The point at local parameter `t`: 0 at the start, 1 at the end.
Point point_on(const Curve& curve, double t);
/// The unit tangent there, in the direction of travel.
Point tangent_on(const Curve& curve, double t);
/// The point at position `w`: an element number plus a local parameter.
Point point_at(const Shape& shape, double w);

Point start_of(const Curve& curve);
Point end_of(const Curve& curve);
Point start_of(const Shape& shape);
Point end_of(const Shape& shape);

double length(const Curve& curve);
double length(const Shape& shape);
double length(const std::vector<Shape>& shapes);

/// Positive counter-clockwise.
double signed_area(const Shape& contour);
double signed_area(const std::vector<Shape>& contours);

/// The widest gap between consecutive elements, without and with the one from the last to the first.
double largest_inner_gap(const Shape& shape);
double largest_gap(const Shape& contour);

/// The angle from the end tangent of one element to the start tangent of the next, positive to the left.
double turn_between(const Curve& before, const Curve& after);
/// The sharpest such turn between consecutive elements, as an absolute value.
double largest_inner_turn(const Shape& shape);

double distance(Point a, Point b);
double distance(Point point, const Curve& curve);
double distance(Point point, const Shape& shape);
double distance(Point point, const std::vector<Shape>& shapes);
/// Positive inside the contour, whichever way it runs.
double signed_distance(Point point, const Shape& contour);
/// The farthest that a sample of either shape lies from the other.
double deviation(const Shape& a, const Shape& b, double step = 0.5);

/// How often the contour runs counter-clockwise round the point.
int winding_number(const Shape& contour, Point point);
bool contains(const Shape& contour, Point point);
/// Whether an odd number of the contours contain the point: inside a boundary and outside its islands.
bool contains(const std::vector<Shape>& contours, Point point);

/// Points at most `step` apart, both ends of every element among them.
std::vector<Point> samples(const Curve& curve, double step);
std::vector<Point> samples(const Shape& shape, double step);
/// The vertices of a polyline within `tolerance` of the shape, from its start to its end.
std::vector<Point> flattened(const Shape& shape, double tolerance);

struct Extent {
  Point low;
  Point high;
};
Extent extent_of(const std::vector<Shape>& shapes);
/// A square grid of points over an extent widened by `margin`, set askew of round coordinates.
std::vector<Point> grid_over(Extent extent, double step, double margin = 0);

}  // namespace qor::test
