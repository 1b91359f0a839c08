/*
 * Arranges embedding groups into a caller's `ordered` stack, either in one call or focus by focus.
 * For the stepwise way the caller supplies an index, gets a focus and a last-one flag from
 * `nrhsomf` or `nrhsom2`, and can order the branch of that focus with `nrhsotf` or `nrhsot2`. The
 * remaining calls deal with start points and with moving the start group to the end.
 */
#include "pocketing/ordering/group_order.hpp"

#include "exports/door.hpp"
#include "pocketing/ordering/focus_order.hpp"
#include "pocketing/ordering/start_group.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsord(const int32_t* groups, const int32_t* ordered, const int32_t* centres, int32_t* ier) {
  report(ier, [&] { order_groups(GroupStack{*groups}, GroupStack{*ordered}, CentrePointStack{*centres}); });
}

void nrhsofy(const int32_t* groups, const int32_t* foci, const int32_t* ordered, const int32_t* mode,
             const int32_t* centres, int32_t* ier) {
  report(ier, [&] {
    order_by_foci(GroupStack{*groups}, FocusStack{*foci}, GroupStack{*ordered}, Progression{*mode},
                  CentrePointStack{*centres});
  });
}

void nrhsomf(const int32_t* index, const int32_t* foci, int32_t* focus, int32_t* last, int32_t* ier) {
  report(ier, [&] {
    *focus = focus_from_end(*index, FocusStack{*foci}).number();
    *last = answer_code(*index == FocusStack{*foci}.size());
  });
}

void nrhsom2(const int32_t* index, const int32_t* foci, int32_t* focus, int32_t* last, const int32_t* groups,
             const int32_t* ordered, const int32_t* centres, int32_t* position, const int32_t* /*mode*/, int32_t* ier) {
  report(ier, [&] {
    // `*focus` and `*position` carry the previous choice in and the new one out, so a caller has
    // to keep both between calls. They are written only after the search returns, so a failure
    // leaves the previous choice in place.
    const FocusChoice next = next_outward_focus(*index, FocusStack{*foci}, {Trajectory{*focus}, *position},
                                                GroupStack{*groups}, GroupStack{*ordered}, CentrePointStack{*centres});
    *focus = next.focus.number();
    *position = next.position;
    *last = answer_code(*index == FocusStack{*foci}.size());
  });
}

void nrhsotf(const int32_t* focus, const int32_t* groups, const int32_t* ordered, int32_t* ier) {
  report(ier, [&] { order_branch(Trajectory{*focus}, GroupStack{*groups}, GroupStack{*ordered}); });
}

void nrhsot2(const int32_t* focus, const int32_t* groups, const int32_t* ordered, const int32_t* position,
             const int32_t* mode, int32_t* ier) {
  // Unlike `nrhsotf`, this starts from a given position and takes a progression. The position is
  // only read, so the caller has to advance it.
  report(ier, [&] {
    order_branch_from(*position, Trajectory{*focus}, GroupStack{*groups}, GroupStack{*ordered}, Progression{*mode});
  });
}

void nrhsoti(const int32_t* group, int32_t* carries, int32_t* ier) {
  *carries = answer_code(false);
  report(ier, [&] { *carries = answer_code(holds_start_point(TrajectoryStack{*group})); });
}

void nrhspof(const int32_t* ordered, int32_t* ier) {
  report(ier, [&] { put_start_group_last(GroupStack{*ordered}); });
}

void nrhsapu(const int32_t* group, const int32_t* focus, int32_t* ier) {
  report(ier, [&] { offer_start_point(TrajectoryStack{*group}, Trajectory{*focus}); });
}
