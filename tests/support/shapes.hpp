// Shapes with known measures. Unless said otherwise they run counter-clockwise from their lower left corner, which
// lies at the origin.
#pragma once

#include <cstdint>
#include <vector>

#include "support/shape.hpp"

namespace qor::test {

Shape polyline(const std::vector<Point>& points);  ///< Open.
Shape polygon(const std::vector<Point>& vertices);

/// A vertex, and the tangent of a quarter of the sweep that leaves it: 0 is straight, 1 a left-turning half circle.
struct BulgeVertex {
  double x;
  double y;
  double bulge = 0;
};
Shape bulge_polygon(const std::vector<BulgeVertex>& vertices);

Shape rectangle(double width, double height, Point corner = {});
Shape square(double side, Point corner = {});
/// Eight elements, the bottom segment first.
Shape rounded_rectangle(double width, double height, double radius, Point corner = {});
/// Two half circles, from angle 0.
Shape circle(double radius, Point centre = {});
/// A slot: the points within `radius` of the axis from `from` to `to`. Its first element runs along the right of the
/// axis, then come the end circle about `to`, the left side and the end circle about `from`.
Shape pill(Point from, Point to, double radius);

/// A square less the square `notch` at its upper right.
Shape l_shape(double side = 100, double notch = 50);
/// A rectangle with a centred slot cut down from its top.
Shape u_shape(double width = 100, double height = 100, double slot_width = 40, double slot_depth = 60);
/// A square of 30 round a cavity 5..25 by 5..20, open to the top through a centred neck, running clockwise. Grown by
/// more than half the neck, it closes the neck and leaves a bay in the cavity.
Shape bottle(double neck = 8);
/// Two squares side by side, joined by a centred neck.
Shape dumbbell(double side = 40, double neck_length = 20, double neck_width = 10);
/// Teeth that stand on a back.
Shape comb(int teeth, double tooth_width = 20, double gap = 10, double tooth_height = 60, double back_height = 20);

/// An even number of tangent arcs, convex and concave in turn, on a circle of circumference 10 n about the origin.
Shape flower(int n);
/// An even number of segments whose vertices lie in turn 5 outside and 5 inside that circle.
Shape star(int n);

/// Random numbers that are the same with every compiler, which the standard distributions are not.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  double real(double low, double high);
  int integer(int low, int high);  ///< Both included.
  bool chance(double probability) { return real(0, 1) < probability; }
  Point point(double low, double high) { return {real(low, high), real(low, high)}; }

 private:
  uint64_t state_;
};

/// A simple contour about the origin, some 100 across, of 4 to 14 segments and arcs that meet at sharp corners.
Shape random_contour(Random& random);
Shape random_contour(Random& random, int elements, double share_of_arcs = 0.5);
/// An open side from the origin of 1 to 7 legs, some 8 to 60 long, which may be arcs, turn sharply or double back,
/// or end close to the start. Half of them have their corners between segments rounded, some by `fillet_radius`.
/// No element comes within 0.2 of another but where neighbours meet.
Shape random_open_profile(Random& random, double fillet_radius);

}  // namespace qor::test
