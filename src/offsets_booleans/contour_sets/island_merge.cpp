#include "offsets_booleans/contour_sets/island_merge.hpp"

#include "kernel/loop_bridge.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "offsets_booleans/offset/contour_offset.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr ZoneOptions with_attribute_one{.island_attribute = 1};

constexpr int most_widenings = 4;

// As shares of the step:
constexpr double offset_tolerance = 0.5;
constexpr double widening = 0.25;

/// The outline comes first; the other pieces bound the bays that the growth has closed off.
GrowableContourSet grown(SideView island, const IslandClearance& clearance) {
  constexpr int64_t either_way = 20;
  const auto mode = static_cast<ContourOffsetMode>(clearance.corner_mode + either_way);
  return offset_contour_as_side(island, clearance.distance, mode, offset_tolerance * clearance.step);
}

bool is_a_hole_already(SideView piece, ContourSetView zone) {
  for (int k = 2; k <= zone.size(); ++k) {
    if (zone[k].size() == piece.size() && coincide(piece, zone[k])) return true;
  }
  return false;
}

/// Two contours that only touch from outside bound two areas, as where the grown island is tangent to the domain.
bool is_entangled(SideView contour, SideView other) {
  const Contact contact = contact_between(contour, other);
  if (contact != Contact::several_points) return contact != Contact::none;
  return position_against(contour, other) != RelativePosition::outside ||
         position_against(other, contour) != RelativePosition::outside;
}

void delete_entangled_contours(GrowableContourSet& zone) {
  for (int k = zone.size(); k >= 2; --k) {
    int earlier = k - 1;
    while (earlier >= 1 && !is_entangled(zone[k], zone[earlier])) --earlier;
    if (earlier >= 1) zone.erase(k);
  }
}

void subtract(SideView piece, GrowableContourSet& zone) {
  if (is_a_hole_already(piece, zone)) return;
  combine_zone(zone, piece, with_attribute_one);
  delete_entangled_contours(zone);
}

/// A bay of a clockwise island's growth runs counter-clockwise: the area that it bounds is not taken.
bool is_bay(SideView piece) {
  OrientationCode code = OrientationCode::open;
  return attempt([&] { code = loop_orientation(piece); }) == Error::none && code == OrientationCode::counter_clockwise;
}

/// A bay keeps the clearance from the island all round. One that comes nearer is a fault of the growth, and what it
/// gave back would bring the tool too near the island.
void check_clearance(SideView bay, SideView island, const IslandClearance& clearance) {
  const double least = clearance.distance - offset_tolerance * clearance.step;
  if (least > 0 && first_approach_within(island, bay, least)) fail(Error::undecidable);
}

/// Gives back to the zone what it had in common with a bay, which the outline took with the rest. The bay lies within
/// the outline, so this is apart from what the outline left.
void restore_bay(SideView bay, const GrowableContourSet& before, GrowableContourSet& zone) {
  if (before.empty()) return;
  GrowableContourSet common{before};
  constexpr ZoneOptions in_common{.island_attribute = 1, .islands_parity = StartParity::odd};
  const Error outcome = attempt([&] { combine_zone(common, bay, in_common); });
  if (outcome == Error::empty_result) return;
  pass_on(outcome);
  for (const SideView contour : common.contours()) zone.push_back(contour);
}

/// `before` is the zone as it was before the outline was taken out of it.
void restore_bays(ContourSetView pieces, SideView island, const IslandClearance& clearance,
                  const GrowableContourSet& before, GrowableContourSet& zone, SideView domain) {
  for (int p = 2; p <= pieces.size(); ++p) {
    const SideView bay = pieces[p].without_attributes();
    if (is_splinter(bay, pieces, offset_tolerance * clearance.step)) continue;
    if (is_bay(bay)) {
      check_clearance(bay, island, clearance);
      restore_bay(bay, before, zone);
    } else if (meet(bay, zone.elements())) {
      subtract(bay, zone);
    } else if (lies_inside(bay, domain)) {
      zone.push_back(bay);
    }
  }
}

/// One attempt at one domain. Its steps give the word that ends the attempt, or none.
class DomainMerge {
 public:
  DomainMerge(ContourSetView pocket, std::span<int32_t> marks, SideView domain, int number, IslandClearance clearance)
      : pocket_{pocket}, marks_{marks}, domain_{domain}, number_{number}, clearance_{clearance} {
    combine_zone(zone_, domain, with_attribute_one);
  }

