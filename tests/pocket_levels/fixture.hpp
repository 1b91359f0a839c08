// What the tests of stage 1 share.
#pragma once

#include <cstdint>
#include <vector>

#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {

using Numbers = CallerStack<int32_t>;
using Pairs = CallerStack<IntPair>;

inline constexpr int32_t yes = 1;
inline constexpr int32_t no = 2;

inline constexpr int32_t group_attribute = 1006;
inline constexpr int32_t touches_terminal_attribute = 1007;
inline constexpr int32_t imposed_start_attribute = 1009;

/// The error word of a routine: `error_of(nrhsefu, &front.handle, &stack.handle)`.
template <class Routine, class... Arguments>
int32_t error_of(Routine routine, Arguments... arguments) {
  int32_t ier = -1;
  routine(arguments..., &ier);
  return ier;
}

/// The one output of a routine that must succeed, which is its last argument before the error word.
template <class Output, class Routine, class... Arguments>
Output output_of(Routine routine, Arguments... arguments) {
  Output output{};
  EXPECT_EQ(error_of(routine, arguments..., &output), 0);
  return output;
}

/// A growable contour set whose blocks are in the order bounds (under the fourth origin), flags, rows, codes.
inline std::vector<Shape> contours_in(int count, const CallerSide& set) {
  const auto integers = [&](const int32_t* origin, int block) {
    return static_cast<const int32_t*>(qor_work_array(origin, QOR_KIND_INT32, set.idx[block]));
  };
  const auto* rows = static_cast<const double*>(qor_work_array(set.tmat, QOR_KIND_REAL, set.idx[2]));
  return split(count, integers(set.fourth, 0), rows, integers(set.icer, 3), integers(set.ityp, 1));
}

/// The trajectories that hang under one.
inline std::vector<int32_t> hung_under(int32_t trajectory) {
  return Numbers::records_of(trajectory_attribute(trajectory, group_attribute));
}

/// Every contour of every group of stage 1.
inline std::vector<int32_t> level_contours() {
  std::vector<int32_t> contours;
  for (const auto& group : pocket_groups()) contours.insert(contours.end(), group.begin(), group.end());
  return contours;
}

inline std::vector<double> depths_of(const std::vector<int32_t>& trajectories) {
  std::vector<double> depths;
  for (const int32_t trajectory : trajectories) depths.push_back(trajectory_depth(trajectory));
  return depths;
}

inline std::vector<int32_t> kinds_of(const std::vector<int32_t>& trajectories) {
  std::vector<int32_t> kinds;
  for (const int32_t trajectory : trajectories) kinds.push_back(trajectory_kind(trajectory));
  return kinds;
}

inline auto DepthsAre(const std::vector<double>& depths) {
  return testing::ResultOf(depths_of, testing::Pointwise(testing::DoubleNear(1e-9), depths));
}

class Pocket : public testing::Test {
  PocketRun run_;
};

}  // namespace qor::test
