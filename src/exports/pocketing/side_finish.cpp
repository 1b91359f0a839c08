/*
 * Finishes the sides of a pocket, either as a whole with nrhsifi and nrhsift or through the single
 * steps of that job. Contours are picked one after another by nrhsiut, which shortens the caller's
 * list with each call; a list of contours in machining order can then go to nrhsikt. Further steps
 * attach entry points, work out overlaps, cut between attachments and link neighbouring contours.
 * The last routines tie finish contours to the rays, centres and groups of the pocket.
 */
#include <algorithm>

#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/finish/finish_attachments.hpp"
#include "pocketing/finish/finish_chain.hpp"
#include "pocketing/finish/finish_cuts.hpp"
#include "pocketing/finish/finish_entries.hpp"
#include "pocketing/finish/island_ray.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// A negative count is treated as 0: with -2 the end equals the start and the list is empty, where
// the bare sum would put the end before the start.
std::vector<Trajectory> trajectories(const int32_t* numbers, int32_t count) {
  return {numbers, numbers + std::max(count, 0)};
}

// An overlap reaches to both sides of a point, so the two ends go to separate arrays.
void store_span(const OverlapSpan& span, double* before, double* after) {
  span.before.to_reals(before);
  span.after.to_reals(after);
}

}  // namespace

void nrhsifi(const int32_t* finish_contours, const int32_t* results, int32_t* ier) {
  report(ier, [&] { finish_sides(TrajectoryStack{*finish_contours}, ResultStack{*results}); });
}

void nrhsift(const double* start, const int32_t* finish_contours, const int32_t* results, int32_t* ier) {
  report(ier, [&] { finish_sides_from(point(start), TrajectoryStack{*finish_contours}, ResultStack{*results}); });
}

void nrhsiut(const int32_t* mode, const double* start, const int32_t* previous, int32_t* count, int32_t* remaining,
             int32_t* chosen, int32_t* last, int32_t* ier) {
  // The mode decides which input counts: 1 reads start and 2 reads previous, and the other one is
  // not looked at.
  enum Mode { from_point = 1, from_contour = 2 };
  report(ier, [&] {
    // Checked before the first output is written, so a wrong mode leaves the list and its count as
    // they were.
    if (*mode != from_point && *mode != from_contour) fail(Error::bad_argument, "NRHSIUT;");
    *last = answer_code(false);
    // Works on a copy from which take_nearest removes its choice, so the caller's list is intact
    // if the search fails.
    std::vector<Trajectory> left = trajectories(remaining, *count);
    *chosen =
        (*mode == from_point ? take_nearest(point(start), left) : take_nearest(Trajectory{*previous}, left)).number();
    // The shorter list overwrites the front of the old one. If 9 is taken from 4, 9, 6 and the
    // order is kept, the array reads 4, 6, 6, and the last slot no longer counts.
    std::ranges::transform(left, remaining, &Trajectory::number);
    // Lowered only after a successful pick, so count matches the rewritten list: 3 becomes 2. When
    // the count was 1, nothing is left and last turns true.
    --*count;
    *last = answer_code(left.empty());
  });
}

void nrhsiep(const int32_t* contour, const double* point, int32_t* ier) {
  report(ier, [&] { attach_entry(Trajectory{*contour}, door::point(point)); });
}

void nrhsiet(const int32_t* first, const int32_t* second, const double* points, int32_t* ier) {
  // The array holds two points in a row: elements 0 and 1 belong to the first contour, elements 2
  // and 3 to the second.
  report(ier, [&] { attach_pair(Trajectory{*first}, point(points), Trajectory{*second}, point(points + 2)); });
}

void nrhsikd(const int32_t* contour, const double* point, const int32_t* sense, const double* overlap, double* before,
             double* after, int32_t* ier) {
  report(ier, [&] {
    // The span is computed completely before it is stored, so a failure changes neither before nor
    // after.
    store_span(overlap_about(Trajectory{*contour}, door::point(point), Rotation{*sense}, *overlap), before, after);
  });
}

void nrhsira(const int32_t* contour, const int32_t* other, double* before, double* after, int32_t* count,
             int32_t* ier) {
  report(ier, [&] {
    // This must stay ahead of the count below, which then reflects whatever attachment_to has done
    // to the contour.
    store_span(attachment_to(Trajectory{*contour}, Trajectory{*other}), before, after);
    *count = finish_attachment_count(Trajectory{*contour});
  });
}

void nrhsikt(const int32_t* mode, const double* start, const int32_t* count, const int32_t* chain,
             const int32_t* results, int32_t* ier) {
  // The chain is read inside the lambda, and a count of 0 or less gives machine_chain an empty
  // list.
  report(ier,
         [&] { machine_chain(ChainExit{*mode}, point(start), trajectories(chain, *count), ResultStack{*results}); });
}

void nrhsisu(const int32_t* sense, const int32_t* contour, const int32_t* previous, const int32_t* next,
             const int32_t* results, int32_t* ier) {
  report(ier, [&] {
    cut_between_attachments(Rotation{*sense}, Trajectory{*contour}, Trajectory{*previous}, Trajectory{*next},
                            ResultStack{*results});
  });
}

void nrhsitr(const int32_t* from, const int32_t* to, const int32_t* results, int32_t* ier) {
  report(ier, [&] { link_finish_contours(Trajectory{*from}, Trajectory{*to}, ResultStack{*results}); });
}

void nrhstfp(const int32_t* finish_contours, const int32_t* rays, const int32_t* centres, const int32_t* groups,
             int32_t* ier) {
  report(ier, [&] {
    link_finish_entries(TrajectoryStack{*finish_contours}, RayStack{*rays}, CentrePointStack{*centres},
                        GroupStack{*groups});
  });
}

void nrhsfcm(const int32_t* finish_contour, const int32_t* centres, const int32_t* rays, int32_t* ier) {
  report(ier, [&] { cast_island_ray(Trajectory{*finish_contour}, CentrePointStack{*centres}, RayStack{*rays}); });
}

void nrhsfcx(const int32_t* trajectory, const int32_t* groups, int32_t* group, int32_t* ier) {
  *group = 0;
  // A failure leaves the group at 0, set beforehand.
  report(ier, [&] { *group = fallback_group(Trajectory{*trajectory}, GroupStack{*groups}).handle(); });
}

void nrhsvrc(const int32_t* rays, const int32_t* contours, int32_t* clear, int32_t* ier) {
  // The records up to the second point of a ray; the rest need not be there.
  struct RayHead {
    // The members mirror the beginning of a stored ray record, so their order and types are a
    // matter of layout: changing them would make the reads below pick up other bytes.
    std::array<Trajectory, 2> contours;
    PointRecord start;
    Point end;
  };
  report(ier, [&] {
    const RecordStack<RayHead, wide_record> heads{*rays};
    // The record size has to be checked before the first access, since records of another size
    // would be addressed at the wrong distance. Only record 1 is then tested against the contours.
    if (heads.record_bytes() != wide_record) fail(Error::bad_argument, "NRHSVRC;");
    *clear = answer_code(is_clear({heads[1].start.point, heads[1].end}, TrajectoryStack{*contours}));
  });
}
