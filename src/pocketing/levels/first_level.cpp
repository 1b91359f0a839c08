#include "pocketing/levels/first_level.hpp"

namespace qor::pocketing {
namespace {

/// The boundary and one more contour are numbered before the preset ones, beside the islands.
constexpr int64_t leading_contours = 2;

/// Pushes the `count` trajectories whose numbers follow `last_skipped`; fails at the first that does not exist.
void push_numbered(int64_t last_skipped, int32_t count, TrajectoryStack stack) {
  for (int64_t number = last_skipped + 1; number <= last_skipped + count; ++number) {
    const Trajectory stored{static_cast<int32_t>(number)};
    stored.elements();  // refuses a number that is not in the table
    stack.push(stored);
  }
}

}  // namespace

bool in_first_offset() {
  return options().is_set(IntOption::in_first_offset) && options().is_on(IntOption::in_first_offset);
}

void take_preset_offsets(TrajectoryStack results) {
  const int32_t count = options()[IntOption::preset_offset_count];
  const int32_t base = options()[IntOption::preset_offset_base];
  options().set(IntOption::preset, Preset::offsets_taken);
  push_numbered(leading_contours + base, count, results);
}

Owned<TrajectoryStack> preset_bridging_domains(int island_count) {
  Owned<TrajectoryStack> domains;
  push_numbered(leading_contours + island_count + options()[IntOption::preset_offset_count],
                options()[IntOption::preset_bridge_count], domains);
  return domains;
}

Owned<TrajectoryStack> preset_hosts(int island_count) {
  Owned<TrajectoryStack> hosts;
  push_numbered(leading_contours + island_count + options()[IntOption::preset_offset_count] +
                    options()[IntOption::preset_bridge_count],
                options()[IntOption::preset_host_count], hosts);
  return hosts;
}

}  // namespace qor::pocketing
