// Whether two sides cross or touch where they meet.
#include <optional>

#include "kernel/contours/closure.hpp"
#include "kernel/sides/side_intersection.hpp"
#include "kernel/sides/w_parameter.hpp"

namespace qor::inline kernel {
namespace {

/// How one side comes to a meeting and leaves it, walking from the meeting's first record to its last.
struct Passage {
  static std::optional<Passage> of(SideView side, double w_first, double w_last) {
    const Sense sense = w_last > w_first ? Sense::forwards : Sense::backwards;
    auto in = walking_position(side.size(), w_first, opposite(sense));
    auto out = walking_position(side.size(), w_last, sense);
    if (side.empty() || !in || !out) return std::nullopt;
    if (ends_coincide(side)) {
      // Of the two, the one that lies earlier on the side looks back round its start, and the later one on round its
      // end.
      SidePosition& earlier = sense == Sense::forwards ? *in : *out;
      SidePosition& later = sense == Sense::forwards ? *out : *in;
      if (earlier.element == 1 && earlier.t < w_epsilon) {
        earlier = {side.size(), 1};
      } else if (later.element == side.size() && later.t > 1 - w_epsilon) {
        later = {1, 0};
      }
    }
    return Passage{side[in->element], in->t, side[out->element], out->t, sense};
  }

  Point entry() const { return point_at(arriving, t_in); }
  Point exit() const { return point_at(leaving, t_out); }

  struct Directions {
    Vec2 in;
    Vec2 out;
  };
  Directions tangents() const { return {tangent_at(arriving, t_in, sense), tangent_at(leaving, t_out, sense)}; }
  Directions chords() const {
    const bool forwards = sense == Sense::forwards;
    return {unit(entry() - point_at(arriving, forwards ? End::start : End::end)),
            unit(point_at(leaving, forwards ? End::end : End::start) - exit())};
  }

  Element arriving;
  double t_in;
  Element leaving;
  double t_out;
  Sense sense;
};

bool stays_on_one_hand(const Passage::Directions& first, const Passage::Directions& second) {
  const double margin = 10 * tol(TOL_ANGLE);
  const double divide = angle_between(first.in, first.out);
  const auto [low, high] = std::minmax({angle_between(first.in, -second.in), angle_between(first.in, second.out)});
  return divide - margin < low || high < divide + margin;
}

/// How many records the meeting takes; 0 when its overlap is never closed.
int extent_of(std::span<const IntersectionRecord> records) {
  if (records.empty()) return 0;
  if (records[0].flag == 0) return 1;
  const auto closing = std::ranges::adjacent_find(
      records, [](int32_t a, int32_t b) { return int64_t{a} + b == 0; }, &IntersectionRecord::flag);
  return closing == records.end() ? 0 : static_cast<int>(closing - records.begin()) + 2;
}

}  // namespace

MeetingAt classify_meeting(SideView first, SideView second, std::span<const IntersectionRecord> records) {
  const int extent = extent_of(records);
  if (extent == 0) return {Meeting::apart, 1};
  const auto a = Passage::of(first, records[0].w1, records[extent - 1].w1);
  const auto b = Passage::of(second, records[0].w2, records[extent - 1].w2);
  const auto apart = [](Point p, Point q) { return squared_distance(p, q) > tol(TOL_POINT_SQ); };
  if (!a || !b || apart(a->entry(), b->entry()) || apart(a->exit(), b->exit())) return {Meeting::apart, extent};

  // Tangents cannot tell a tangent crossing from a contact; the chords then can.
  const bool contact = stays_on_one_hand(a->tangents(), b->tangents()) && stays_on_one_hand(a->chords(), b->chords());
  return {contact ? Meeting::contact : Meeting::crossing, extent};
}

}  // namespace qor::inline kernel
