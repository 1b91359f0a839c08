// Contours as a caller holds them. Nothing in tests/support/ uses the library's geometry, so it can judge it.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace qor::test {

inline constexpr double pi = 3.141592653589793;
constexpr double degrees(double angle) { return angle * pi / 180; }

struct Point {
  double x = 0;
  double y = 0;

  /// The two reals, for a routine's point argument.
  double* data() { return &x; }
  const double* data() const { return &x; }

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(double factor, Point p) { return {factor * p.x, factor * p.y}; }
  friend bool operator==(Point, Point) = default;
};

/// One element: its TMAT row and its ICER code.
struct Curve {
  std::array<double, 5> row{};
  int32_t code = 1;

  bool is_arc() const { return code >= 2 && code <= 4; }
  Point centre() const { return {row[0], row[1]}; }
  double radius() const { return row[2]; }
  double sweep() const { return row[4] - row[3]; }  ///< Positive counter-clockwise.

  friend bool operator==(const Curve&, const Curve&) = default;
};

Curve segment(Point from, Point to);
/// The angles are stored as given.
Curve arc(Point centre, double radius, double start_angle, double end_angle);
/// The arc that turns by `sweep` between two points, with its angles within 0 to 4 pi; a segment for a sweep of 0.
Curve arc_between(Point from, Point to, double sweep);

/// A side in plain arrays: pass `&n`, `tmat.data()`, `icer.data()` and `ityp.data()`. The arrays may be longer than
/// `n`.
struct Shape {
  int32_t n = 0;
  std::vector<double> tmat;
  std::vector<int32_t> icer;
  std::vector<int32_t> ityp;

  /// Element `number`, counted from 1.
  Curve element(int number) const;
  std::vector<Curve> elements() const;

  /// Appends an element whose ITYP is its number, or the one given.
  Shape& add(const Curve& curve);
  Shape& add(const Curve& curve, int32_t attribute);

  /// The same elements in arrays that hold `capacity`, for a routine that writes into them.
  Shape with_room(int capacity) const;

  /// Compares the first `n` rows and codes exactly; ITYP is left out.
  friend bool operator==(const Shape& a, const Shape& b) { return a.elements() == b.elements(); }
};

Shape shape_of(const std::vector<Curve>& curves);
/// Copies a routine's output. Without `ityp` the elements are numbered.
Shape shape_of(int count, const double* tmat, const int32_t* icer, const int32_t* ityp = nullptr);

/// Draws a side: `Pen({0, 0}).line_to({10, 0}).arc_to({10, 10}, pi).close()`.
class Pen {
 public:
  explicit Pen(Point start) : start_(start), position_(start) {}

  Pen& move_to(Point to);  ///< Leaves a gap.
  Pen& line_to(Point to);
  Pen& arc_to(Point to, double sweep);  ///< A positive sweep turns counter-clockwise.
  Pen& arc_around(Point centre, double sweep);

  Shape shape() const { return shape_; }
  /// The shape with a segment back to the start, unless the pen is there already.
  Shape close();

 private:
  Point start_;
  Point position_;
  Shape shape_;
};

Curve reversed(const Curve& curve);
Shape reversed(const Shape& shape);
Shape translated(const Shape& shape, Point shift);
Shape scaled(const Shape& shape, double factor);  ///< About the origin, by a positive factor.
Shape turned(const Shape& shape, double angle);   ///< About the origin.
Shape turned(const Shape& shape, double angle, Point centre);
/// Every element cut into `parts` equal ones.
Shape subdivided(const Shape& shape, int parts);
/// The same closed contour begun at element `number`.
Shape starting_at(const Shape& shape, int number);
/// The same closed contour begun at each of its elements.
std::vector<Shape> every_rotation(const Shape& shape);

/// Contours end to end: contour k holds elements `bounds[k - 1] + 1` to `bounds[k]`, and `bounds[0]` is 0.
struct ShapeSet : Shape {
  int32_t count = 0;
  std::vector<int32_t> bounds{0};
};

ShapeSet set_of(const std::vector<Shape>& contours);
std::vector<Shape> split(const ShapeSet& set);
std::vector<Shape> split(int count, const int32_t* bounds, const double* tmat, const int32_t* icer,
                         const int32_t* ityp = nullptr);

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, const Curve& curve);
std::ostream& operator<<(std::ostream& out, const Shape& shape);

}  // namespace qor::test
