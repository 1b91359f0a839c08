// Links between contours.
#include "exports/door.hpp"
#include "exports/pocketing/plane.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/loop_attempt.hpp"
#include "pocketing/links/loop_link.hpp"
#include "pocketing/links/tangent_link.hpp"
#include "pocketing/links/transitions.hpp"
#include "pocketing/links/turning_link.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// Copies the start point into the request, so a caller's `start` array can be overwritten later
// without changing the request.
LinkRequest request_of(const int32_t* from, const double* start, const int32_t* to, const int32_t* sense,
                       const int32_t* progression) {
  return {Trajectory{*from}, PointRecord::from_reals(start), Trajectory{*to}, Rotation{*sense},
          Progression{*progression}};
}

/// The arguments in which a caller gets a link.
struct LinkOutput {
  int32_t* stack;
  int32_t* moved;
  double* start;

  // To be called before `report`, so that a failed link leaves handle 0, an unmoved flag and a
  // usable start point.
  void clear(const PointRecord& default_start) const {
    *stack = 0;
    *moved = answer_code(false);
    default_start.to_reals(start);
  }
  // Writing the link comes first because it can fail; the flag and the start then still hold what
  // `clear` gave them. The caller owns the link stack once it is released.
  void set(const MadeLink& made) const {
    *stack = write_link(made.link).release().handle();
    *moved = answer_code(made.start_moved);
    made.start.to_reals(start);
  }
};

// Carries both `nrhugob` and `nrhugob2`, which differ only in the builder and in the routine name
// used for errors. The builder gets the transition by reference and may change it, and the radius
// is copied back after `report`, on failure as well.
void report_loop_link(LoopLink (&build)(const LinkRequest&, Transition&), const char* routine, const int32_t* plane,
                      const LinkRequest& request, double* radius, double angle, double least_length, LinkOutput output,
                      double* gap, double* final_angle, int32_t* ier) {
  Transition shape{*radius, angle, least_length};
  output.clear(request.start);
  *gap = 0;
  *final_angle = angle;
  report(ier, [&] {
    check_plane(plane, routine);
    // Taken before the build, so the caller learns the gap even when no link can be made. It stays
    // 0 if the gap itself cannot be found.
    attempt([&] { *gap = request.gap(); });  // a bad contour is for the builder to report
    const LoopLink made = build(request, shape);
    output.set(made);
    *final_angle = made.angle;
  });
  *radius = shape.radius;
}

/// An attempt with the cache on a caller's stack, which is made when its handle is 0.
LoopAttempt try_with_cache(const LinkRequest& request, const Transition& shape, int32_t& handle, double& gap) {
  std::optional<LoopLinkCache> cache;
  // Takes a copy of the first entry. Later changes to the copy are not written back to the stack.
  if (handle != 0) cache = LoopLinkCacheStack{handle}[1];
  LoopAttempt outcome = try_loop_link(request, shape, cache);
  // Relies on `try_loop_link` having filled an empty cache by the time it returns, for a rejected
  // attempt as well.
  gap = cache->gap;
  // On the first call, with handle 0, a stack with one entry is made and its handle given to the
  // caller, who then owns it. A later call with that handle reads the entry and adds nothing. The
  // push comes before the release, so if it fails the handle stays 0 and the stack is still owned
  // here.
  if (handle == 0) {
    Owned<LoopLinkCacheStack> stack;
    stack.push(*cache);
    handle = stack.release().handle();
  }
  return outcome;
}

}  // namespace

void nrhugob2(const int32_t* plane, double* radius, const double* start, const double* angle,
              const double* least_length, const int32_t* from, const int32_t* to, const int32_t* sense,
              const int32_t* progression, int32_t* link, double* gap, int32_t* moved, double* final_angle,
              double* final_start, int32_t* ier) {
  report_loop_link(checked_loop_link, "NRHUGOB2;", plane, request_of(from, start, to, sense, progression), radius,
                   *angle, *least_length, {link, moved, final_start}, gap, final_angle, ier);
}

void nrhugob(const int32_t* plane, double* radius, const double* start, const double* angle, const double* least_length,
             const int32_t* from, const int32_t* to, const int32_t* sense, const int32_t* progression, int32_t* link,
             double* gap, int32_t* moved, double* final_angle, double* final_start, int32_t* ier) {
  report_loop_link(search_loop_link, "NRHUGOB;", plane, request_of(from, start, to, sense, progression), radius, *angle,
                   *least_length, {link, moved, final_start}, gap, final_angle, ier);
}

void nrhugoo(const int32_t* plane, const double* radius, double* start, const double* angle, const double* least_length,
             const int32_t* from, const int32_t* to, const int32_t* sense, const int32_t* progression, double* w,
             int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, double* gap, int32_t* cache, int32_t* moved,
             int32_t* ier) {
  // `w` must have room for two values. `start` is not cleared, since it is also an input.
  w[0] = w[1] = *gap = 0;
  *n = 0;
  *moved = answer_code(false);
  report(ier, [&] {
    check_plane(plane, "NRHUGOO;");
    const LoopAttempt outcome =
        try_with_cache(request_of(from, start, to, sense, progression), {*radius, *angle, *least_length}, *cache, *gap);
    // A rejection is returned as a code. By then `*cache` and `*gap` are already set, so the
    // caller can pass the same cache to its next attempt. No element is stored and `start` is
    // unchanged.
    if (!outcome) return as_error(outcome.rejection);
    *n = store(outcome.draft.elements, tmat, icer);
    // Needs `*n` from the line above: one flag is written for each stored element.
    std::fill_n(ityp, *n, FLAG_UNSET);
    w[0] = outcome.draft.start_w;
    w[1] = outcome.draft.end_w;
    *moved = answer_code(outcome.moved_start.has_value());
    // `start` is both input and output, and is overwritten only when the attempt moved it.
    if (outcome.moved_start) outcome.moved_start->to_reals(start);
    return Error::none;
  });
}

