#include "pocketing/trajectories/pocket_input.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "contour_table/table/stored_contours.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/side_intersection.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "pocketing/options/option_table.hpp"
#include "pocketing/trajectories/trajectory.hpp"

namespace qor::pocketing {
namespace {

constexpr double closing_gap = 1e-6;

/// Gives the contour the sense `wanted`. False for two elements without area, where those are tolerated.
bool orient(SideTable contour, OrientationCode wanted, bool tolerate_flat_pair) {
  Orientation found{.closed = true};
  const Error failure = attempt([&] { found = orientation(contour, closing_gap); });
  const bool flat_pair = failure == Error::undecidable && contour.size() == 2 && tolerate_flat_pair;
  if (!flat_pair) pass_on(failure);
  if (!found.closed) fail(Error::bad_value);
  if (found.code != wanted) reverse(contour);
  return !flat_pair;
}

std::vector<int32_t> element_flags(SideView contour) {
  std::vector<int32_t> flags;
  for (const Element& element : contour) {
    if (element.attribute != 0 && element.attribute != 1) fail(Error::bad_value);
    flags.push_back(element.attribute == 0 ? FLAG_WALL : FLAG_OPEN);
  }
  return flags;
}

/// Unlike the engine's own trajectories, these are numbered by their rows.
Trajectory store_native(SideView contour) {
  const std::vector<int32_t> flags = element_flags(contour);
  const Trajectory native{contour_table::row_count() + 1};
  contour_table::store(native.key(), {contour.size(), contour.tmat(), contour.icer(), flags.data()}, true);
  native.set_kind(HsmKind::native);
  return native;
}

/// The W parameters of the island between its meetings with the boundary, one in each stretch, and the starts and
/// middles of its elements. Between two meetings the island stays on one side of the boundary, so that these points
/// tell where every part of it lies.
std::vector<double> probes_of(SideView island, SideView boundary) {
  std::vector<double> meetings;
  for (const IntersectionRecord& meeting : intersect_sides(island, boundary).records) meetings.push_back(meeting.w1);
  std::ranges::sort(meetings);
  const auto turn = static_cast<double>(island.size());
  std::vector<double> probes;
  for (std::size_t k = 0; k < meetings.size(); ++k) {
    const double to = k + 1 < meetings.size() ? meetings[k + 1] : meetings.front() + turn;
    if (to - meetings[k] < w_epsilon) continue;
    const double middle = (meetings[k] + to) / 2;
    probes.push_back(middle < 1 + turn ? middle : middle - turn);
  }
  for (int element = 1; element <= island.size(); ++element)
    probes.insert(probes.end(), {element + 0.0, element + 0.5});
  return probes;
}

/// The levels keep clear only of the islands inside the boundary: one that reaches outside it, or that leaves no room
/// inside, is a mistake of the caller's. It may touch the boundary.
bool lies_in(SideView island, SideView boundary) {
  bool leaves_room = false;
  for (const double w : probes_of(island, boundary)) {
    const PointPosition position = locate(point_at(island, w), boundary);
    if (position == PointPosition::outside) return false;
    leaves_room |= position == PointPosition::inside;
  }
  return leaves_room;
}

}  // namespace

void take_pocket(const PocketInput& input) {
  options().require(IntOption::corner_type);
  options().require(RealOption::last_corner_radius);
  Owned<TrajectoryStack> pocket;
  contour_table::row_count();  // refuses a missing table before the caller's arrays are touched
  if (std::ranges::any_of(input.element_counts, [](int32_t count) { return count < 1; })) fail(Error::bad_value);

  std::ptrdiff_t start = 0;
  int number = 0;
  std::optional<SideView> boundary;
  for (const int32_t size : input.element_counts) {
    const SideTable contour{size, input.tmat + Element::row_size * start, input.icer + start,
                            input.open_edges ? input.open_edges + start : nullptr};
    start += size;
    const bool in_pocket = ++number <= input.pocket_contours;
    const auto sense = in_pocket && number > 1 ? OrientationCode::clockwise : OrientationCode::counter_clockwise;

    const bool has_area = orient(contour, sense, input.pocket_contours == 1);
    const Trajectory native = store_native(contour);
    if (!in_pocket) continue;
    if (!has_area) fail(Error::nothing_left);
    if (!boundary) {
      boundary = contour;
    } else if (!lies_in(contour, *boundary)) {
      fail(Error::bad_value);
    }
    pocket.push(native);
  }
  options().publish(IntOption::native_contours, std::move(pocket));
}

}  // namespace qor::pocketing
