// A run with just enough in it to lay links: contours with link points, and a stack for the results.
#pragma once

#include <array>
#include <bit>

#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {

using testing::AllOf;

inline constexpr int32_t plane = 1111;
inline constexpr int32_t yes = 1, no = 2;

/// x, y and W.
using Position = std::array<double, 3>;
inline Point point_of(const Position& position) { return {position[0], position[1]}; }

/// A record of two integers, for a stack that holds reals too.
inline double as_real(IntPair pair) { return std::bit_cast<double>(pair); }

/// What a link stack says.
struct LinkRecords {
  IntPair contours;
  double from_w = 0;
  double to_w = 0;
  int32_t piece = 0;

  static LinkRecords of(int32_t stack) {
    const auto pairs = CallerStack<IntPair>::records_of(stack);
    const auto reals = CallerStack<double>::records_of(stack);
    return {pairs.at(0), reals.at(1), reals.at(2), pairs.at(3).first};
  }
  /// Reads a stack that a routine made, and deletes it.
  static LinkRecords take(int32_t stack) { return of(CallerStack<double>::adopt(stack).handle); }

  Shape shape() const { return trajectory_shape(piece); }
};

inline testing::Matcher<const Shape&> Joins(Point start, Point end, double tolerance = 1e-3) {
  return testing::AllOf(IsConnected(2e-3),
                        testing::ResultOf([](const Shape& s) { return start_of(s); }, NearPoint(start, tolerance)),
                        testing::ResultOf([](const Shape& s) { return end_of(s); }, NearPoint(end, tolerance)));
}

inline Point first_tangent(const Shape& shape) { return tangent_on(shape.element(1), 0); }
inline Point last_tangent(const Shape& shape) { return tangent_on(shape.element(shape.n), 1); }

/// How far the shape gets into a closed contour; negative when it keeps clear.
inline double depth_in(const Shape& shape, const Shape& contour) {
  double deepest = -1e9;
  for (const Point p : samples(shape, 0.05)) deepest = std::max(deepest, signed_distance(p, contour));
  return deepest;
}

inline std::vector<int32_t> kinds_of(const std::vector<Move>& moves) {
  std::vector<int32_t> kinds;
  for (const Move& move : moves) kinds.push_back(move.kind);
  return kinds;
}

class Linking : public testing::Test {
 protected:
  Linking() { publish_stack(16, 4); }

  /// A stack that the run deletes.
  template <class Record>
  static int32_t run_stack(const std::vector<Record>& records) {
    CallerStack<Record> stack(records);
    int32_t count = 0, ier = 0;
    require_success(guspus(in(integer_option(16)), &stack.handle, &count, &ier), "guspus");
    return std::exchange(stack.handle, 0);
  }

  static int32_t contour(const Shape& shape, double link_w, int32_t kind = 4) {
    const int32_t number = store_shape(shape, kind);
    const Point p = point_at(shape, link_w);
    set_trajectory_attribute(number, 1005, run_stack<double>({p.x, p.y, link_w}));
    return number;
  }

  /// The 100 by 60 pocket offset by `depth`, with its link point in the middle of its bottom side.
  static int32_t level(double depth) {
    return contour(rectangle(100 - 2 * depth, 60 - 2 * depth, {depth, depth}), 1.5);
  }

  static int32_t path(const std::vector<Point>& points) { return store_shape(polyline(points)); }

  static int32_t link_stack(IntPair contours, double from_w, double to_w, int32_t piece) {
    return run_stack<double>({as_real(contours), from_w, to_w, as_real({piece, 0})});
  }

  std::vector<Move> moves() const { return moves_of(results.handle); }

  PocketRun run;
  CallerStack<IntPair> results;
  int32_t ier = -1;
};

}  // namespace qor::test
