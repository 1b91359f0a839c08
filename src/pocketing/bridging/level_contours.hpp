// What every stage of the bridging works on.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "pocketing/levels/first_level.hpp"
#include "pocketing/options/option_table.hpp"

namespace qor::pocketing {

/// Which contours the bridges start from: the value of `IntOption::segment_orientation`.
enum class BridgeOrigin : int32_t { domain = -1, next_level = 1, next_level_wide = 2 };

/// The contours of one offset step.
struct LevelContours {
  ContourSetView domain;              ///< the level that was offset, in contour 1
  ContourSetView domain_and_islands;  ///< that contour again, then the islands inside it
  ContourSetView next_level;          ///< what the offset gave

  int island_count() const { return std::max(domain_and_islands.size() - 1, 0); }
  /// From 1; "island" 0 is the domain.
  SideView island(int k) const { return domain_and_islands[k + 1]; }
  /// The elements of all islands as one side.
  SideView island_elements() const {
    if (island_count() == 0) return {};
    return domain_and_islands.elements().window(domain_and_islands.bound(1) + 1, domain_and_islands.element_count());
  }
};

constexpr bool starts_from_next_level(BridgeOrigin origin) {
  return origin == BridgeOrigin::next_level || origin == BridgeOrigin::next_level_wide;
}

/// How every boolean of the bridging is called.
inline constexpr offsets_booleans::ZoneOptions bridging_boolean{.island_attribute = 1};

/// False for an unset option: the bridging has a way of its own for each that it asks about.
inline bool is_set_to(IntOption option, int32_t value) {
  const OptionEntry<int32_t>& entry = *options().find(option);
  return entry.state != OptionState::unset && entry.value == value;
}

/// Whether slots, and the join through the table, may be used.
inline bool is_authorised() { return is_set_to(IntOption::authorisation, 1); }

/// Whether the level in hand is one whose offsets the caller stored beforehand.
inline bool is_preset_level() {
  return in_first_offset() && is_set_to(IntOption::preset, static_cast<int32_t>(Preset::offsets_taken));
}

}  // namespace qor::pocketing