  Error run() {
    for (int i = 1; i <= island_count() && !zone_.empty(); ++i) {
      if (is_left_out(i) || !(meets_zone(i) || lies_inside(domain_, island(i)))) continue;
      if (const Error error = merge(i); error != Error::none) return error;
      if (const Error error = merge_newly_reached(i); error != Error::none) return error;
    }
    delete_contours_within_islands();
    return Error::none;
  }

  ContourSetView zone() const { return zone_; }

 private:
  int island_count() const { return pocket_.size() - 1; }
  SideView island(int i) const { return pocket_[i + 1]; }
  bool is_left_out(int i) const { return marks_[i - 1] > 0; }
  bool is_free(int i) const { return marks_[i - 1] == 0; }
  bool meets_zone(int i) const { return meet(island(i), zone_.elements()); }

  Error merge(int i) {
    marks_[i - 1] = -(number_ * island_count() + i);
    const int covered = zone_.size();
    const Error error = merge_island(island(i), clearance_, zone_, domain_);
    if (error != first_piece_swallowed_zone) return error;
    // The outline covers the zone as it was, so only what the bays gave back, which follows it, is left.
    for (int k = covered; k >= 1; --k) delete_contour(zone_, k);
    return Error::none;
  }

  /// The zone's new border may reach islands that came before `latest`, and theirs others in turn. Every merge takes a
  /// free island, so this ends.
  Error merge_newly_reached(int latest) {
    for (int i = 1; i < latest; ++i) {
      if (!is_free(i) || !meets_zone(i)) continue;
      if (const Error error = merge(i); error != Error::none) return error;
      if (clearance_.distance > tol(TOL_COARSE)) i = 0;
    }
    return Error::none;
  }

  void delete_contours_within_islands() {
    for (int i = 1; i <= island_count(); ++i) {
      if (is_left_out(i)) continue;
      for (int k = zone_.size(); k >= 1; --k) {
        if (position_against(zone_[k], island(i)) == RelativePosition::inside) delete_contour(zone_, k);
      }
    }
  }

  ContourSetView pocket_;
  std::span<int32_t> marks_;
  SideView domain_;
  int number_;
  IslandClearance clearance_;
  GrowableContourSet zone_;
};

IslandClearance widened(IslandClearance clearance, int times) {
  clearance.distance += widening * clearance.step * times;
  return clearance;
}

}  // namespace

Error merge_island(SideView island, const IslandClearance& clearance, GrowableContourSet& zone, SideView domain) {
  bool swallowed = false;
  const Error error = attempt([&] {
    const TrailEntry trail{"NRKILOF;"};
    const GrowableContourSet pieces = grown(island, clearance);
    if (pieces.empty()) fail(Error::undecidable);

    // What the bays give back is cut from the zone as it was; without bays no copy is needed.
    const GrowableContourSet before = pieces.size() > 1 ? GrowableContourSet{zone} : GrowableContourSet{};
    const Error outcome = attempt([&] { subtract(pieces[1], zone); });
    swallowed = outcome == Error::empty_result && pieces.size() > 1;
    if (!swallowed) pass_on(outcome);
    restore_bays(pieces, island, clearance, before, zone, domain);
  });
  // A bay that failed after the outline covered the zone leaves the zone undone: its word wins.
  return swallowed && error == Error::none ? first_piece_swallowed_zone : error;
}

MergedDomains merge_islands(ContourSetView pocket, ContourSetView domains, const IslandClearance& clearance,
                            std::span<int32_t> marks) {
  MergedDomains merged;
  if (pocket.size() < 2) return merged;

  int widenings = 0;  // a later domain starts with the clearance that the earlier ones needed
  for (int k = 1; k <= domains.size();) {
    DomainMerge merge{pocket, marks, domains[k], k, widened(clearance, widenings)};
    merged.outcome = merge.run();
    if (merged.outcome == Error::undecidable && widenings < most_widenings) {
      ++widenings;
      continue;
    }
    if (merged.outcome == Error::none) {
      for (const SideView contour : merge.zone().contours()) merged.contours.push_back(contour);
    } else if (merged.outcome != Error::empty_result) {
      break;
    }
    ++k;
  }
  error_trail().record(merged.outcome, "NRKILO  ");
  return merged;
}

}  // namespace qor::offsets_booleans
