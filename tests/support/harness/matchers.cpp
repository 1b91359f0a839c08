/*
 * Builds the matchers for points, shapes and sets of contours, and captures what an action prints.
 * Nearly all the matching runs through one template, which holds a claim, a tolerance and a
 * function that measures the error; each factory supplies these three. Where a shape has nothing
 * to measure, some factories return HUGE_VAL as the error, which fails under any finite tolerance.
 */
#include "support/matchers.hpp"

#include <cmath>
#include <sstream>

#include "support/measures.hpp"

namespace qor::test {
namespace {

/// Matches a value whose error, by some measure, is within a tolerance.
template <class Value>
struct WithinTolerance {
  using is_gtest_matcher = void;

  std::string claim;
  double tolerance;
  // May return a signed error, since the sign is dropped only in the comparison.
  std::function<double(const Value&)> error_of;

  bool MatchAndExplain(const Value& value, std::ostream* explanation) const {
    const double error = error_of(value);
    if (explanation) *explanation << "which is off by " << error;
    // A NaN error compares false and so never matches.
    return std::abs(error) <= tolerance;
  }
  void DescribeTo(std::ostream* out) const { *out << claim << ", within " << tolerance; }
  void DescribeNegationTo(std::ostream* out) const { DescribeTo(&(*out << "not: ")); }
};

using ShapeWithin = WithinTolerance<Shape>;
using testing::PrintToString;

double largest_magnitude(const std::vector<double>& errors) {
  double largest = 0;
  // A NaN is taken over and then stays, because no later number compares greater than it: 0.1,
  // NaN, 5 gives NaN, which fails the match. An empty list gives 0, a perfect match, so callers
  // must deal with empty shapes themselves.
  for (const double error : errors)
    if (std::isnan(error) || std::abs(error) > largest) largest = std::abs(error);
  return largest;
}

}  // namespace

testing::Matcher<Point> NearPoint(Point expected, double tolerance) {
  return WithinTolerance<Point>{"lies at " + PrintToString(expected), tolerance,
                                [=](Point point) { return distance(point, expected); }};
}

testing::Matcher<const Shape&> IsConnected(double tolerance) {
  return ShapeWithin{"is connected", tolerance,
                     [](const Shape& s) { return s.n > 0 ? largest_inner_gap(s) : HUGE_VAL; }};
}

testing::Matcher<const Shape&> IsClosed(double tolerance) {
  return ShapeWithin{"is closed", tolerance, [](const Shape& s) { return s.n > 0 ? largest_gap(s) : HUGE_VAL; }};
}

testing::Matcher<const Shape&> HasLength(double expected, double tolerance) {
  return ShapeWithin{"has length " + PrintToString(expected), tolerance,
                     [=](const Shape& shape) { return length(shape) - expected; }};
}

// The sign counts: where 4 is expected, an area of -4 is off by -8.
testing::Matcher<const Shape&> HasArea(double expected, double tolerance) {
  return ShapeWithin{"has area " + PrintToString(expected), tolerance,
                     [=](const Shape& shape) { return signed_area(shape) - expected; }};
}

// `tolerance` applies to the area of the whole set, while each piece must close within the fixed
// point tolerance.
testing::Matcher<const std::vector<Shape>&> HasPiecesOfArea(int pieces, double area, double tolerance) {
  constexpr double point_tolerance = 1e-3;
  const testing::Matcher<const std::vector<Shape>&> has_area = WithinTolerance<std::vector<Shape>>{
      "has area " + PrintToString(area), tolerance, [=](const auto& contours) { return signed_area(contours) - area; }};
  return testing::AllOf(testing::SizeIs(pieces), testing::Each(IsClosed(point_tolerance)), has_area);
}

testing::Matcher<const Shape&> NearShape(const Shape& expected, double tolerance) {
  // Captures `expected` by copy, as the matcher may outlive the argument.
  return ShapeWithin{"has " + PrintToString(expected), tolerance, [=](const Shape& shape) {
                       // Must come before the loop, which reads elements of both shapes up to the
                       // one count. Elements are compared by number, so the same outline begun at
                       // another element does not match.
                       if (shape.n != expected.n) return HUGE_VAL;
                       std::vector<double> errors;
                       for (int i = 1; i <= shape.n; ++i)
                         for (const double t : {0.0, 0.25, 0.5, 1.0})
                           errors.push_back(distance(point_on(shape.element(i), t), point_on(expected.element(i), t)));
                       return largest_magnitude(errors);
                     }};
}

testing::Matcher<const Shape&> Follows(const Shape& expected, double tolerance) {
  return ShapeWithin{"follows " + PrintToString(expected), tolerance,
                     [=](const Shape& shape) { return deviation(shape, expected); }};
}

testing::Matcher<const Shape&> KeepsDistanceFrom(const Shape& source, double expected, double tolerance) {
  return ShapeWithin{"lies " + PrintToString(expected) + " from its source", tolerance, [=](const Shape& shape) {
                       std::vector<double> errors;
                       // Measures from the matched shape to the source, not back. With 2 expected,
                       // distances of 2.1 and 1.7 give errors of 0.1 and -0.3, and the result is
                       // 0.3.
                       for (const Point point : samples(shape, 0.5))
                         errors.push_back(distance(point, source) - expected);
                       return shape.n > 0 ? largest_magnitude(errors) : HUGE_VAL;
                     }};
}

std::string printed_by(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  try {
    action();
  } catch (...) {
    // Ends the capture and drops its text before the exception goes on, since GoogleTest allows
    // just one capture of stdout at a time.
    testing::internal::GetCapturedStdout();
    throw;
  }
  return testing::internal::GetCapturedStdout();
}

std::vector<std::string> lines_printed_by(const std::function<void()>& action) {
  std::istringstream text(printed_by(action));
  std::vector<std::string> lines;
  // A final newline adds no empty line, and a last line without one is kept.
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

}  // namespace qor::test
