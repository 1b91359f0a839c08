/*
 * Tries to lay one link of arc, straight part and arc between two contours at a single angle.
 * `try_loop_link` checks the request, surveys the contours if the cache is empty, renews the
 * indexes that no longer fit and hands everything to `LoopLayout`, whose stages stop at the first
 * rejection. Cache and indexes belong to the caller and carry over from one attempt to the next.
 * An unsuitable angle comes back as a `Rejection` value, while bad arguments fail.
 */
#include "pocketing/links/loop_attempt.hpp"

#include "contour_table/operations/probes.hpp"
#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/centre_contours.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/positions.hpp"

namespace qor::pocketing {
namespace {

/// An arc that spans more than this would all but turn the tool round.
constexpr double widest_span = 0.95F * pi;
/// How far ahead a straight part that meets nothing is judged.
constexpr double look_ahead = 10;

/// The centres of the arcs that reach `to` from its right.
Trajectory arrival_centres(Trajectory to, double radius, Point near) {
  // Where a single offset by the full radius gives nothing, the same distance is covered in two
  // steps of half the radius.
  if (const auto centres = nearest_offset(to, -radius, near)) return *centres;
  return required_offset(required_offset(to, -radius / 2, near), -radius / 2, near);
}

LoopLinkCache survey(const LinkRequest& request, double radius) {
  const Point start = request.start.point;
  LoopLinkCache cache{request.from, request.to};
  cache.marked = request.to.group();
  cache.gap = request.gap();

  const bool has_arcs = radius > tol(TOL_POINT);
  // Up to TOL_POINT the arcs shrink to points, and the contours themselves serve as the lines of
  // centres.
  const Trajectory first_centres =
      has_arcs ? centre_contour(request.from, Rotation::counter_clockwise, radius, request.start) : request.from;
  cache.first_centres = {first_centres};
  cache.second_centres = {has_arcs ? arrival_centres(request.to, radius, start) : request.to};

  cache.first_centre = foot_on(first_centres, start);
  const Vec2 aim = link_point_of(request.to).point - start;
  // A start that coincides with the link point gives no direction to normalise, so +Y stands in
  // for it.
  cache.right_of_aim = right_normal(squared_norm(aim) <= tol(TOL_POINT_SQ) ? Vec2{0, 1} : unit(aim));
  return cache;
}

// The limit is about 171 degrees (0.95 * 180). Segments are ruled out before `arc()` is asked for.
bool has_wide_arc(SideView link) {
  return std::ranges::any_of(link, [](const Element& e) { return !e.is_segment() && e.arc().span() > widest_span; });
}

/// The stages of one attempt. Each gives the reason, if any, for going no further.
class LoopLayout {
 public:
  LoopLayout(const LinkRequest& request, const Transition& shape, const LoopLinkCache& cache, LoopLinkIndexes& indexes)
      : request_{request},
        shape_{shape},
        cache_{cache},
        indexes_{indexes},
        turn_{request.runs_forwards() ? Turn::left : Turn::right} {}

  LoopAttempt lay() {
    // The order matters: `aim` sets the bends, the end and possibly a new start, which the other
    // two stages read. A rejected attempt returns its reason alone, without draft or moved start.
    for (const auto stage : {&LoopLayout::aim, &LoopLayout::judge_end, &LoopLayout::draw}) {
      if (const Rejection rejection = (this->*stage)(); rejection != Rejection::none) return {rejection};
    }
    return std::move(result_);
  }

 private:
  /// Places the straight part, and with it both bends.
  Rejection aim() {
    const double cos_angle = std::cos(shape_.angle);
    // Written as a negation so that a cosine that is not a number is rejected as well.
    if (!(cos_angle > tol(TOL_ANGLE))) return Rejection::too_flat;

    const Point start = request_.start.point;
    const Point centre = cache_.first_centre.point;
    // The left normal of the right normal is the aim again: for an aim of (1, 0) the cache holds
    // (0, -1), whose left normal is (1, 0). Angle 0 thus runs parallel to the line from the start
    // to the link point.
    const Vec2 direction = rotated(left_normal(cache_.right_of_aim), -sign_of(turn_) * shape_.angle);
    const Segment straight = ray_off_circle(centre, shape_.radius, turn_, direction, cos_angle);
    // The second arc touches the straight part if its centre lies on this shifted line, and
    // touches `to` if it lies on the arrival centres, so the centre is sought where the two cross.
    const Element centre_line = shifted_left(straight, -sign_of(turn_) * shape_.radius);
    const Crossings centres = in_order(crossings_with(centre_line, *indexes_.arrival_centres));
    if (centres.empty()) {
      return reaches_link_point(request_, centre + look_ahead * direction) ? Rejection::too_flat : Rejection::too_steep;
    }

    // Without a radius the product is rounding noise, which must not decide.
    const Projection leaves = project(centre, straight);
    if (sign_of(turn_) * cross(centre - start, leaves.point - start) > tol(TOL_PARAM)) return Rejection::too_flat;

    const Point second_centre = centres.front().point;
    const Projection arrives = project(second_centre, straight);
    end_ = foot_on(*indexes_.end_contour, second_centre);
    result_.moved_start = snap_to_circle(*indexes_.start_contour, start, centre, shape_.radius);
    // The later stages must work from the moved start; the caller learns of it through the result.
    if (result_.moved_start) request_.start = *result_.moved_start;

    first_ = {request_.start.point, centre, leaves.point};
    second_ = {arrives.point, second_centre, end_.point};
    // With `leaves` at 3 and `arrives` at 5 there is a straight part between the bends. With 5 and
    // 3 there is none, and `draw` joins two arcs directly.
    has_straight_part_ = arrives.value > leaves.value;
    return Rejection::none;
  }

