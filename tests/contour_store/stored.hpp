// The contour store and the parameter store as a test uses them.
#pragma once

#include <vector>

#include "qor/qor.h"
#include "support/support.hpp"

namespace qor::test {

inline constexpr double xy_plane[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};

/// Begins with an open, empty store and every parameter 0.
class StoreTest : public testing::Test {
 protected:
  StoreTest();
  ~StoreTest() override;

  int32_t ier = 0;
};

int32_t store_closed(const Shape& shape);
int32_t store_open(const Shape& shape);
int32_t store_line(Point from, Point to);
Shape stored(int32_t number);
int32_t closed_flag(int32_t number);

struct StoreState {
  double plane[9];
  double tolerance;
  int32_t draw_mode, last_number, count, not_open;
};
StoreState store_state();

/// What an operation on stored contours gives back.
struct Outcome {
  int32_t result = 0;
  int32_t ier = 0;
  bool has_stack = false;
  std::vector<int32_t> numbers;

  std::vector<Shape> shapes() const;
};

Outcome offset(int32_t number, double distance, int32_t corners = 1);
Outcome boolean(int32_t a, int32_t b, int32_t operation);
Outcome split(int32_t closed, int32_t cutter, int32_t kept_side);

enum { zig_zag = 1, centre_line_only = 3, one_way = 2, within_overhang = 4 };
enum { by_width_of_cut = 1, by_distance = 2, by_count = 3 };

struct Slot {
  int32_t flag = 0;
  Point point{};
};

/// The parameters that the parallel-pass operation reads.
struct Job {
  int32_t linking = one_way;
  bool replunge = false;
  int32_t pass_mode = by_distance;
  double step = 7;
  int32_t pass_count = 0;
  double depth = 0;
  double overhang = 0.5;
  double stock = 0;
  int32_t tool_kind = 1;
  double diameter = 10;
  double corner_radius = 0;
  double cone_angle = 0;
  double cone_diameter = 0;
  Slot start{};
  Slot end{};
};

void write(const Job& job);

struct Move {
  enum Kind : int32_t { pass = 2, link = 3 };
  int32_t kind;
  Shape shape;
};

/// The variables in which a caller receives a path. Releases its arrays.
struct PathArrays {
  int32_t count = 0;
  double tmat[1] = {};
  int32_t icer[1] = {};
  int32_t sizes[1] = {};
  int32_t kinds[1] = {};
  int32_t handles[4] = {};
  int64_t idx[4] = {};

  PathArrays() = default;
  PathArrays(const PathArrays&) = delete;
  PathArrays& operator=(const PathArrays&) = delete;
  ~PathArrays();

  std::vector<Move> moves() const;
};

struct Path {
  int32_t ier = 0;
  std::vector<Move> moves;

  std::vector<Shape> shapes() const;
  std::vector<Shape> shapes(Move::Kind kind) const;
  /// All moves as one side.
  Shape whole() const;
};

Path machine(Shape part, const Job& job);

}  // namespace qor::test
