/*
 * Finds the material that neither the pass along the domain nor the pass along the next level
 * cuts. The domain is offset inwards to give a region, from which the grown next level and then
 * the grown obstacles are subtracted. If a boolean cannot decide or a resulting contour stays
 * open, the whole computation starts afresh with a slightly larger domain offset. Errors end up in
 * the result's outcome instead of reaching the caller.
 */
#include "pocketing/bridging/residual_zones.hpp"

#include "kernel/contours/closure.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/elements/element_edits.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "offsets_booleans/offset/contour_offset.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

using offsets_booleans::ContourOffsetMode;
using offsets_booleans::CornerFlag;

// Both limits are held against one shared count, so nine undecided booleans followed by an open
// contour at the tenth attempt already end the search.
constexpr int most_attempts_at_closing = 10;
constexpr int most_attempts_at_booleans = 11;

/// What each failed attempt adds to the domain offset, as a share of the tolerance.
constexpr double widening = 0.25;

/// As a multiple of TOL_POINT: the widest closing gap that is worth mending.
constexpr double mendable_gap = 10;

/// False when the contour stays open.
bool close_up(SideTable contour) {
  // A gap within TOL_POINT counts as closed, one up to ten times that is mended by lengthening the
  // last and first elements to a common corner, and a wider one is refused.
  if (is_closed(contour, tol(TOL_POINT))) return true;
  if (!is_closed(contour, mendable_gap * tol(TOL_POINT))) return false;
  const auto corner = joined_by_lengthening(contour.back(), contour.front(), tol(TOL_POINT));
  if (!corner) return false;
  contour.set(contour.size(), (*corner)[0]);
  contour.set(1, (*corner)[1]);
  return true;
}

bool close_up(ContourSet& contours) {
  for (int k = 1; k <= contours.size(); ++k) {
    if (!close_up(contours[k])) return false;
  }
  return true;
}

/// False when the boolean cannot decide.
bool subtract(SideView clockwise, GrowableContourSet& zones) {
  const Error error = attempt([&] { offsets_booleans::combine_zone(zones, clockwise, bridging_boolean); });
  // An empty result means that the cut took everything, which is a success here, so the zones are
  // emptied to show it.
  if (error == Error::empty_result) {
    zones.clear();
  } else if (error != Error::undecidable) {
    pass_on(error);
  }
  return error != Error::undecidable;
}

/// The hole that an island leaves is no zone to bridge, and neither is what reaches into it.
void delete_remains_of(SideView island, ContourSet& zones) {
  offsets_booleans::delete_repetition(zones, island);
  const auto starts_inside = [&](const Element& e) {
    return try_locate(start_point(e), island) == PointPosition::inside;
  };
  // Counting down keeps a deletion from shifting the numbers of the zones still to be looked at.
  for (int k = zones.size(); k >= 1; --k) {
    const SideView zone = zones[k];
    if (std::any_of(zone.begin(), zone.end(), starts_inside)) offsets_booleans::delete_contour(zones, k);
  }
}

class ZoneFinder {
 public:
  explicit ZoneFinder(const ResidualSearch& search) : search_{search} {
    if (is_preset_level()) preset_ = gather(preset_bridging_domains(options()[IntOption::preset_offset_base]));
  }

  void run(ResidualZones& found) const {
    for (int attempts = 1;; ++attempts) {
      // The first attempt adds nothing. With a tolerance of 0.1 the second adds 0.025 and the
      // third 0.05, always to the original offset and not to the previous result.
      found.contours = inner_region((attempts - 1) * widening * search_.tolerance);
      const bool decided = remove_what_is_cut(found.contours);
      // This is set before any failure below, because it outlives the clearing of the contours and
      // lets the caller tell zones that were not found from zones that do not exist.
      found.remain = !decided || !found.contours.empty();
      if (!decided) {
        if (attempts >= most_attempts_at_booleans) fail(Error::undecidable);
      } else if (close_up(found.contours)) {
        return;
      } else if (attempts >= most_attempts_at_closing) {
        fail(Error::bad_value);
      }
    }
  }

 private:
  GrowableContourSet offset_all(ContourSetView contours, double distance) const {
    return offsets_booleans::offset_contours(contours, distance, CornerFlag{search_.offset_mode}, search_.tolerance);
  }

  GrowableContourSet offset_one(SideView contour, double distance) const {
    GrowableContourSet pieces;
    pass_on(offsets_booleans::offset_contour(contour, {distance, CornerFlag{search_.offset_mode}, search_.tolerance},
                                             pieces));
    return pieces;
  }

  GrowableContourSet offset_as_side(SideView contour, double distance) const {
    return offsets_booleans::offset_contour_as_side(contour, distance, ContourOffsetMode{search_.offset_mode},
                                                    search_.tolerance);
  }