void nrhugcp(const int32_t* plane, const int32_t* contour, const double* start, const double* end, const int32_t* sense,
             const int32_t* progression, int32_t* result, int32_t* ier) {
  report(ier, [&] {
    check_plane(plane, "NRHUGCP;");
    // The first trajectory is left empty, as there is only one contour here, and the start is
    // given as a bare point. If the check fails, `*result` keeps the caller's value.
    const LinkRequest request{{}, {point(start)}, Trajectory{*contour}, Rotation{*sense}, Progression{*progression}};
    *result = answer_code(reaches_link_point(request, point(end)));
  });
}

void nrhugvp(const int32_t* plane, const int32_t* contour, const double* p, const double* reach, int32_t* result,
             int32_t* ier) {
  *result = answer_code(true);
  // `*result` is true beforehand, so a failed check reads as lying on the contour unless `*ier` is
  // looked at.
  report(ier, [&] {
    check_plane(plane, "NRHUGVP;");
    *result = answer_code(is_on_marked_contour(Trajectory{*contour}, point(p), *reach));
  });
}

void nrhugtg(const int32_t* plane, const double* radius, const double* start, const int32_t* from, const int32_t* to,
             const int32_t* sense, const int32_t* progression, int32_t* link, int32_t* ier) {
  *link = 0;
  report(ier, [&] {
    check_plane(plane, "NRHUGTG;");
    *link = write_link(tangent_link(request_of(from, start, to, sense, progression), *radius)).release().handle();
  });
}

void nrhsrtr(const int32_t* kind, const int32_t* from, const int32_t* sense, const double* start, const int32_t* to,
             const double* end, const int32_t* results, int32_t* link, double* final_start, int32_t* moved,
             int32_t* ier) {
  const PointRecord first = PointRecord::from_reals(start);
  const PointRecord last = PointRecord::from_reals(end);
  const LinkOutput output{link, moved, final_start};
  output.clear(last);
  report(ier, [&] {
    // The start is allowed to move, so the caller has to go on from `final_start` and not from the
    // point it passed in.
    output.set(turning_link(TrajectoryKind{*kind}, Trajectory{*from}, Rotation{*sense}, first, Trajectory{*to}, last,
                            ResultStack{*results}, LinkStart::may_move));
  });
}

void nrhugrb(const double* start, const int32_t* from, const int32_t* sense, const int32_t* to, int32_t* link,
             int32_t* moved, double* final_start, int32_t* ier) {
  const PointRecord first = PointRecord::from_reals(start);
  const LinkOutput output{link, moved, final_start};
  // If no link is made, the caller gets its own start point back with handle 0.
  output.clear(first);
  report(ier, [&] {
    output.set(link_to_link_point(Trajectory{*from}, first, Rotation{*sense}, Trajectory{*to}, LinkStart::may_move));
  });
}

void nrhuutg(const int32_t* plane, const double* radius, const double* start, const double* angle,
             const int32_t* contour, const int32_t* sense, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
             int64_t* idx, int32_t* handles, int32_t* capacity, double* end_w, int32_t* ier) {
  constexpr int room_for_the_cut_ray = 3;
  *n = *capacity = 0;
  *end_w = 0;
  constexpr int path_blocks = 3;  // TMAT, ICER and ITYP
  // Index 1, handle 0 and capacity 0 describe a path without storage, which `borrow_side` then
  // takes over. They are set before `report` so that they also hold after an early failure.
  std::fill_n(idx, path_blocks, 1);
  std::fill_n(handles, path_blocks, 0);
  report(ier, [&] {
    check_plane(plane, "NRHUUTG;");
    // Built before the path is borrowed, so a construction that fails leaves the caller with an
    // empty path.
    const Contour laid =
        arc_and_ray(Trajectory{*contour}, PointRecord::from_reals(start), *radius, *angle, Rotation{*sense});
    GrowableSideTable path = borrow_side(n, tmat, icer, ityp, idx, handles, capacity);
    // Reserved before the elements go in, so that there is space for three, which leaves `nrhuutr`
    // room when it cuts the ray.
    path.reserve(room_for_the_cut_ray);
    path.assign(laid);
    *end_w = 2;
  });
}

void nrhuutr(const int32_t* mode, const int32_t* plane, const int32_t* target, const double* extension,
             const double* least_length, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
             int32_t* handles, int32_t* capacity, int32_t* ier) {
  report(ier, [&] {
    check_plane(plane, "NRHUUTR;");
    // Nothing is reset here, unlike in `nrhuutg`: the count, handles and capacity must still
    // describe the path from the earlier call, and the cut changes that path in place.
    GrowableSideTable path = borrow_side(n, tmat, icer, ityp, idx, handles, capacity);
    cut_ray(path, RayCut{*mode}, Trajectory{*target}, *extension, *least_length);
  });
}
