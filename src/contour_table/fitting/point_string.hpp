// The closed string of points, with what the stages of the fitting learn of each.
#pragma once

#include <array>
#include <vector>

#include "contour_table/fitting/fitted_side.hpp"

namespace qor::contour_table {

/// How the string goes on one side of a point.
enum class PointKind : int32_t {
  run_end = -1,  ///< a straight run starts after the point, or ends before it
  in_run = 0,    ///< also a point that is not classified yet
  straight = 1,
  curved = 2,
  marked_straight = 3,
  marked_curved = 4,
};

/// Which of its two tangent angles a point has.
enum class TangentCode : int32_t { none = 0, after = 1, before = 2, both = 3, given_corner = 5, corner = 6 };

/// Directions of travel in radians. A caller gives (before, after); the stages write (after, before).
using AnglePair = std::array<float, 2>;

inline AnglePair angle_pair(double first, double second) {
  return {static_cast<float>(first), static_cast<float>(second)};
}

struct PointMarks {
  RecordType type = RecordType::polyline;
  TangentCode code = TangentCode::none;
  AnglePair angles{};
  PointKind before = PointKind::in_run;
  PointKind after = PointKind::in_run;
  double curvature_before = 0;
  double curvature_after = 0;
  int32_t first_attribute = 0;
  int32_t second_attribute = 0;

  bool starts_run() const { return after == PointKind::run_end; }
  bool ends_run() const { return before == PointKind::run_end; }
  bool angles_differ() const { return std::abs(angles[0] - angles[1]) >= tol(TOL_ANGLE); }
  void set_tangents(TangentCode new_code, double leaving, double arriving) {
    code = new_code;
    angles = angle_pair(leaving, arriving);
  }
};

class PointString : public Cycle {
 public:
  /// Stale once the string has grown or shrunk.
  PointCycle points() const { return {size_, xy_.data()}; }
  PointMarks& operator[](int number) { return marks_[number - 1]; }
  const PointMarks& operator[](int number) const { return marks_[number - 1]; }

  void push_back(Point p, const PointMarks& marks) {
    xy_.insert(xy_.end(), {p.x, p.y});
    marks_.push_back(marks);
    ++size_;
  }
  void set(int number, Point p, const PointMarks& marks) {
    xy_[2 * static_cast<std::size_t>(number) - 2] = p.x;
    xy_[2 * static_cast<std::size_t>(number) - 1] = p.y;
    (*this)[number] = marks;
  }
  /// Keeps the first `size` points.
  void truncate(int size) {
    size_ = size;
    xy_.resize(2 * static_cast<std::size_t>(size));
    marks_.resize(size);
  }

 private:
  std::vector<double> xy_;
  std::vector<PointMarks> marks_;
};

}  // namespace qor::contour_table
