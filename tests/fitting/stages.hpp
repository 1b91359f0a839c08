// What a caller of the single stages of the fitting holds.
#pragma once

#include <array>

#include "contour_table/stored.hpp"
#include "fitting/fit.hpp"

namespace qor::test {

// Strays in the test shapes are chosen around this limit: 0.0125 passes and 0.025 does not.
inline constexpr double allowed = 0.02;
inline constexpr double tolerance_block[] = {0.001, 1e-6, 1e-6};

using Pair = std::array<int32_t, 2>;

// Members are initialised in the order they are declared, so points must stay first and m second,
// since the arrays take their sizes from them. Positions in routine arguments count from 1, those
// in these vectors from 0.
struct String {
  std::vector<Point> points;
  int32_t m = static_cast<int32_t>(points.size());
  std::vector<int32_t> types = std::vector<int32_t>(m, 1);
  std::vector<int32_t> codes = std::vector<int32_t>(m);
  // Two angles for each point: those of point k, counted from 0, are at 2k and 2k + 1.
  std::vector<float> angles = std::vector<float>(2 * points.size());
  std::vector<int32_t> before = std::vector<int32_t>(m);
  std::vector<int32_t> after = std::vector<int32_t>(m);

  // Needs at least one point.
  double* xy() { return points[0].data(); }

  /// Classifies the points first.
  int32_t mark_runs() {
    // One buffer serves both curvature outputs, because neither is looked at afterwards.
    std::vector<double> curvatures(m);
    EXPECT_EQ(call(nrtkci, m, xy(), codes.data(), angles.data(), 0.001, before.data(), after.data(), curvatures.data(),
                   curvatures.data()),
              0);
    return call(nrtepa, nullptr, m, xy(), allowed, types.data(), codes.data(), angles.data(), before.data(),
                after.data(), nullptr, nullptr);
  }
};

struct FittedSide : CallerSide {
  FittedSide() = default;
  // Expects one number for each element of the shape; every element gets type 1.
  FittedSide(const Shape& shape, const std::vector<int32_t>& numbers) {
    const std::vector<int32_t> types(shape.n, 1);
    EXPECT_EQ(call_with(nrtdii, shape.n, shape.tmat.data(), shape.icer.data(), types.data(), numbers.data()), 0);
  }

  /// Calls a routine whose last arguments are a fitted side and the error word.
  template <class Routine, class... Arguments>
  int32_t call_with(Routine routine, Arguments... arguments) {
    return call(routine, arguments..., &n, tmat, icer, ityp, fourth, idx, handles, &cap);
  }

  // The index counts from the address of fourth, so it has a meaning only once a routine has
  // filled this side.
  int32_t* numbers() const { return static_cast<int32_t*>(qor_work_array(fourth, QOR_KIND_INT32, idx[3])); }
  std::vector<int32_t> start_numbers() const { return {numbers(), numbers() + n}; }
};

}  // namespace qor::test
