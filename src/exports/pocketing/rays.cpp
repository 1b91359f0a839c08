/*
 * Casts the rays that join boundary contours to foci, and offers the single steps of that work on
 * a stack of rays. The routine nrhsray creates the stack and fills it; most others take its handle
 * and add rays, keep the best ones or publish the foci they serve. A few compute one ray from
 * explicit contours and points and unpack it into the caller's variables through two shared
 * helpers.
 */
#include "pocketing/foci/rays.hpp"

#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/dumps/ray_dump.hpp"
#include "pocketing/foci/ray_adjustment.hpp"
#include "pocketing/foci/ray_types.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// Kept apart from store_rank because the two are not always written together: nrhsraf stores only
// the ends, and nrhsrap stores them only if it has a ray.
void store_ends(const RayRecord& ray, double* on_boundary, double* on_focus, double* distance) {
  ray.on_boundary.to_reals(on_boundary);
  ray.on_focus.to_reals(on_focus);
  *distance = ray.distance;
}

void store_rank(const RayRecord& ray, int32_t* type, int32_t* priority) {
  *type = static_cast<int32_t>(ray.type);
  *priority = static_cast<int32_t>(ray.priority);
}

}  // namespace

void nrhsray(int32_t* rays, int32_t* ier) {
  *rays = 0;
  report(ier, [&] {
    *rays = RayStack::create().handle();
    // The handle is already in the caller's hands when casting begins. If casting fails halfway,
    // the caller still holds the stack, possibly incomplete, and can dispose of it.
    cast_rays(RayStack{*rays});
  });
}

void nrhsrai(const int32_t* points, const int32_t* rays, int32_t* ier) {
  report(ier, [&] { add_start_ray(CharacteristicPointStack{*points}, RayStack{*rays}); });
}

void nrhsra1(const int32_t* points, const int32_t* first, const int32_t* last, const int32_t* rays, int32_t* ier) {
  report(ier, [&] { offer_ray(CharacteristicPointStack{*points}, *first, *last, RayStack{*rays}); });
}

void nrhsrar(const int32_t* points, const int32_t* first, const int32_t* last, int32_t* boundary, int32_t* focus,
             double* on_boundary, double* on_focus, int32_t* type, int32_t* priority, int32_t* span, double* distance,
             int32_t* ier) {
  // The outputs are all written after the report, so a failure yields a span of 0 and the default
  // values of the other fields.
  RayRecord ray{.span = 0};
  report(ier, [&] {
    const RayRecord finished = ray_of_run(CharacteristicPointStack{*points}, *first, *last);
    ray = finished;
  });
  *boundary = ray.boundary.number();
  *focus = ray.focus.number();
  *span = ray.span;
  store_ends(ray, on_boundary, on_focus, distance);
  store_rank(ray, type, priority);
}

void nrhsrap(const int32_t* mode, const int32_t* threshold, const int32_t* boundary, const int32_t* focus,
             const double* a1, const double* b1, const double* a2, const double* b2, double* on_boundary,
             double* on_focus, int32_t* type, int32_t* priority, double* distance, int32_t* ier) {
  // Both candidates lie between the same boundary and focus and differ only in their end points.
  const auto line = [&](const double* a, const double* b) {
    return RayRecord{Trajectory{*boundary}, Trajectory{*focus}, PointRecord::from_reals(a), PointRecord::from_reals(b)};
  };
  // Stays empty both when adjust_ray finds no ray and when it fails; ier is what tells the two
  // apart.
  std::optional<RayRecord> ray;
  report(ier, [&] {
    // The distance is an input as well as an output. The caller must set it before the call, since
    // it is handed over next to the priority threshold, and it is overwritten only when a ray
    // comes back.
    const std::optional<RayRecord> finished =
        adjust_ray(RayType{*mode}, line(a1, b1), line(a2, b2), {RayPriority{*threshold}, *distance});
    ray = finished;
  });
  // Type and priority are always written, with the defaults of an empty record if there is no ray.
  // The ends and the distance then keep the caller's values, which the condition on the next step
  // ensures.
  store_rank(ray.value_or(RayRecord{}), type, priority);
  if (ray) store_ends(*ray, on_boundary, on_focus, distance);
}

void nrhsraf(const int32_t* mode, const int32_t* boundary, const int32_t* focus, const double* point,
             double* on_boundary, double* on_focus, double* distance, int32_t* ier) {
  enum Mode { to_focus = 1, last_mode = 3 };
  report(ier, [&] {
    // Modes 1 to 3 are accepted, so 0 and 4 both give bad_value before an output is touched.
    if (*mode < to_focus || *mode > last_mode) fail(Error::bad_value, "NRHSRAF;");
    // Mode 1 asks for an inner ray, while 2 and 3 lead to the same border type.
    const RayType type = *mode == to_focus ? RayType::inner : RayType::border;
    const RayRecord ray = ray_through(type, Trajectory{*boundary}, Trajectory{*focus}, door::point(point));
    store_ends(ray, on_boundary, on_focus, distance);
  });
}

void nrhsnor(const int32_t* mode, const int32_t* contour, const double* position, const int32_t* target,
             double* crossing, int32_t* ier) {
  report(ier, [&] {
    // Only mode 1 is accepted; with another, crossing is not written.
    if (*mode != 1) fail(Error::bad_value, "NRHSNOR;");
    normal_crossing(Trajectory{*contour}, PointRecord::from_reals(position), Trajectory{*target}).to_reals(crossing);
  });
}

void nrhsrae(const int32_t* centres, const int32_t* rays, int32_t* served_foci, int32_t* ier) {
  *served_foci = 0;
  // The release hands the new stack over to the caller, who must free it. If the call fails,
  // served_foci stays 0.
  report(ier, [&] { *served_foci = add_missing_rays(CentrePointStack{*centres}, RayStack{*rays}).release().handle(); });
}

void nrhsrav(const int32_t* rays, int32_t* ier) {
  // Apart from ier there is no output here: the effect shows in the stack behind the caller's
  // handle, as it does for nrhsrtc and nrhsrbi.
  report(ier, [&] { ensure_inner_ray(RayStack{*rays}); });
}

void nrhsrtc(const int32_t* rays, int32_t* ier) {
  report(ier, [&] { keep_best_typed_rays(RayStack{*rays}); });
}

void nrhsrbi(const int32_t* rays, int32_t* ier) {
  report(ier, [&] { ensure_typed_ray(RayStack{*rays}); });
}

void nrhsrab(const int32_t* rays, int32_t* typed_foci, int32_t* ier) {
  *typed_foci = 0;
  // Returns a stack under the same terms as nrhsrae, with 0 as the sign that none was handed over.
  report(ier, [&] { *typed_foci = publish_typed_foci(RayStack{*rays}).release().handle(); });
}

void nrhsrad(const int32_t* rays, int32_t* ier) {
  report(ier, [&] { dump_rays(RayStack{*rays}); });
}