  /// What the domain's own pass leaves uncut.
  GrowableContourSet inner_region(double extra) const {
    // Preset contours are offset by the extra alone; the domain offset is applied only to the
    // level's own domain.
    const GrowableContourSet offsets =
        preset_ ? offset_all(*preset_, extra) : offset_one(search_.level.domain[1], extra + search_.domain_offset);
    GrowableContourSet region;
    if (!offsets.empty()) {
      offsets_booleans::combine_zone(region, offsets, bridging_boolean);
    } else if (is_authorised()) {
      // Without the authorisation the region stays empty, which later counts as nothing left
      // uncut.
      fail(domain_vanished);
    }
    return region;
  }

  /// What the next level's pass cuts, by the first of four ways that gives anything.
  GrowableContourSet grown_next_level() const {
    const ContourSetView next = search_.level.next_level;
    const double outwards = -search_.tool_radius;
    GrowableContourSet grown;
    const auto succeeds = [&](auto way) {
      // The assignment happens only after a way has returned, so a failure leaves the result empty
      // for the next one.
      attempt([&] { grown = way(); });  // a way that fails gives nothing
      return !grown.empty();
    };
    if (succeeds([&] { return offset_all(next, outwards); })) return grown;
    // This way and the next grow the last contour alone.
    if (succeeds([&] { return offset_as_side(next[next.size()], outwards); })) return grown;
    if (succeeds([&] { return offset_one(next[next.size()], outwards); })) return grown;
    // Two half steps replace the full one, 3 and 3 for a radius of 6; whatever they give is
    // returned, even if it is empty.
    succeeds([&] { return offset_all(offset_all(next, outwards / 2), outwards / 2); });
    return grown;
  }

  /// False when a boolean cannot decide.
  bool remove_what_is_cut(GrowableContourSet& zones) const {
    if (!zones.empty() && !search_.level.next_level.empty()) {
      GrowableContourSet cuts = grown_next_level();
      if (cuts.empty()) return true;
      for (int k = 1; k <= cuts.size() && !zones.empty(); ++k) {
        // The boolean subtracts clockwise contours, so each cut is turned round first.
        reverse_geometry(cuts[k]);
        if (!subtract(cuts[k], zones)) return false;
      }
    }
    // Stops at the first obstacle that cannot be decided, and passes over the rest once no zone is
    // left.
    return std::ranges::all_of(search_.obstacles,
                               [&](SideView one) { return zones.empty() || remove_obstacle(one, zones); });
  }

  bool remove_obstacle(SideView obstacle, GrowableContourSet& zones) const {
    const GrowableContourSet grown = offset_as_side(obstacle, search_.tool_radius);
    for (int k = 1; k <= grown.size() && !zones.empty(); ++k) {
      if (!subtract(grown[k], zones)) return false;
      // Must follow the subtraction, since that is what leaves the hole along the grown obstacle.
      delete_remains_of(grown[k], zones);
    }
    return true;
  }

  const ResidualSearch& search_;
  std::optional<GrowableContourSet> preset_;
};

}  // namespace

std::vector<SideView> tagged_islands(std::span<const int32_t> tags, const LevelContours& level) {
  const int count = level.island_count();
  std::vector<SideView> islands;
  // Reading no more tags than there are islands also keeps the remainder below from dividing by
  // zero.
  for (const int32_t tag : tags.first(std::min<std::size_t>(tags.size(), count))) {
    // With three islands, tag -1 names island 1 and tag -5 gives 4 % 3 + 1, island 2. Two tags may
    // name the same island, which is then listed twice.
    if (tag < 0) islands.push_back(level.island(-(tag + 1) % count + 1));
  }
  return islands;
}

std::vector<SideView> islands_from(int first, const LevelContours& level) {
  std::vector<SideView> obstacles;
  obstacles.reserve(level.island_count());
  // The number taken is always the island count: with three islands, 1 gives islands 1 to 3, while
  // 0 gives the domain and islands 1 and 2.
  for (int i = 0; i < level.island_count(); ++i) obstacles.push_back(level.island(first + i));
  return obstacles;
}

ResidualZones find_residual_zones(const ResidualSearch& search) {
  ResidualZones found;
  found.outcome = attempt([&] {
    if (search.level.domain.empty()) fail(Error::bad_argument);
    ZoneFinder{search}.run(found);
  });
  if (found.outcome != Error::none) {
    found.contours.clear();
  } else if (search.level.next_level.empty() && !found.contours.empty()) {
    // The contours are kept in this case, unlike after a failure.
    found.outcome = nothing_to_bridge_to;
  }
  error_trail().record(found.outcome, "NRKRMVN  ");
  return found;
}

}  // namespace qor::pocketing
