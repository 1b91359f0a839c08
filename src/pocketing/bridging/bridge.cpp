#include "pocketing/bridging/bridge.hpp"

#include "kernel/contours/closure.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/aiming.hpp"
#include "pocketing/bridging/bridge_shapes.hpp"
#include "pocketing/bridging/bridge_union.hpp"
#include "pocketing/bridging/stored_join.hpp"
#include "pocketing/bridging/strip.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

using offsets_booleans::Contact;
using offsets_booleans::contact_between;

/// How much wider the triangle is for `BridgeOrigin::next_level_wide`.
constexpr double wide_triangle = 3;

/// Makes the zone a contour of its own, reversed when `is_wrong_way(its orientation)`. Only a small zone with nothing
/// inside it will do.
template <class WrongWay>
bool append_zone(SideView zone, GrowableContourSet& working, WrongWay is_wrong_way) {
  const auto is_wide_arc = [](const Element& e) { return e.is_arc() && e.arc().span() > pi / 2; };
  if (std::any_of(zone.begin(), zone.end(), is_wide_arc) || encloses_any(zone, working)) return false;
  Contour contour{zone.without_attributes()};
  if (is_wrong_way(orientation(contour, tol(TOL_POINT)).code)) reverse(contour);
  working.push_back(contour);
  return true;
}

class BridgeBuilder {
 public:
  BridgeBuilder(SideView zone, const BridgeSite& site, GrowableContourSet& working)
      : zone_{zone},
        site_{site},
        working_{working},
        authorised_{is_authorised()},
        corner_radius_{authorised_ ? options()[RealOption::corner_radius] : 0},
        half_width_{std::min(site.tolerance, tol(TOL_COARSE) / 2)} {}

  bool run() {
    if (site_.level.domain.size() != 1) fail(Error::bad_argument);
    const ZoneApproach approach = approach_of_zone(zone_, next_level(), site_.tool_radius);
    if (approach.foot.distance <= tol(TOL_POINT) || is_sliver(zone_, site_.tolerance)) return true;
    start_ = foot_ = approach.foot.point;
    middle_ = approach.middle;
    far_end_ = farthest_vertex(zone_, foot_);

    const std::optional<Segment> axis = aim();
    if (!axis) return fall_back();
    start_ = axis->start;
    if (has_no_length(*axis)) return authorised_ && (is_within_one_cut() || fall_back());
    if (!lay_covering_bridge(*axis)) return fall_back();
    const SideView wall = site_.origin == BridgeOrigin::domain ? next_level() : domain();
    return is_clear_of(wall) || lay_clear_strip() ? unite() : fall_back();
  }

 private:
  SideView domain() const { return site_.level.domain[1]; }
  SideView next_level() const { return site_.level.next_level.elements(); }
  /// The contours given to keep clear of on the first level, or the islands when none is given.
  SideView islands() const {
    const bool has_hosts = site_.hosts && !site_.hosts->empty() && in_first_offset();
    return has_hosts ? site_.hosts->elements() : site_.level.island_elements();
  }

  /// Along the ray from the foot through the zone, as far as the tool must go; nothing when the ray misses.
  std::optional<Segment> aim() const {
    const Element ray = tangent_extension(Segment{foot_, middle_}, 0, Sense::forwards);
    const std::optional<ToolReach> reach = reach_along(ray, zone_, site_.tool_radius);
    if (!reach) return std::nullopt;
    if (starts_from_next_level(site_.origin)) return Segment{foot_, reach->all_reached};
    const std::optional<Point> on_domain = first_hit(ray, domain());
    if (!on_domain) return std::nullopt;
    return Segment{*on_domain, reach->first_left};
  }

  bool has_no_length(const Segment& axis) const {
    const double tool_diagonal_squared = 2 * squared(2 * site_.tool_radius);
    return squared_norm(axis.vector()) < std::min(tool_diagonal_squared, squared(tol(TOL_POINT)));
  }

  bool is_within_one_cut() const { return squared_distance(middle_, far_end_) < squared(2 * site_.tool_radius); }

  void lay_straight_bridge(const Segment& axis) {
    const double half_width = site_.origin == BridgeOrigin::next_level_wide ? wide_triangle * half_width_ : half_width_;
    bridge_ = corner_radius_ > tol(TOL_POINT) ? slot_bridge(axis.start, axis.vector())
                                              : triangle_bridge(axis.start, axis.vector(), half_width);
  }

  bool lay_covering_bridge(const Segment& axis) {
    const auto covers_zone = [&] { return covers(bridge_, zone_, site_.tool_radius, site_.tolerance); };
    lay_straight_bridge(axis);
    if (covers_zone()) return true;
    turn_towards_far_end(bridge_, axis, zone_);
    return covers_zone();
  }

  bool lay_clear_strip() {
    lay_strip({far_end_, foot_}, zone_, site_.level, site_.tool_radius, {corner_radius_, site_.tolerance}, bridge_);
    return is_clear_of(domain());
  }

  /// And of the islands.
  bool is_clear_of(SideView wall) const {
    return !bridge_collides(bridge_, wall) && !bridge_collides(bridge_, islands());
  }

  bool unite() { return unite_bridge(bridge_, working_, squared(half_width_), site_.tolerance); }

  bool fall_back() {
    if (site_.origin == BridgeOrigin::domain) return false;
    if (site_.origin < BridgeOrigin::next_level) return !bridge_.empty() && unite();
    if (authorised_) return join_zone_itself();
    return append_zone(zone_, working_,
                       [](OrientationCode code) { return code != OrientationCode::counter_clockwise; });
  }

  bool join_zone_itself() {
    lay_straight_bridge({start_, middle_});
    if (!is_clear_of(domain())) return false;

    // Rounding may enlarge the zone, which must not happen to one that lies against the domain's contour.
    const bool is_at_wall = contact_between(zone_, domain()) == Contact::overlap;
    join_through_table(start_, zone_, is_at_wall ? ZoneCorners::sharp : ZoneCorners::rounded, working_);

    const Contact contact = contact_between(working_.elements(), domain());
    return (contact == Contact::none || contact == Contact::overlap) &&
           !bridge_collides(working_.elements(), islands());
  }

  SideView zone_;
  const BridgeSite& site_;
  GrowableContourSet& working_;
  bool authorised_;
  double corner_radius_;
  double half_width_;  // of a triangle

  Point foot_;     // where the next level is nearest to the zone
  Point start_;    // of the bridge: that foot, unless bridges start from the domain
  Point middle_;   // the point of the zone that the foot is nearest to
  Point far_end_;  // the vertex of the zone that is farthest from the foot
  Contour bridge_;
};

/// A preset level cannot be made again with a smaller step, so a zone that cannot be bridged is kept as it is.
bool bridge_or_append(SideView zone, const BridgeSite& site, GrowableContourSet& working) {
  const Owned<TrajectoryStack> saved;
  for (const SideView contour : working.contours()) saved.push(store_trajectory(contour.without_attributes()));

  bool joined = false;
  const Error error = attempt([&] { joined = BridgeBuilder{zone, site, working}.run(); });
  if (joined) return true;

  working.clear();
  gather(saved, working);
  joined = append_zone(zone, working, [](OrientationCode code) { return code == OrientationCode::counter_clockwise; });
  pass_on(error);
  return joined;
}

}  // namespace

bool bridge_zone(SideView zone, const BridgeSite& site, GrowableContourSet& working) {
  const TrailEntry trail{"NRKBCRU;"};
  return is_preset_level() ? bridge_or_append(zone, site, working) : BridgeBuilder{zone, site, working}.run();
}

}  // namespace qor::pocketing
