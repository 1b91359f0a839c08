#include "pocketing/links/turning_link.hpp"

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"
#include "pocketing/links/centre_contours.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/links/verification.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

/// One end of the link, on a contour seen in the direction for which it stands.
class LinkEnd {
 public:
  LinkEnd(Trajectory contour, Point point) : contour_{contour}, point_{point} {
    const auto [kind, rotation] = direction_of(contour);
    const bool is_finish = kind == HsmKind::side_finish || kind == HsmKind::island_finish;
    turned_round_ = rotation == Rotation::clockwise && !(options().method() == Method::passes && is_finish);

    const OrientationCode stored = orientation_of(contour.key());
    if (stored == OrientationCode::open) fail(Error::bad_argument);
    const Rotation as_stored = stored == OrientationCode::clockwise ? Rotation::clockwise : Rotation::counter_clockwise;
    runs_ = turned_round_ ? opposite(as_stored) : as_stored;
  }

  /// Where on `chord` an arc of this radius that touches the contour has its centre.
  std::optional<Point> centre_on(const Segment& chord, double radius) const {
    if (!turned_round_) return centre_as_it_runs(chord, radius);
    contour_.reverse();
    // Turned back on every way out: on a failure as best it can, else so that the turning back may fail in its turn.
    ScopeExit turn_back_on_failure{[&] { contour_.reverse(); }};
    const std::optional<Point> centre = centre_as_it_runs(chord, radius);
    turn_back_on_failure.dismiss();
    contour_.reverse();
    return centre;
  }

 private:
  std::optional<Point> centre_as_it_runs(const Segment& chord, double radius) const {
    const Crossings centres = crossings_with(Element{chord}, centre_contour_near(contour_, runs_, radius, point_));
    return centres.empty() ? std::nullopt : std::optional{centres.front().point};
  }

  Trajectory contour_;
  Point point_;
  bool turned_round_ = false;
  Rotation runs_ = Rotation::counter_clockwise;
};

struct Centres {
  Point first;
  Point second;
  double radius;
};

/// Of two arcs with the transition radius, or half of it; nothing when neither fits. Centres that have passed each
/// other along the chord do not fit: the straight part between the arcs would run back against them.
std::optional<Centres> find_centres(const LinkEnd& from, const LinkEnd& to, const Segment& chord) {
  const double asked = options()[RealOption::transition_radius];
  const double fitting = chord.length() <= asked ? chord.length() / 2 : asked;
  for (const double radius : {fitting, fitting / 2}) {
    if (!(radius > tol(TOL_POINT))) break;
    const auto first = from.centre_on(chord, radius);
    const auto second = to.centre_on(chord, radius);
    if (first && second && dot(*first - *second, chord.direction()) >= -tol(TOL_POINT)) {
      return Centres{*first, *second, radius};
    }
  }
  return std::nullopt;
}

/// Passes both centres on one side. A chord that meets a contour askew ends off the circle there: a tangent makes up
/// the rest, unless the link may start at `touch`, where the first circle meets its contour.
Contour u_turn(const Centres& centres, const Segment& chord, std::optional<Point> touch, Turn turn) {
  const auto [end, start] = chord;
  const double radius = centres.radius;
  const auto joint = [radius](Point tip, Point centre, Turn towards_tip) {
    const bool on_circle = distance(tip, centre) <= radius + tol(TOL_POINT);
    return on_circle ? centre + radius * unit(tip - centre) : tangent_point_towards(tip, centre, radius, towards_tip);
  };
  const Vec2 aside = sign_of(turn) * radius * left_normal(chord.direction());
  const Bend first{touch.value_or(joint(start, centres.first, opposite(turn))), centres.first, centres.first + aside};
  const Bend second{centres.second + aside, centres.second, joint(end, centres.second, turn)};

  const Contour constructed{Segment{touch.value_or(start), first.start}, constructed_arc(first, radius, turn),
                            Segment{first.end, second.start}, constructed_arc(second, radius, turn),
                            Segment{second.end, end}};
  Contour rows;
  for (const Element& element : as_table_rows(constructed)) {
    if (length(element) > tol(TOL_POINT)) rows.push_back(element);
  }
  return rows;
}

}  // namespace

MadeLink turning_link(TrajectoryKind kind, Trajectory from, Rotation sense, const PointRecord& start, Trajectory to,
                      const PointRecord& end, ResultStack results, LinkStart freedom) {
  const TrailEntry trail{"NRHSRTR;"};
  check_link_kind(kind);
  const LinkEnd first{from, start.point};
  const LinkEnd second{to, end.point};
  const Turn turn = turn_of(checked(sense));

  MadeLink made{.link = {from, to, start.w, end.w}, .start = end};
  Contour elements{Segment{start.point, end.point}};
  const Segment chord{end.point, start.point};
  if (const auto centres = find_centres(first, second, chord)) {
    const PointRecord foot = foot_on(from, centres->first);
    // The square of the distance against the plain tolerance: a slip of some hundredths does not move the start.
    const bool slips = squared_distance(start.point, foot.point) >= tol(TOL_POINT);
    made.start_moved = slips && freedom == LinkStart::may_move;
    made.start = slips && !made.start_moved ? start : foot;
    elements = u_turn(*centres, chord, made.start_moved ? std::optional{foot.point} : std::nullopt, turn);
  }
  made.link.piece = store_trajectory(elements, FLAG_PLAIN);
  verify_link(kind, made.link, results);
  return made;
}

MadeLink link_to_link_point(Trajectory from, const PointRecord& start, Rotation sense, Trajectory to,
                            LinkStart freedom) {
  const TrailEntry trail{"NRHUGRB;"};
  const Owned<ResultStack> discarded;
  const auto link_to = [&](const PointRecord& end) {
    return turning_link(TrajectoryKind::link, from, sense, start, to, end, discarded, freedom);
  };

  const PointRecord link_point = link_point_of(to);
  MadeLink made;
  if (attempt([&] { made = link_to(link_point); }) == Error::none) return made;
  return link_to(foot_on(to, start.point));
}

}  // namespace qor::pocketing
