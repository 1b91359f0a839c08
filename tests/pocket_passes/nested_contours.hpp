// Groups of contours in a 200 by 60 pocket, set up by hand as the earlier stages would leave them.
#pragma once

#include "fixture.hpp"

namespace qor::test {

class NestedContours : public testing::Test {
 protected:
  NestedContours() {
    give_pocket(rectangle(200, 60));
    publish_stack(16, 4);
    publish_stack(11, 8);
    publish_stack(23, 4);
    set_integer(38, 1);
    set_integer(42, 0);
    set_integer(46, 2);
  }

  template <class Record>
  static void push_to(int32_t stack, const Record& record) {
    int32_t count = 0;
    require_success(error_of(guspus, &stack, &record, &count), "guspus");
  }

  /// Hangs on a trajectory a new stack of 8-byte records, which the run deletes.
  static int32_t hang_stack(int32_t trajectory, int32_t attribute) {
    int32_t stack = 0;
    require_success(error_of(gusini, in(8), &stack), "gusini");
    push_to(integer_option(16), stack);
    set_trajectory_attribute(trajectory, attribute, stack);
    return stack;
  }

  /// Pushes x, y and W of the point at `x` on the bottom edge of a rectangle.
  static void push_bottom_position(int32_t stack, int32_t contour, double x) {
    const Curve bottom = trajectory_shape(contour).element(1);
    for (const double value : {x, start_of(bottom).y, 1 + (x - start_of(bottom).x) / length(bottom)})
      push_to(stack, value);
  }

  /// A rectangle that departs from `departure_x` on its bottom edge.
  static int32_t contour(Point corner, double width, double height, double departure_x) {
    const int32_t trajectory = store_shape(rectangle(width, height, corner), 4);
    push_bottom_position(hang_stack(trajectory, 1005), trajectory, departure_x);
    return trajectory;
  }

  /// The boundary offset by `depth`.
  static int32_t level(double depth) { return contour({depth, depth}, 200 - 2 * depth, 60 - 2 * depth, 30); }

  static int32_t group(const std::vector<int32_t>& members, int32_t enclosing = 0) {
    CallerStack<int32_t> stack(members);
    push_to(integer_option(11), IntPair{stack.handle, enclosing});
    return std::exchange(stack.handle, 0);
  }

  static void attach(int32_t host, int32_t branch, double x) {
    if (trajectory_attribute(host, 1008) == 0) push_to(hang_stack(host, 1008), IntPair{2, 0});
    push_to(trajectory_attribute(host, 1008), IntPair{branch, 0});
    push_bottom_position(trajectory_attribute(host, 1008), host, x);
  }

  /// One group of `trunk`, whose last contour at depth `depth` holds two boxes that depart at x = 70 and x = 150.
  void fork(const std::vector<int32_t>& trunk, double depth) {
    const int32_t outer = group(trunk);
    left = contour({50, depth + 4}, 40, 30, 70);
    right = contour({130, depth + 4}, 40, 30, 150);
    attach(trunk.back(), group({right}, outer), 150);
    attach(trunk.back(), group({left}, outer), 70);
  }

  static std::vector<int32_t> kinds_of(const std::vector<Move>& moves) {
    std::vector<int32_t> kinds;
    for (const Move& move : moves) kinds.push_back(move.kind);
    return kinds;
  }

  PocketRun run;
  int32_t left = 0;
  int32_t right = 0;
};

}  // namespace qor::test
