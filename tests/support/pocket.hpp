// A pocketing run as a caller drives it. Helpers throw when a routine that they rely on fails.
#pragma once

#include <cstdint>
#include <vector>

#include "qor/pocketing.h"
#include "support/caller.hpp"
#include "support/shape.hpp"

namespace qor::test {

/// A fresh contour table and the baseline options: a tool of 10, passes 4 apart, corners of radius 1, inward and
/// counter-clockwise by ordered contours, no side finish (0.5 when asked for), no imposed start. Ends the run and
/// deletes the table when it goes, so declare it before anything that holds a part of the run.
class PocketRun {
 public:
  PocketRun();
  PocketRun(const PocketRun&) = delete;
  PocketRun& operator=(const PocketRun&) = delete;
  ~PocketRun();
};

// ---- Options ----

/// All of them but the integer option `except_integer` and the real option `except_real`, which stay as they are.
void set_baseline_options(int32_t except_integer = 0, int32_t except_real = 0);
void set_integer(int32_t option, int32_t value);
void set_real(int32_t option, double value);
/// Two real options, from the one of x.
void set_point(int32_t option, Point point);
int32_t integer_option(int32_t option);
double real_option(int32_t option);

/// Makes a stack and locks its handle into an option, as the stages do; the run deletes it.
int32_t publish_stack(int32_t option, int32_t record_bytes);

/// The records of the stack whose handle an option holds.
template <class Record = int32_t>
std::vector<Record> records_in_option(int32_t option) {
  return CallerStack<Record>::records_of(integer_option(option));
}

// ---- The pocket ----

/// Hands in a pocket whose elements are all walls, and gives the error word.
int32_t try_give_pocket(const Shape& boundary, const std::vector<Shape>& islands = {});
/// The same, but gives the trajectories: the boundary, then the islands.
std::vector<int32_t> give_pocket(const Shape& boundary, const std::vector<Shape>& islands = {});
/// The same with the boundary open along the elements of these numbers.
std::vector<int32_t> give_open_pocket(const Shape& boundary, const std::vector<int>& open_elements,
                                      const std::vector<Shape>& islands = {});

/// Runs stage 1 on the pocket that was given, and gives the error word.
int32_t run_stage_one();

// ---- Trajectories ----

/// Stores a new trajectory of an HsmKind, with one flag on every element.
int32_t store_shape(const Shape& shape, int32_t kind = 0, int32_t flag = 1);
/// The elements of a trajectory, with their flags as ITYP.
Shape trajectory_shape(int32_t trajectory);
std::vector<Shape> trajectory_shapes(const std::vector<int32_t>& trajectories);

/// The attributes 1000 to 1009.
int32_t trajectory_attribute(int32_t trajectory, int32_t code);
void set_trajectory_attribute(int32_t trajectory, int32_t code, int32_t value);
inline int32_t trajectory_kind(int32_t trajectory) { return trajectory_attribute(trajectory, 1000); }
double trajectory_depth(int32_t trajectory);
void set_trajectory_depth(int32_t trajectory, double depth);

// ---- What a run leaves ----

/// An 8-byte record of two integers.
struct IntPair {
  int32_t first = 0;
  int32_t second = 0;

  friend bool operator==(IntPair, IntPair) = default;
};

/// The members of each group of integer option 11 or 12.
std::vector<std::vector<int32_t>> pocket_groups(int32_t option = 11);
/// The trajectories of the foci of integer option 14.
std::vector<int32_t> pocket_foci();

enum MoveKind : int32_t { MOVE_APPROACH = 1, MOVE_CUT, MOVE_RETURN, MOVE_RETRACT, MOVE_LINK, MOVE_FINISH };

struct Move {
  int32_t trajectory = 0;
  int32_t kind = 0;  ///< a `MoveKind`
  Shape shape;
};

/// The result of integer option 15, or of another stack of such records, in machining order.
std::vector<Move> pocket_result();
std::vector<Move> moves_of(int32_t result_stack);

}  // namespace qor::test
