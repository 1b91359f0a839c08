// The operation's parameters that the library reads, by name.
#pragma once

#include "contour_store/parameters/parameter_store.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::contour_store {

/// Any other value asks for the centre line alone.
enum class Linking : int32_t {
  zig_zag = 1,
  one_way = 2,
  one_way_within_overhang = 4,  ///< the passes end on the overhang contour, not clear of the part
};

/// Any other value counts the passes, as `by_count` does.
enum class PassMode : int32_t { by_width_of_cut = 1, by_distance = 2, by_count = 3 };

namespace settings {

inline int32_t integer(int index) { return parameters().integer(ParameterClass::operation, index); }
inline double real(int index) { return parameters().real(ParameterClass::operation, index); }

inline Linking linking() { return Linking{integer(5)}; }
/// Whether a pass may end as soon as it has reached the overhang contour, and bridges short gaps.
inline bool replunges() { return integer(6) == 1; }
inline offsets_booleans::CornerFlag pass_corners() { return offsets_booleans::CornerFlag{integer(8)}; }
inline PassMode pass_mode() { return PassMode{integer(19)}; }
inline int32_t pass_count() { return integer(21); }
inline bool forces_pass_count() { return integer(28) == 1; }

/// Added to the tool's radius where the tool is to be clear of the part.
inline double stock() { return real(2); }
/// The share of the tool that hangs over the part's edge: at 0.5 its centre is on the edge.
inline double overhang_ratio() { return real(14); }
inline double pass_distance() { return real(22); }
inline double depth_of_cut() { return real(23); }

inline GeometrySlot& start() { return parameters().slot(Slot::start_point); }
inline GeometrySlot& end() { return parameters().slot(Slot::end_point); }

}  // namespace settings
}  // namespace qor::contour_store
