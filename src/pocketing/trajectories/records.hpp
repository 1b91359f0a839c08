// The records that the engine's stages share. Their layouts are those of the stacks that callers see.
#pragma once

#include <cstdint>

#include "platform/vec2.hpp"
#include "pocketing/trajectories/trajectory.hpp"

namespace qor::pocketing {

/// The record sizes of the engine's stacks: one integer, and two integers or one real.
inline constexpr int narrow_record = 4;
inline constexpr int wide_record = 8;

/// A position on a trajectory.
struct PointRecord {
  Point point;
  double w = 0;  ///< 0 when the point carries no parameter

  static PointRecord from_reals(const double* xyw) { return {{xyw[0], xyw[1]}, xyw[2]}; }
  void to_reals(double* xyw) const {
    xyw[0] = point.x;
    xyw[1] = point.y;
    xyw[2] = w;
  }
};

class PointStack : public RecordStack<PointRecord, wide_record> {
 public:
  using RecordStack::RecordStack;
  static PointStack create() { return PointStack{RecordStack::create().handle()}; }
};

/// A link, a lead move or an approach. A missing end has no trajectory and a W of 0: a link to nothing is a retract.
struct Link {
  Trajectory from;
  Trajectory to;
  double from_w = 0;  ///< where the link leaves `from`
  double to_w = 0;    ///< where it reaches `to`
  Trajectory piece;   ///< the link itself
  int32_t spare = 0;
};

class LinkStack : public RecordStack<Link, wide_record> {
 public:
  using RecordStack::RecordStack;
  static LinkStack create() { return LinkStack{RecordStack::create().handle()}; }
};

inline Link read_link(LinkStack stack) { return stack[1]; }

/// A new stack that holds `link`. `release` it into `delete_with_run` to keep it for the run.
inline Owned<LinkStack> write_link(const Link& link) {
  Owned<LinkStack> stack;
  stack.push(link);
  return stack;
}

/// What a trajectory of the result does.
enum class TrajectoryKind : int32_t { approach = 1, cut = 2, return_move = 3, retract = 4, link = 5, finish = 6 };

struct HsmResultRecord {
  Trajectory trajectory;
  TrajectoryKind kind = TrajectoryKind::cut;
};

/// In machining order.
using ResultStack = RecordStack<HsmResultRecord>;

/// A trajectory with a value of its writer's choice.
struct TaggedTrajectory {
  Trajectory trajectory;
  int32_t tag = 0;
};

using TaggedStack = RecordStack<TaggedTrajectory>;

/// A run of contours each of which is the offset of the one before, and the group that it came from.
struct EmbeddingGroupRecord {
  TrajectoryStack members;
  TrajectoryStack enclosing;  ///< handle 0 for an outermost group
};

using GroupStack = RecordStack<EmbeddingGroupRecord>;

static_assert(sizeof(Link) == 4 * wide_record && sizeof(PointRecord) == 3 * wide_record);
static_assert(sizeof(Trajectory) == narrow_record && sizeof(EmbeddingGroupRecord) == wide_record);

inline LinkStack Trajectory::exit_link() const { return LinkStack{attribute(TrajectoryAttribute::exit_link)}; }
inline void Trajectory::set_exit_link(LinkStack link) const {
  set_attribute(TrajectoryAttribute::exit_link, link.handle());
}
inline LinkStack Trajectory::entry_link() const { return LinkStack{attribute(TrajectoryAttribute::entry_link)}; }
inline void Trajectory::set_entry_link(LinkStack link) const {
  set_attribute(TrajectoryAttribute::entry_link, link.handle());
}
inline PointStack Trajectory::link_point() const { return PointStack{attribute(TrajectoryAttribute::link_point)}; }
inline void Trajectory::set_link_point(PointStack point) const {
  set_attribute(TrajectoryAttribute::link_point, point.handle());
}

}  // namespace qor::pocketing
