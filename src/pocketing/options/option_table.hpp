// The options of a pocketing run: what the caller asks for, and what the stages hand each other.
#pragma once

#include <array>
#include <cstdint>

#include "platform/plane.hpp"
#include "platform/record_stack.hpp"
#include "pocketing/options/codes.hpp"

namespace qor::pocketing {

/// The numbers that have no name here are only carried and printed.
enum class IntOption : int32_t {
  authorisation = 1,  ///< 1 enables the clean-up after a run, and the wider means of the bridging
  tool_type = 2,
  tool_secondary_type = 3,
  corner_type = 4,  ///< must be set; its value is not used
  climb_or_conventional = 5,
  rotation = 6,             ///< a `Rotation`
  segment_orientation = 7,  ///< must be 1
  progression = 8,          ///< a `Progression`
  native_contours = 10,     ///< stack: the boundary, then the islands
  groups = 11,              ///< stack: the embedding groups of stage 1
  ordered_groups = 12,      ///< stack: the groups in machining order
  characteristic_points = 13,
  foci = 14,
  results = 15,            ///< stack: the result of the run
  referenced_stacks = 16,  ///< stack: the further stacks to delete when the run ends
  level = 17,              ///< a `Level`
  first_level = 18,
  side_finish = 19,  ///< an `Answer`
  mono_level_method = 20,
  empty_table = 22,      ///< 1 deletes all stored contours when the run ends
  finish_contours = 23,  ///< stack: the side finish contours
  centre_points = 24,
  border_point_constraint = 34,  ///< a `StartConstraint`
  inner_point_constraint = 35,   ///< a `StartConstraint`
  border_point_reached = 36,
  inner_point_reached = 37,
  method = 38,            ///< a `Method`
  pass_choice = 39,       ///< a `PassChoice`
  last_pass = 41,         ///< stack: the contours that are finished with lead moves
  start_constraint = 42,  ///< the `StartConstraint` that fits the progression
  start_point_reached = 43,
  border_focus = 44,
  ramp_contour = 45,
  start_point_inside = 46,  ///< an `Answer`: strictly inside the boundary
  in_first_offset = 48,     ///< 1 while the level after the copy of the boundary is made
  step_raised = 49,         ///< 1 for the one level whose step was raised to its floor
  step_floors = 50,         ///< 1 enables `step_floor` and `hard_step_floor`
  preset = 51,              ///< a `Preset`
  preset_offset_count = 52,
  preset_bridge_count = 53,
  preset_offset_base = 54,
  preset_host_count = 55,
};

/// Angles are in radians. A point or a plane is named by its first real.
enum class RealOption : int32_t {
  tool_corner_radius = 1,
  tool_diameter = 2,
  standard_tool_diameter = 3,
  bottom_tool_diameter = 4,
  plane = 5,
  safety_plane = 14,
  safety_clearance = 23,
  depth_of_cut = 24,
  tolerance = 25,
  standard_pass_distance = 26,
  standard_side_distance = 27,
  bottom_pass_distance = 28,
  bottom_side_distance = 29,
  bottom_overlap = 30,
  bottom_overlap_coefficient = 31,
  bottom_centre_overlap_coefficient = 32,
  bottom_centre_coefficient = 33,
  standard_centre_coefficient = 34,
  centre_overlap_coefficient = 35,
  current_step = 36,
  corner_radius = 37,
  last_corner_radius = 38,
  extra_segment_width = 39,
  extra_segment_overlap = 40,
  corner_limit_angle = 41,
  side_corner_limit_angle = 42,
  lead_amplitude = 43,
  lead_radius = 44,
  lead_angle = 45,
  ramping_angle = 46,
  ramping_height = 47,
  side_bottom_depth = 48,
  transition_angle = 49,
  transition_radius = 50,
  transition_length = 51,
  approach_feedrate = 61,
  machining_feedrate = 62,
  border_point = 65,
  inner_point = 67,
  finish_overlap = 76,
  zero_depth_point = 77,
  corrected_zero_depth_point = 79,
  border_projection = 81,
  step_floor = 83,
  hard_step_floor = 84,  ///< when positive, no step may go below `step_floor`
};

enum class OptionState : int32_t {
  unset = -1,
  pristine = 0,  ///< before the first reset: reads as set, but cannot be locked or printed
  set = 1,
  locked = 2,
};

namespace option_error {
inline constexpr Error unset = Error::bad_value;
inline constexpr Error wrong_state{89};
inline constexpr Error not_locked{91};
}  // namespace option_error

template <class Value>
struct OptionEntry {
  Value value{};
  OptionState state = OptionState::pristine;
};

/// A read fails with 228 for an unset option and a write with 89 for a locked one; a bad number fails with 256.
class HsmOptionTable {
 public:
  static constexpr int integer_count = 56;
  static constexpr int real_count = 100;

