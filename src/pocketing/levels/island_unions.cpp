/*
 * Sorts grown islands into those that reach a level and those that stand free, and merges the free
 * ones whose outlines meet. Contact spreads first, from island to island, so that only the islands
 * left over are united. Each union then grows one outline at a time, and the areas it shuts in are
 * cut by every outline that joins. The loops start over after a change, since a grown outline or a
 * cut clearing can bring new contact.
 */
#include "pocketing/levels/island_unions.hpp"

#include "contour_table/operations/stored_boolean.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

using contour_table::BooleanOperation;
using contour_table::Placement;
using contour_table::StoredBoolean;

// Both forms are needed: contact is recorded with the island as it is, while unions are built from
// the outline.
struct FreeIsland {
  Trajectory island;
  Trajectory outline;  ///< grown
};

/// Against the grown outline of an island. Contours that do not cross give only their relation.
StoredBoolean combine(Trajectory contour, OrientationCode sense, BooleanOperation operation, Trajectory outline) {
  return contour_table::combine_stored({contour.key(), sense}, operation, {outline.key(), OrientationCode::clockwise},
                                       contour_table::Build::when_crossing);
}

StoredBoolean difference(Trajectory area, Trajectory outline) {
  return combine(area, OrientationCode::counter_clockwise, BooleanOperation::subtract, outline);
}

std::vector<Trajectory> contours_of(const StoredBoolean& boolean) {
  return std::vector<Trajectory>(boolean.numbers.begin(), boolean.numbers.end());
}

bool reaches(Trajectory outline, const std::vector<Trajectory>& others) {
  // The outline is grown already, so it is tested with a zero offset, and the offsets that come
  // back are thrown away.
  return offset_meets(outline, {}, stack_of(others), Owned<TrajectoryStack>{});
}

struct Cut {
  bool crossed = false;          ///< the outline cut into some clearing
  bool inside_clearing = false;  ///< it stands free in one
};

// A clearing that the outline crosses is replaced by its parts, and one that lies wholly inside
// the outline is dropped. Otherwise the clearing stays whole. Further parts are collected apart
// and appended after the loop, as they need no second cut by the same outline.
Cut cut_clearings(std::vector<Trajectory>& clearings, Trajectory outline) {
  Cut cut;
  std::vector<Trajectory> left;
  std::vector<Trajectory> split_off;
  for (const Trajectory clearing : clearings) {
    const StoredBoolean rest = difference(clearing, outline);
    if (const std::vector<Trajectory> parts = contours_of(rest); !parts.empty()) {
      cut.crossed = true;
      left.push_back(parts.front());
      split_off.insert(split_off.end(), parts.begin() + 1, parts.end());
    } else if (rest.relations.a_against_b != Placement::inside) {
      cut.inside_clearing |= rest.relations.b_against_a == Placement::inside;
      left.push_back(clearing);
    }
  }
  clearings = std::move(left);
  clearings.insert(clearings.end(), split_off.begin(), split_off.end());
  return cut;
}

void add_outline(IslandUnion& group, Trajectory outline) {
  std::vector<Trajectory> parts =
      contours_of(combine(group.outline, OrientationCode::clockwise, BooleanOperation::unite, outline));
  if (parts.empty()) fail(Error::bad_argument);
  // Brings the part that encloses the others to the front. It becomes the new outline, and the
  // rest are areas shut in by the union.
  for (std::size_t k = 1; k < parts.size(); ++k) {
    if (lies_within(parts.front(), parts[k])) std::swap(parts.front(), parts[k]);
  }
  group.outline = parts.front();
  group.clearings.insert(group.clearings.end(), parts.begin() + 1, parts.end());
}

/// Takes the first free island, and every other that its growing union comes to reach. The outlines that stood free in
/// a clearing go on `uncut`.
IslandUnion take_union(std::vector<FreeIsland>& free, std::vector<Trajectory>& uncut) {
  IslandUnion group{.outline = free.front().outline};
  free.erase(free.begin());
  for (auto next = free.begin(); next != free.end();) {
    if (!reaches(group.outline, {next->outline})) {
      ++next;
      continue;
    }
    // The old clearings are cut before the union adds its own, which leave this outline out
    // already.
    if (cut_clearings(group.clearings, next->outline).inside_clearing) uncut.push_back(next->outline);
    add_outline(group, next->outline);
    free.erase(next);
    // An outline passed over before may touch the larger union. If B meets only C, and C meets A,
    // then from A the walk skips B, takes C, and finds B on the second round.
    next = free.begin();
  }
  return group;
}

/// Later cuts may have brought the edge of a clearing up to an outline that stood free in it.
void cut_again(std::vector<IslandUnion>& unions, std::vector<Trajectory> uncut) {
  for (auto next = uncut.begin(); next != uncut.end();) {
    bool crossed = false;
    // The compound assignment calls the cut for every union, even once one has been crossed. Each
    // restart follows an erase, so the loop ends.
    for (IslandUnion& group : unions) crossed |= cut_clearings(group.clearings, *next).crossed;
    if (crossed) {
      uncut.erase(next);
      next = uncut.begin();
    } else {
      ++next;
    }
  }
}

// Repeats until a round takes nobody. With A, B and C free in that order, where C reaches a
// touching island, B reaches only C, and A only B, the rounds take C, then B, then A, and a fourth
// finds nothing left.
void spread_contact(std::vector<FreeIsland>& free, std::vector<Trajectory>& touching) {
  for (bool spreading = true; spreading;) {
    std::vector<FreeIsland> still_free;
    for (const FreeIsland& candidate : free) {
      if (reaches(candidate.outline, touching)) {
        touching.push_back(candidate.island);
      } else {
        still_free.push_back(candidate);
      }
    }
    spreading = still_free.size() < free.size();
    free = std::move(still_free);
  }
}

}  // namespace

GrownIslands grow_islands(TrajectoryStack islands, DoubleOffset growth, TrajectoryStack level) {
  GrownIslands grown;
  std::vector<FreeIsland> free;
  for (const Trajectory island : islands.items()) {
    const Owned<TrajectoryStack> offsets;
    // One call both answers the question and fills the offsets. For a free island the first is its
    // outline, and any others are bays.
    if (offset_meets(island, growth, level, offsets)) {
      grown.touching.push_back(island);
      continue;
    }
    free.push_back({island, offsets[1]});
    for (int k = 2; k <= offsets.size(); ++k) grown.bays.push_back(offsets[k]);
  }
  spread_contact(free, grown.touching);

  std::vector<Trajectory> uncut;
  while (!free.empty()) grown.unions.push_back(take_union(free, uncut));
  // This waits until all unions exist, because an outline set aside by one is tried on the
  // clearings of each.
  cut_again(grown.unions, uncut);
  return grown;
}

std::vector<Trajectory> free_parts_of_bay(Trajectory bay, TrajectoryStack islands, DoubleOffset growth) {
  std::vector<Trajectory> parts;
  int covers = 0;  // the outline of its own island is always one
  for (const Trajectory island : islands.items()) {
    const Owned<TrajectoryStack> offsets;
    if (!offset_meets(island, growth, stack_of({bay}), offsets)) continue;
    if (lies_within(bay, offsets[1])) ++covers;
    // A second grown island over the whole bay leaves nothing free there, so no more parts are
    // taken.
    if (covers > 1) continue;
    for (const Trajectory part : contours_of(difference(bay, offsets[1]))) parts.push_back(part);
  }
  // No parts and a single cover mean that no outline crossed the bay, which is then free as a
  // whole.
  if (covers == 1 && parts.empty()) parts.push_back(bay);
  return parts;
}

}  // namespace qor::pocketing
