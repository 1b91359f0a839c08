// The small figures that links are made of.
#include "exports/door.hpp"
#include "exports/pocketing/plane.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/centre_contours.hpp"
#include "pocketing/links/constructions.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhugpt(const int32_t* turn, const double* start, const double* centre, const double* joint, const double* end,
             int32_t* n, double* tmat, int32_t* icer, int32_t* ier) {
  *n = 0;
  // The first three points make up the arc in the order start, centre, joint; the segment then
  // runs from the joint to `end`. `*n` stays 0 if this cannot be built.
  report(ier, [&] {
    *n = store(arc_then_segment(Turn{*turn}, {point(start), point(centre), point(joint)}, point(end)), tmat, icer);
  });
}

void nrhug6p(const int32_t* turn, const double* start, const double* first_centre, double* first_joint,
             double* second_joint, const double* second_centre, const double* end, const double* least_length,
             int32_t* n, double* tmat, int32_t* icer, int32_t* ier) {
  constexpr Error too_short{1};
  *n = 0;
  report(ier, [&] {
    // Both bends are listed in the direction of travel. The first runs from `start` to its joint,
    // but the second begins at its joint and runs to `end`, so its `start` field is
    // `second_joint`.
    const Bend first{point(start), point(first_centre), point(first_joint)};
    const Bend second{point(second_joint), point(second_centre), point(end)};
    const auto shape = s_shape(Turn{*turn}, first, second, *least_length);
    // No shape means code 1, with `*n` still 0 and both joints as they were given.
    if (!shape) fail(too_short, "NRHUG6P;");
    *n = store(*shape, tmat, icer);
    // With a sharp first bend the joints collapse onto the outer points: `first_joint` becomes
    // `start` and `second_joint` becomes `end`. The test looks at the first bend only but moves
    // both. It comes last so that the joints change only once the shape is stored.
    if (first.is_sharp()) {
      store(first.start, first_joint);
      store(second.end, second_joint);
    }
  });
}

void nrhug3p(const int32_t* mode, const double* start, const double* end, const int32_t* plane, const int32_t* from,
             const int32_t* to, int32_t* n, double* tmat, int32_t* icer, int32_t* ier) {
  // Only mode 2 travels backwards; any other value, such as 0, 1 or 3, means forwards.
  const Sense travel = *mode == 2 ? Sense::backwards : Sense::forwards;
  *n = 0;
  report(ier, [&] {
    check_plane(plane, "NRHUG3P;");
    const Contour arcs = biarc_between(Trajectory{*from}, PointRecord::from_reals(start), Trajectory{*to},
                                       PointRecord::from_reals(end), travel);
    *n = store(arcs, tmat, icer);
  });
}

void nrhugbo(const int32_t* plane, const int32_t* side, const int32_t* contour, const double* distance,
             const double* position, int32_t* centres, int32_t* ier) {
  *centres = 0;
  report(ier, [&] {
    check_plane(plane, "NRHUGBO;");
    *centres =
        centre_contour(Trajectory{*contour}, Rotation{*side}, *distance, PointRecord::from_reals(position)).number();
  });
}

// Differs from `nrhugbo` in taking the position as a bare point instead of a full point record,
// and in the routine that picks the contour.
void nrhugbo2(const int32_t* plane, const int32_t* side, const int32_t* contour, const double* distance,
              const double* p, int32_t* centres, int32_t* ier) {
  *centres = 0;
  report(ier, [&] {
    check_plane(plane, "NRHUGBO;");
    *centres = centre_contour_near(Trajectory{*contour}, Rotation{*side}, *distance, point(p)).number();
  });
}

void nrhsvxf(const double* centre, const double* start, const double* radius, const int32_t* plane,
             const int32_t* contour, int32_t* moved, double* final_start, int32_t* ier) {
  // Copied before an output is written, so `final_start` may be the same array as `start`.
  const PointRecord given = PointRecord::from_reals(start);
  std::optional<PointRecord> snapped;
  report(ier, [&] {
    check_plane(plane, "NRHSVXF;");
    const std::optional<PointRecord> finished =
        snap_to_circle(Trajectory{*contour}, given.point, point(centre), *radius);
    snapped = finished;
  });
  *moved = answer_code(snapped.has_value());
  // With no snapped point, whether none was needed or the call failed, the caller gets its own
  // start back and `*moved` is false.
  snapped.value_or(given).to_reals(final_start);
}
