/*
 * Passes foci, centre points and characteristic points between a caller's integer handles and the
 * pocketing routines. The stacks are the shared state: one call fills a stack that the caller then
 * hands to another, as with the characteristic points that `nrhskpt` or `nrhsrpt` collects and
 * `nrhsfoc` and `nrhsrcp` take. Yes-or-no answers start as false and are replaced only when the
 * test completes, so `*ier` has to be read before the answer.
 */
#include "pocketing/foci/foci.hpp"

#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/foci/centre_points.hpp"
#include "pocketing/foci/focus_filter.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsfka(const int32_t* trajectory, const double* depth, const void* /*unused*/, const int32_t* level_foci,
             int32_t* ier) {
  report(ier, [&] { record_focus(Trajectory{*trajectory}, *depth, FocusStack{*level_foci}); });
}

void nrhsfks(const int32_t* level_contours, const int32_t* level_foci, int32_t* ier) {
  report(ier, [&] { adopt_foci(TrajectoryStack{*level_contours}, FocusStack{*level_foci}); });
}

void nrhsfrc(const int32_t* trajectory, int32_t* ier) {
  report(ier, [&] { hang_under_itself(Trajectory{*trajectory}); });
}

void nrhsmfy(const int32_t* groups, const int32_t* foci, int32_t* ier) {
  report(ier, [&] { filter_foci(GroupStack{*groups}, FocusStack{*foci}); });
}

void nrhsafy(const int32_t* focus, const int32_t* groups, int32_t* rejected, int32_t* ier) {
  *rejected = answer_code(false);
  // False is also what a failed test leaves behind, so it means "not rejected" only when `*ier`
  // reports success.
  report(ier, [&] { *rejected = answer_code(meets_other_group(Trajectory{*focus}, GroupStack{*groups})); });
}

void nrhsaec(const int32_t* mode, const int32_t* group, const int32_t* trajectory, int32_t* related, int32_t* ier) {
  enum Mode { overlaps = 1, meets = 2 };
  const TrajectoryStack members{*group};
  const Trajectory contour{*trajectory};
  *related = answer_code(false);
  report(ier, [&] {
    if (*mode == overlaps) {
      *related = answer_code(overlaps_group(members, contour));
    } else if (*mode == meets) {
      *related = answer_code(meets_group(members, contour));
    } else if (members.record_bytes() != narrow_record) {
      // A mode other than 1 or 2 is an error only when the members' records are not of the narrow
      // size. Mode 3 on a narrow stack, for instance, succeeds and leaves `*related` false.
      fail(Error::bad_argument, "NRHSAEC;");
    }
  });
}

void nrhsfoc(const int32_t* points, const int32_t* centres, int32_t* ier) {
  report(ier, [&] { find_centre_points(CharacteristicPointStack{*points}, CentrePointStack{*centres}); });
}

void nrhsfoe(const int32_t* foci, const int32_t* centres, int32_t* ier) {
  report(ier, [&] { add_missing_centre_points(FocusStack{*foci}, CentrePointStack{*centres}); });
}

// The stack of foci is accepted but not used: the one focus and the centre points are enough for
// this step.
void nrhsfkb(const int32_t* focus, const int32_t* /*foci*/, const int32_t* centres, int32_t* ier) {
  report(ier, [&] { add_centre_point(Trajectory{*focus}, CentrePointStack{*centres}); });
}

void nrhsftr(const int32_t* mode, const int32_t* foci, const int32_t* keys, int32_t* ier) {
  report(ier, [&] { move_foci(StackEnd{*mode}, FocusStack{*foci}, TrajectoryStack{*keys}); });
}

void nrhskpt(const int32_t* native_contours, const int32_t* foci, const int32_t* points, int32_t* ier) {
  report(ier, [&] {
    find_characteristic_points(TrajectoryStack{*native_contours}, FocusStack{*foci}, CharacteristicPointStack{*points});
  });
}

void nrhsrpt(const double* tolerance, const double* step, const int32_t* native_contours, const int32_t* foci,
             const int32_t* points, int32_t* ier) {
  report(ier, [&] {
    // The braces are filled by position, tolerance before step. Both are doubles, so the compiler
    // would not notice them swapped.
    sample_characteristic_points({*tolerance, *step}, TrajectoryStack{*native_contours}, FocusStack{*foci},
                                 CharacteristicPointStack{*points});
  });
}

void nrhsrcp(const int32_t* points, const int32_t* index, int32_t* type, int32_t* boundary, int32_t* focus,
             double* on_boundary, double* on_focus, int32_t* ier) {
  report(ier, [&] {
    // The whole record is fetched before an output is written, so a lookup that fails leaves all
    // five outputs as the caller had them.
    const CharacteristicPointRecord record = characteristic_point(CharacteristicPointStack{*points}, *index);
    *type = static_cast<int32_t>(record.type);
    *boundary = record.boundary.number();
    *focus = record.focus.number();
    record.on_boundary.to_reals(on_boundary);
    record.on_focus.to_reals(on_focus);
  });
}

void nrhsrcs(const int32_t* trajectories, int32_t* collected, int32_t* ier) {
  *collected = 0;
  // `release` gives up ownership of the new stack, so from here the caller holds it and has to
  // dispose of it. After a failure `*collected` is still 0 and there is nothing to dispose of.
  report(ier, [&] { *collected = terminal_contours(TrajectoryStack{*trajectories}).release().handle(); });
}
