/*
 * Unpacks a caller's pointers into typed handles and runs one operation on rays, groups or
 * attachments per call. The work sits in a lambda given to `report`, and its outcome reaches the
 * caller through `*ier`. Outputs either get a default before that call or are copied from a local
 * after it, so several are defined on failure too. Callers walk a group with `nrhsdep` one member
 * at a time, passing the index themselves.
 */
#include "pocketing/ordering/departures.hpp"

#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/ordering/attachments.hpp"
#include "pocketing/ordering/ray_crossings.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsref(const int32_t* ordered, const int32_t* rays, int32_t* ier) {
  report(ier, [&] { place_departures(GroupStack{*ordered}, RayStack{*rays}); });
}

void nrhsdep(const int32_t* group, const int32_t* enclosing, const int32_t* index, const int32_t* rays,
             const int32_t* ray_in, int32_t* ray_out, int32_t* last, int32_t* ier) {
  const EmbeddingGroupRecord record{TrajectoryStack{*group}, TrajectoryStack{*enclosing}};
  *last = answer_code(true);
  // `*last` is already true here, so a caller looping until it is set also stops when the placing
  // fails. On success it depends on the index: with 3 members, index 2 gives false and index 3
  // gives true.
  report(ier, [&] {
    *ray_out = place_departure(record, *index, RayStack{*rays}, *ray_in);
    *last = answer_code(*index == record.members.size());
  });
}

void nrhsrac(const int32_t* contour, const int32_t* rays, const int32_t* ray_in, int32_t* ray_out, double* crossing,
             int32_t* ier) {
  RayCrossing found;
  report(ier, [&] {
    const RayCrossing finished = cross_with_rays(Trajectory{*contour}, RayStack{*rays}, *ray_in);
    found = finished;
    // A miss is returned as a code, so `*ray_out` and `crossing` are still written below, from an
    // empty `found`.
    return found ? Error::none : no_hit;
  });
  *ray_out = found.ray;
  found.at.to_reals(crossing);
}

void nrhsmat(const int32_t* mode, const int32_t* group, const int32_t* enclosing, const int32_t* rays,
             const int32_t* ray, const double* departure, int32_t* ier) {
  report(ier, [&] {
    // The mode is only checked: 1 and 2 lead to the same call.
    if (*mode != 1 && *mode != 2) fail(Error::bad_argument, "NRHSMAT;");
    attach_group({TrajectoryStack{*group}, TrajectoryStack{*enclosing}}, RayStack{*rays}, *ray, point(departure));
  });
}

void nrhsara(const int32_t* contour, int32_t* followed, int32_t* total, int32_t* ier) {
  *total = 0;
  report(ier, [&] {
    const AttachmentStack attachments = AttachmentStack::of(Trajectory{*contour});
    // Without attachments the call succeeds with a total of 0 and does not write `*followed`.
    if (!attachments) return;
    const AttachmentCounts counts = attachments.counts();
    *followed = counts.followed;
    *total = counts.total;
  });
}

void nrhstra(const double* position, const double* distance, const int32_t* attachments, int32_t* ier) {
  report(ier, [&] { order_attachments(PointRecord::from_reals(position), *distance, AttachmentStack{*attachments}); });
}

void nrhsfby(const int32_t* contour, const int32_t* rays, const int32_t* output, int32_t* ier) {
  report(ier, [&] { RayStack{*output}.push(first_crossing_ray(Trajectory{*contour}, RayStack{*rays})); });
}

void nrhsrfp(const int32_t* order, const int32_t* target, const int32_t* end, const int32_t* rays,
             const int32_t* groups, int32_t* found, double* foot, int32_t* flag, int32_t* ier) {
  NearestCrossing nearest;
  *flag = 0;
  report(ier, [&] {
    const GroupStack list{*groups};
    const auto crossing =
        nearest_crossing(GroupSearch{*order}, GroupEnd{*end}, Trajectory{*target}, RayStack{*rays}, list);
    if (!crossing) fail(no_hit, "NRHSRFP;");
    // Reached only with a crossing. Otherwise `*found` and `foot` come from a default
    // `NearestCrossing` and `*flag` stays 0.
    nearest = *crossing;
    *flag = answer_code(list.size() > 1);
  });
  *found = nearest.crossed.number();
  nearest.foot.to_reals(foot);
}
