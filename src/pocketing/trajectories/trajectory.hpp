// Every contour that the engine works on is a row of the contour table, known by its number.
#pragma once

#include <cstdint>

#include "contour_table/table/attributes.hpp"
#include "kernel/sides/side_table.hpp"
#include "platform/record_stack.hpp"
#include "pocketing/options/codes.hpp"

namespace qor::pocketing {

inline constexpr int32_t trajectory_plane = 1111;

/// What a contour is to the engine.
enum class HsmKind : int32_t {
  none = 0,
  native = 1,                  ///< the boundary or an island, as given
  boundary_copy = 2,           ///< starts the levels
  after_side_distance = 3,     ///< the level after that copy, when there is a side finish
  regular = 4,                 ///< any other level
  reduced_step = 5,            ///< offset by the current step, not by the pass distance
  side_finish = 7,             ///< a side finish contour, or a piece of the last pass
  island_finish = 8,           ///< an island's finish contour
  discarded = 11,              ///< a sub-trajectory that is not kept, or a rejected focus
  terminal = 12,               ///< not offset further: a merged union of islands, or a result that touches one
  reduced_boundary_copy = 13,  ///< `boundary_copy` while its step is reduced
};

constexpr bool is_boundary_copy(HsmKind kind) {
  return kind == HsmKind::boundary_copy || kind == HsmKind::reduced_boundary_copy;
}

/// The flag of an element, which is its `Element::attribute`.
enum ElementFlag : int32_t {
  FLAG_UNSET = 0,
  FLAG_WALL = 1,    ///< on the pocket's contours: the tool must not cross it
  FLAG_OPEN = 2,    ///< on the pocket's contours: the tool may cross it
  FLAG_PLAIN = 1,   ///< in a result: leads, ramps, returns, finishes and most cuts
  FLAG_MARKED = 2,  ///< in a result: links, the way from a start point, and the cuts of contours with a `group`
};

enum class TrajectoryAttribute : int32_t {
  kind = 1000,
  finish_mark = 1001,
  spare = 1002,
  exit_link = 1003,
  entry_link = 1004,
  link_point = 1005,
  group = 1006,
  touches_terminal = 1007,
  attachments = 1008,
  imposed_start = 1009,
};

inline constexpr int trajectory_attribute_count = 10;

/// The value of the `group` attribute for a member of a group that has no stack of its own yet. No stack has it.
inline constexpr int32_t group_mark = 1;
/// The value of the `entry_link` attribute on a link that the verification has accepted.
inline constexpr int32_t verified_mark = 1;

class Trajectory;

/// A list of trajectories, the form in which they pass between routines.
using TrajectoryStack = RecordStack<Trajectory, sizeof(int32_t)>;
/// Holds one `Link` in four records; see `read_link` and `write_link`.
class LinkStack;
/// Holds one `PointRecord` in three records.
class PointStack;

/// A contour number, four bytes wide, so it can stand in a record; 0 is no trajectory. Like a pointer it owns nothing,
/// and a const one still changes its row. Every access fails as the contour table does.
class Trajectory {
 public:
  Trajectory() = default;
  constexpr explicit Trajectory(int32_t number) : number_{number} {}

  constexpr int32_t number() const { return number_; }
  constexpr explicit operator bool() const { return number_ != 0; }
  friend constexpr bool operator==(Trajectory, Trajectory) = default;
  /// For the operations of the contour table.
  constexpr contour_table::ContourKey key() const { return {trajectory_plane, number_}; }

  /// The elements with their flags, in the table itself: the view outlives the storing of other contours, and shows
  /// later edits of this one. `Contour{t.elements()}` is a copy.
  SideView elements() const;
  int size() const { return elements().size(); }
  /// Reverses the stored contour in place, flags included.
  void reverse() const;
  /// Flags every element. Fails with 256 unless the flag is 1 or 2.
  void set_flags(int32_t flag) const;

  /// The sum of the net offsets from the boundary.
  double depth() const;
  void set_depth(double depth) const;

  int32_t attribute(TrajectoryAttribute code) const;
  void set_attribute(TrajectoryAttribute code, int32_t value) const;

  HsmKind kind() const { return HsmKind{attribute(TrajectoryAttribute::kind)}; }
  void set_kind(HsmKind kind) const { set_attribute(TrajectoryAttribute::kind, static_cast<int32_t>(kind)); }

  /// Only carried to the caller.
  void set_finish_mark(Answer mark) const {
    set_attribute(TrajectoryAttribute::finish_mark, static_cast<int32_t>(mark));
  }

  // The stacks hung on a trajectory; one that is absent has handle 0. Their types are in records.hpp.
  LinkStack exit_link() const;
  void set_exit_link(LinkStack link) const;
  LinkStack entry_link() const;
  void set_entry_link(LinkStack link) const;
  /// Where links leave or reach the contour.
  PointStack link_point() const;
  void set_link_point(PointStack point) const;

  /// Whether the `group` attribute holds anything, the mark or a stack.
  bool is_grouped() const { return attribute(TrajectoryAttribute::group) != 0; }
  bool has_group_stack() const { return is_grouped() && attribute(TrajectoryAttribute::group) != group_mark; }
  /// The trajectories hung under this one. Its handle may be 0 or `group_mark`.
  TrajectoryStack group() const;
  void set_group(RawStack group) const { set_attribute(TrajectoryAttribute::group, group.handle()); }
  void mark_as_grouped() const { set_attribute(TrajectoryAttribute::group, group_mark); }
  void clear_group() const { set_attribute(TrajectoryAttribute::group, 0); }

  /// Exempts a focus from the filter.
  bool touches_terminal() const { return attribute(TrajectoryAttribute::touches_terminal) != 0; }
  void set_touches_terminal() const { set_attribute(TrajectoryAttribute::touches_terminal, 1); }

  RawStack attachments() const { return RawStack{attribute(TrajectoryAttribute::attachments)}; }
  void set_attachments(RawStack stack) const { set_attribute(TrajectoryAttribute::attachments, stack.handle()); }

  /// The start point that the contour holds.
  StartPoint imposed_start() const { return StartPoint{attribute(TrajectoryAttribute::imposed_start)}; }
  void set_imposed_start(StartPoint kind) const {
    set_attribute(TrajectoryAttribute::imposed_start, static_cast<int32_t>(kind));
  }

 private:
  int32_t number_ = 0;
};

/// The kind of the contour that has this number in any plane, for the routines whose callers name one.
HsmKind kind_in_plane(Trajectory contour, int32_t plane);

inline TrajectoryStack Trajectory::group() const { return TrajectoryStack{attribute(TrajectoryAttribute::group)}; }

}  // namespace qor::pocketing
