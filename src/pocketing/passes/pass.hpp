// One step of the tool's walk through a group of contours.
#pragma once

#include <bit>
#include <cstdint>

#include "platform/error_trail.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// All but `trajectory` are point passes: the tool arrives at a contour from a point, or leaves it for one.
enum class PassKind : int32_t { inner_point = 1, border_point = 2, trajectory = 3, next_pass_point = 4 };

/// What a trajectory pass follows, which is also what the walk can do next.
enum class Following : int32_t {
  attachments = 1,  ///< a contour, from one place where a group is attached to the next
  embedding = 2,    ///< a contour of the group, all the way round
  transition = 3,   ///< the way to another contour
};

enum class PassDirection : int32_t { reversed = 1, as_built = 2 };

/// A mirror is the way back along its source.
enum class PassRole : int32_t { mirror = 1, source = 2 };

/// The other of the codes 1 and 2. Fails with 256 for a third.
template <class Code>
Code other(Code code) {
  return checked(code) == Code{1} ? Code{2} : Code{1};
}

inline constexpr int32_t unwritten = -1;

/// A field that is assigned to, and read by calling it. A read fails with 228 until something is written.
template <class Value>
class PassField {
 public:
  PassField& operator=(Value value) {
    word_ = std::bit_cast<int32_t>(value);
    return *this;
  }

  bool is_written() const { return word_ >= 0; }
  Value operator()() const {
    if (!is_written()) fail(Error::bad_value, "NRHSPRI;");
    return std::bit_cast<Value>(word_);
  }

 private:
  int32_t word_ = unwritten;
};

/// A row of the pass table. Callers know the fields by their places: twenty integers, then eight reals.
struct Pass {
  PassField<PassKind> kind;
  PassField<Following> following;
  Trajectory trajectory{unwritten};  ///< machines the pass; a mirror shares that of its source
  PassField<PassDirection> direction;
  PassField<Answer> reversible;
  PassField<Progression> orientation;
  PassField<Rotation> sense;  ///< counter-clockwise is towards higher W
  PassField<Answer> machined;
  PassField<PassRole> role;
  PassField<int32_t> mirror;  ///< of a source, by number
  PassField<int32_t> source;  ///< of a mirror, by number
  PassField<TrajectoryStack> start_group;
  PassField<TrajectoryStack> end_group;
  PassField<int32_t> start_index;  ///< of the start contour in its group
  PassField<int32_t> end_index;
  Trajectory start_contour{unwritten};
  Trajectory end_contour{unwritten};
  PassField<Following> next_step;
  PassField<TrajectoryStack> branch;      ///< the group into which a transition after this pass leads
  PassField<StartConstraint> constraint;  ///< of a point pass
  PointRecord start;
  PointRecord end;
  Point reference;  ///< of a point pass: where the tool comes from

  bool is_trajectory() const { return kind() == PassKind::trajectory; }
  bool is_point() const {
    return kind() == PassKind::inner_point || kind() == PassKind::border_point || kind() == PassKind::next_pass_point;
  }
  bool is_transition() const { return is_trajectory() && following() == Following::transition; }
  bool is_mirror() const { return role() == PassRole::mirror; }
  /// Fails with 256 unless it is marked one way or the other.
  bool is_machined() const { return checked(machined()) == Answer::yes; }
};

}  // namespace qor::pocketing
