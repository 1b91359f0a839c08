// The ordered-contours method.
#include "exports/door.hpp"
#include "exports/pocketing/plane.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/ordering/group_links.hpp"
#include "pocketing/ordering/ordered_cuts.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsfle(const int32_t* ordered, int32_t* ier) {
  report(ier, [&] { link_groups(GroupStack{*ordered}); });
}

// The unnamed second parameter only keeps its place in the argument list; its value is not read. A
// true status means that link_to_next reported the last contour, and the other outcomes give
// false.
void nrhsflu(const int32_t* group, const int32_t* /*group_value*/, const int32_t* k, int32_t* status, int32_t* ier) {
  *status = answer_code(false);
  report(ier, [&] {
    const LinkOutcome outcome = link_to_next(TrajectoryStack{*group}, *k);
    *status = answer_code(outcome == LinkOutcome::last_contour);
    // This comes after the status is stored, so a sharp link reaches the caller as status false
    // together with the error sharp_link.
    if (outcome == LinkOutcome::sharp) fail(sharp_link, "NRHSFLU;");
  });
}

// The group is found by its stack handle alone; the index in front of it is accepted but not read.
void nrhsflx(const int32_t* /*group_index*/, const int32_t* group, int32_t* ier) {
  report(ier, [&] { link_group_ends(TrajectoryStack{*group}); });
}

void nrhssyo(const int32_t* group, int32_t* ier) {
  report(ier, [&] { mark_finish_entry(TrajectoryStack{*group}); });
}

void nrhskot(const int32_t* ordered, const int32_t* results, int32_t* ier) {
  report(ier, [&] { cut_groups(GroupStack{*ordered}, ResultStack{*results}); });
}

void nrhsktp(const int32_t* contour, const int32_t* results, int32_t* made, int32_t* ier) {
  *made = answer_code(false);
  report(ier, [&] { *made = answer_code(push_border_approach(Trajectory{*contour}, ResultStack{*results})); });
}

void nrhsktr(const int32_t* kind, const int32_t* plane, const int32_t* contour, const int32_t* results, int32_t* ier) {
  report(ier, [&] {
    // The check must come first: a plane other than trajectory_plane then stops the routine before
    // a piece lands on the result stack.
    check_plane(plane, "NRHSKTR;");
    push_piece(TrajectoryKind{*kind}, Trajectory{*contour}, ResultStack{*results});
  });
}