  int32_t operator[](IntOption option) const;
  double operator[](RealOption option) const;
  void set(IntOption option, int32_t value);
  void set(RealOption option, double value);

  /// An option as one of the codes, whatever integer it holds: see `checked`.
  template <class Code>
  Code code(IntOption option) const {
    return Code{(*this)[option]};
  }
  template <class Code>
  requires std::is_enum_v<Code>
  void set(IntOption option, Code value) { set(option, static_cast<int32_t>(value)); }
  /// For an option that a routine wants set although it has no use for the value.
  template <class... Options>
  void require(Options... wanted) const {
    ((*this)[wanted], ...);
  }
  /// Whether a read would succeed.
  bool is_set(IntOption option) const { return find(option) && find(option)->state != OptionState::unset; }
  /// Whether an option holds 1.
  bool is_on(IntOption option) const { return (*this)[option] == 1; }

  Rotation rotation() const { return code<Rotation>(IntOption::rotation); }
  Progression progression() const { return code<Progression>(IntOption::progression); }
  Level level() const { return code<Level>(IntOption::level); }
  Answer side_finish() const { return code<Answer>(IntOption::side_finish); }
  Method method() const { return code<Method>(IntOption::method); }
  PassChoice pass_choice() const { return code<PassChoice>(IntOption::pass_choice); }
  StartConstraint start_constraint() const { return code<StartConstraint>(IntOption::start_constraint); }
  Answer start_point_inside() const { return code<Answer>(IntOption::start_point_inside); }
  Preset preset() const { return code<Preset>(IntOption::preset); }

  Point point(RealOption x) const;
  void set(RealOption x, Point point);
  Plane plane() const;

  /// The stack whose handle an option holds: `options().stack<TrajectoryStack>(IntOption::finish_contours)`.
  template <class Stack>
  Stack stack(IntOption option) const {
    return Stack{(*this)[option]};
  }
  /// Hands a stack over to an option, which holds it, locked, until the run ends.
  template <class Stack>
  Stack publish(IntOption option, Owned<Stack> stack) {
    set(option, stack.handle());
    lock(option);
    return stack.release();
  }
  template <class Stack>
  Stack publish_new(IntOption option) {
    return publish(option, Owned<Stack>{});
  }

  /// Both print the option before they fail. An unlocked option is unset.
  void lock(IntOption option);
  void unlock(IntOption option);
  /// Unsets every option; the values stay.
  void reset();

  /// Whatever its state; null for a bad number.
  const OptionEntry<int32_t>* find(IntOption option) const;
  const OptionEntry<double>* find(RealOption option) const;

 private:
  void change_state(IntOption option, OptionState from, OptionState to, Error refusal, const char* routine);

  std::array<OptionEntry<int32_t>, integer_count> integers_{};
  std::array<OptionEntry<double>, real_count> reals_{};
};

HsmOptionTable& options();

/// Makes a new stack that is deleted when the run ends.
template <class Stack>
Stack new_run_stack() {
  const auto referenced = options().stack<NumberStack>(IntOption::referenced_stacks);
  Owned<Stack> fresh;
  referenced.push(fresh.handle());
  return fresh.release();
}

/// Has an existing stack deleted when the run ends.
inline void delete_with_run(RawStack stack) {
  options().stack<NumberStack>(IntOption::referenced_stacks).push(stack.handle());
}

}  // namespace qor::pocketing