  Rejection judge_end() {
    const double reach = 2 * shape_.radius + 2 * tool_radius();
    const bool overshoots = distance(end_.point, link_point_of(request_.to).point) > reach;
    // An overshoot counts only while the link leans by more than TOL_ANGLE; at angle 0 it is
    // accepted.
    if (shape_.angle > tol(TOL_ANGLE) && overshoots) return Rejection::too_flat;
    if (!reaches_link_point(request_, end_.point)) return Rejection::too_steep;
    if (cache_.marked && !is_on_marked_contour(request_.to, end_.point, tol(TOL_POINT))) return Rejection::too_flat;
    return Rejection::none;
  }

  Rejection draw() {
    if (has_straight_part_ && !is_s_shape(first_, second_)) {
      // For a radius of 2, a gap of 5 gives too_flat and a gap of 3 too_steep.
      return cache_.gap > 2 * shape_.radius ? Rejection::too_flat : Rejection::too_steep;
    }
    const auto constructed = has_straight_part_ ? s_shape(turn_, first_, second_, shape_.least_length) : two_arcs();
    if (!constructed) return Rejection::too_steep;
    result_.draft = draft_link(request_, *constructed, end_.w);
    return has_wide_arc(result_.draft.elements) ? Rejection::too_steep : Rejection::none;
  }

  std::optional<Contour> two_arcs() const {
    // Two arcs have no straight part, so they cannot meet a least length.
    if (shape_.least_length > tol(TOL_POINT)) return std::nullopt;
    const Sense sense = request_.runs_forwards() ? Sense::forwards : Sense::backwards;
    std::optional<Contour> arcs;
    // A failure in here leaves `arcs` empty, which `draw` reports as too_steep.
    attempt([&] { arcs = biarc_between(request_.from, request_.start, request_.to, end_, sense); });
    return arcs;
  }

  // A copy, because `aim` may replace its start.
  LinkRequest request_;
  const Transition& shape_;
  const LoopLinkCache& cache_;
  LoopLinkIndexes& indexes_;
  Turn turn_;

  Bend first_;
  Bend second_;
  PointRecord end_;
  bool has_straight_part_ = false;
  LoopAttempt result_;
};

}  // namespace

LoopAttempt try_loop_link(const LinkRequest& request, const Transition& shape, std::optional<LoopLinkCache>& cache) {
  LoopLinkIndexes indexes;
  return try_loop_link(request, shape, cache, indexes);
}

LoopAttempt try_loop_link(const LinkRequest& request, const Transition& shape, std::optional<LoopLinkCache>& cache,
                          LoopLinkIndexes& indexes) {
  constexpr const char* routine = "NRHUGOO;";
  const TrailEntry trail{routine};
  request.check();
  // The slack is needed: `AngleSearch` reduces the radius to gap / 2 - TOL_POINT, which is
  // -TOL_POINT for a gap of 0.
  if (shape.radius < -tol(TOL_POINT)) fail(Error::bad_argument);
  if (!cache) cache = survey(request, shape.radius);
  if (cache->from != request.from || cache->to != request.to) fail(Error::bad_argument);
  const auto keep = [](std::optional<IndexedTrajectory>& kept, Trajectory contour) {
    // An index is replaced only when its contour changes. All three must be set before the layout,
    // which dereferences them unchecked.
    if (!kept || kept->trajectory != contour) kept = IndexedTrajectory{contour};
  };
  keep(indexes.start_contour, request.from);
  keep(indexes.arrival_centres, cache->second_centres.trajectory);
  keep(indexes.end_contour, request.to);

  LoopAttempt result = LoopLayout{request, shape, *cache, indexes}.lay();
  error_trail().record(as_error(result.rejection), routine);
  return result;
}

bool reaches_link_point(const LinkRequest& request, Point end) {
  const TrailEntry trail{"NRHUGCP;"};
  request.check();
  const Point start = request.start.point;
  const double sine = cross(unit(link_point_of(request.to).point - start), unit(end - start));
  // From (0, 0) with the link point at (10, 0), an end at (10, -1) gives a sine of about -0.1:
  // reached for a link that runs forwards, not for one that runs backwards.
  return std::abs(sine) < tol(TOL_ANGLE) || (sine < 0) == request.runs_forwards();
}

bool is_on_marked_contour(Trajectory contour, Point p, double reach) {
  const TrailEntry trail{"NRHUGVP;"};
  // The group is tested first because `marked_contour_of` fails on a contour without one.
  return !contour.is_grouped() || project_on(marked_contour_of(contour).key(), p).distance <= reach;
}

}  // namespace qor::pocketing
