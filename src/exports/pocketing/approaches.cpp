// Lead arcs, ramps, and the moves from a start point.
#include "pocketing/links/approaches.hpp"
#include "exports/door.hpp"
#include "exports/pocketing/plane.hpp"
#include "pocketing/links/leads.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhskcq(int32_t* mode, const int32_t* plane, const int32_t* contour, const double* w, int32_t* arc, int32_t* ier) {
  *arc = 0;
  // Declared outside the lambda because mode is written back after report, whether or not the work
  // succeeded.
  Lead lead{*mode};
  report(ier, [&] {
    // A plane that fails this check ends the work before the contour is used, with arc still at 0.
    check_plane(plane, "NRHSKCQ;");
    *arc = lead_arc(Trajectory{*contour}, *w, lead).number();
  });
  *mode = static_cast<int32_t>(lead);
}

void nrhskrt(int32_t* mode, const int32_t* plane, const int32_t* contour, const double* w, int32_t* arc, int32_t* ier) {
  *arc = 0;
  // As in nrhskcq, the variable has to outlive the lambda, since mode gets its value back even
  // when no arc was made.
  Lead lead{*mode};
  report(ier, [&] {
    check_plane(plane, "NRHSKRT;");
    *arc = retract_arc(Trajectory{*contour}, *w, lead).number();
  });
  *mode = static_cast<int32_t>(lead);
}

void nrhsofo(const int32_t* contours, const int32_t* results, int32_t* ier) {
  report(ier, [&] { finish_with_leads(TrajectoryStack{*contours}, ResultStack{*results}); });
}

void nrhskrs(const int32_t* contour, const double* w, int32_t* copy, int32_t* ier) {
  *copy = 0;
  // If restart_at throws, no number is assigned and copy keeps its 0.
  report(ier, [&] { *copy = restart_at(Trajectory{*contour}, *w).number(); });
}

void nrhspti(const int32_t* plane, const double* radius, const double* position, const int32_t* contour,
             const double* target, const int32_t* sense, int32_t* trajectory, int32_t* ier) {
  *trajectory = 0;
  report(ier, [&] {
    check_plane(plane, "NRHSPTI;");
    *trajectory = start_trajectory(Trajectory{*contour}, PointRecord::from_reals(position), point(target), *radius,
                                   Rotation{*sense})
                      .number();
  });
}

void nrhskdt(const double* start, const int32_t* contour, const double* distance, int32_t* segment, double* end,
             int32_t* ier) {
  *segment = 0;
  // The end point starts as the start point, so a failed search leaves a move of no length
  // together with segment 0.
  store(point(start), end);
  report(ier, [&] {
    const Clearance way = clearance_segment(point(start), Trajectory{*contour}, *distance);
    *segment = way.segment.number();
    store(way.end, end);
  });
}

void nrhskpk(const double* position, const int32_t* contour, const double* radius, const int32_t* sense,
             const double* target, int32_t* trajectory, int32_t* ier) {
  *trajectory = 0;
  // Only the third real of position is used here, whereas nrhspti and nrhskpp read a whole point
  // record from theirs.
  report(ier, [&] {
    *trajectory = approach_along(Trajectory{*contour}, position[2], point(target), *radius, Rotation{*sense}).number();
  });
}

void nrhskpp(const int32_t* mode, const int32_t* contour, const int32_t* sense, const double* given,
             const double* position, int32_t* trajectory, int32_t* flag, double* start, int32_t* constraint,
             int32_t* made, int32_t* ier) {
  // Starts default-built so that the outputs after report have defined values even when the work
  // fails.
  ImposedApproach approach;
  report(ier, [&] {
    const ImposedApproach finished = imposed_approach(ApproachOrigin{*mode}, Trajectory{*contour}, Rotation{*sense},
                                                      point(given), PointRecord::from_reals(position));
    // Assigned in one step after the whole approach is finished; a throw before this point leaves
    // the default in place.
    approach = finished;
  });
  *trajectory = approach.trajectory.number();
  *flag = 0;
  // These stores run after success and failure alike. The value of made comes from the approach
  // itself and not from ier, so the two are separate answers.
  store(approach.start, start);
  *constraint = static_cast<int32_t>(approach.constraint);
  *made = answer_code(static_cast<bool>(approach));
}

void nrhskdv(const int32_t* contour, const double* position, double* crossing, int32_t* ier) {
  // There is no preset for crossing, so after a failure it still holds whatever the caller had
  // there; ier has to be read first.
  report(ier,
         [&] { transition_circle_point(Trajectory{*contour}, PointRecord::from_reals(position)).to_reals(crossing); });
}
