/*
 * Marks the contours without hits that the other operand covers. One point can speak for such a
 * whole contour, so up to ten are tried until one gives a clear answer.
 */
#include "offsets_booleans/boolean/uncrossed_contours.hpp"

#include "kernel/contours/containment.hpp"
#include "offsets_booleans/boolean/engine_status.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr int test_points = 10;

bool is_covered(SideView contour, ContourSetView other, StartParity parity) {
  if (contour.empty()) fail(engine_status::bad_element);
  // Rounded up, so the index stays within the contour: 4 elements get 3 points each, at 0, 1/3 and
  // 2/3, and the tenth falls on the last element. With 20 elements, only the first ten are tried,
  // at their starts.
  const int per_element = test_points / contour.size() + 1;
  for (int k = 0; k < test_points; ++k) {
    const double t = static_cast<double>(k % per_element) / per_element;
    const Point point = point_at(contour[1 + k / per_element].by_bit_rule(), t);
    if (const auto covered = offsets_booleans::is_covered(point, other, parity)) return *covered;
  }
  fail(no_clear_test_point);
}

}  // namespace

std::optional<bool> is_covered(Point point, ContourSetView contours, StartParity parity) {
  // Each contour around the point flips the answer: with odd parity, a point inside one contour is
  // not covered, and inside two it is.
  bool covered = parity == StartParity::odd;
  for (int k = 1; k <= contours.size(); ++k) {
    PointPosition position{};
    if (attempt([&] { position = locate(point, contours[k]); }) != Error::none ||
        position == PointPosition::on_contour) {
      error_trail().record(engine_status::undecided, "RHBICF");
      return std::nullopt;
    }
    if (position == PointPosition::inside) covered = !covered;
  }
  return covered;
}

void drop_covered_contours(ContourSetView contours, HitCounts& hits, ContourSetView other, StartParity others_parity) {
  hits.resize(contours.size());
  for (int k = 1; k <= contours.size(); ++k) {
    // A count other than 0 is left as it stands.
    if (hits[k - 1] == 0 && is_covered(contours[k], other, others_parity)) hits[k - 1] = dropped_whole;
  }
}

}  // namespace qor::offsets_booleans
