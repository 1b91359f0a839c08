// Matchers for points and shapes, and the capture of printed lines.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/shape.hpp"

namespace qor::test {

testing::Matcher<Point> NearPoint(Point expected, double tolerance = 1e-9);

/// Has elements, and each ends where the next begins. IsClosed also wants the last to end where the first begins.
testing::Matcher<const Shape&> IsConnected(double tolerance = 1e-6);
testing::Matcher<const Shape&> IsClosed(double tolerance = 1e-6);

testing::Matcher<const Shape&> HasLength(double expected, double tolerance = 1e-6);
/// The area is signed: positive counter-clockwise.
testing::Matcher<const Shape&> HasArea(double expected, double tolerance = 1e-6);
/// So many closed contours, whose signed areas add up to `area`.
testing::Matcher<const std::vector<Shape>&> HasPiecesOfArea(int pieces, double area, double tolerance = 1e-3);

/// Element for element the same curves in the same direction, whatever their codes and multiples of 2 pi.
testing::Matcher<const Shape&> NearShape(const Shape& expected, double tolerance = 1e-9);
/// Covers the same points as `expected`, however it is cut into elements.
testing::Matcher<const Shape&> Follows(const Shape& expected, double tolerance = 1e-6);
/// Every point lies at the distance `expected` from `source`.
testing::Matcher<const Shape&> KeepsDistanceFrom(const Shape& source, double expected, double tolerance = 1e-6);

/// What `action` writes to standard output, whole or as lines without their ends.
std::string printed_by(const std::function<void()>& action);
std::vector<std::string> lines_printed_by(const std::function<void()>& action);

}  // namespace qor::test
