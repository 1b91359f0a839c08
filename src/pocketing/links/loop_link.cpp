#include "pocketing/links/loop_link.hpp"

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/links/loop_attempt.hpp"
#include "pocketing/links/tangent_link.hpp"
#include "pocketing/options/option_table.hpp"

namespace qor::pocketing {
namespace {

constexpr double angle_step = 5 * degree;
constexpr int most_steps = 16;
/// A refinement moves the end of the link along the second contour by this share of the gap.
constexpr double refinement_share = 0.1;
constexpr int most_refinements = 50;

/// Tries the angle asked for, then steps away from the reason of its rejection until a link fits.
class AngleSearch {
 public:
  AngleSearch(const LinkRequest& request, Transition& shape) : request_{request}, shape_{shape}, gap_{request.gap()} {
    result_.angle = shape.angle;
  }

  LoopLink run() {
    const LoopAttempt first = try_as_asked();
    if (first) return finish(store_link(request_, first.draft));

    const bool upwards = first.rejection == Rejection::too_flat;
    if (!upwards && gap_ <= tol(TOL_POINT)) {
      if (const auto link = try_tangent_link()) return finish(*link);
    }

    const double direction = upwards ? 1 : -1;
    double angle = upwards ? 0 : std::atan2(std::max(shape_.least_length, 2 * gap_) + 2 * shape_.radius, gap_);
    for (int step = 0; step < most_steps; ++step, angle += direction * angle_step) {
      if (LoopAttempt found = try_at(angle)) {
        const LinkDraft best = refine(std::move(found.draft), angle, direction);
        return finish(store_link(request_, best));
      }
    }

    const auto link = try_tangent_link();
    if (!link) fail(Error::bad_value);
    result_.angle = 0;
    return finish(*link);
  }

 private:
  LoopAttempt try_at(double angle) {
    LoopAttempt result = try_loop_link(request_, {shape_.radius, angle, shape_.least_length}, cache_, indexes_);
    if (result.moved_start) {
      request_.start = *result.moved_start;
      result_.start_moved = true;
    }
    return result;
  }

  /// At the angle asked for; where two arcs of that radius do not fit into the gap, again with the largest that do.
  LoopAttempt try_as_asked() {
    if (2 * shape_.radius <= gap_) return try_at(shape_.angle);
    LoopAttempt first{Rejection::too_steep};
    attempt([&] { first = try_at(shape_.angle); });
    if (first) return first;
    shape_.radius = gap_ / 2 - tol(TOL_POINT);
    return try_at(shape_.angle);
  }

  /// Goes on in the direction of the search for as long as that gives links.
  LinkDraft refine(LinkDraft best, double angle, double direction) {
    double lean = std::tan(angle) * gap_;
    for (int i = 0; i < most_refinements; ++i) {
      lean += direction * refinement_share * gap_;
      const double next_angle = std::atan2(lean, gap_);
      LoopAttempt next{Rejection::too_steep};
      attempt([&] { next = try_at(next_angle); });
      if (!next) break;
      best = std::move(next.draft);
      result_.angle = next_angle;
    }
    return best;
  }

  std::optional<Link> try_tangent_link() const {
    std::optional<Link> link;
    attempt([&] { link = tangent_link(request_, shape_.radius); });
    return link;
  }

  LoopLink finish(const Link& link) {
    result_.link = link;
    result_.start = request_.start;
    return result_;
  }

  LinkRequest request_;
  Transition& shape_;
  double gap_;  ///< from the start that was asked for
  std::optional<LoopLinkCache> cache_;
  LoopLinkIndexes indexes_;
  LoopLink result_;
};

/// A tangent link may come to the second contour before its link point. Only the stub in between would then be cut.
bool falls_short(LinkRequest request, const LoopLink& made) {
  if (request.gap() <= options()[RealOption::tolerance]) return false;
  request.start = made.start;
  const double end_w = request.progression == Progression::outward ? made.link.from_w : made.link.to_w;
  return !reaches_link_point(request, point_on(request.to.key(), end_w));
}

}  // namespace

LoopLink search_loop_link(const LinkRequest& request, Transition& shape) {
  const TrailEntry trail{"NRHUGOB;"};
  request.check();
  // A hair less, so that the arcs still fit into corners that were rounded with the same radius.
  if (shape.radius > tol(TOL_POINT)) shape.radius -= tol(TOL_POINT);
  return AngleSearch{request, shape}.run();
}

LoopLink checked_loop_link(const LinkRequest& request, Transition& shape) {
  const TrailEntry trail{"NRHUGOB2;"};
  const LoopLink first = search_loop_link(request, shape);
  if (!needs_collision_test(first.link) || !first_collision(first.link.piece)) return first;
  shape.angle = 0;
  return search_loop_link(request, shape);
}

LoopLink best_loop_link(const LinkRequest& request) {
  const Transition asked = transition_of_run();
  Transition shape = asked;
  for (const double share_for_next : {0.5, 0.0}) {
    LoopLink link;
    const Error failure = attempt([&] { link = checked_loop_link(request, shape); });
    if (failure == Error::none && !falls_short(request, link)) return link;
    shape = {share_for_next * shape.radius, asked.angle, asked.least_length};
  }
  return checked_loop_link(request, shape);
}

}  // namespace qor::pocketing
