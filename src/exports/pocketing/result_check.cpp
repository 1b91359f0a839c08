// Checks that a caller can run on a result.
#include "pocketing/dumps/result_check.hpp"
#include "exports/door.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsven(const int32_t* mode, const int32_t* data, const char* name, int32_t* ier, int32_t name_length) {
  // The length of the name arrives by value as the last argument, as Fortran compilers commonly
  // pass it for character arguments. It goes along with the text, so the end of the name need not
  // be marked in the text itself.
  report(ier, [&] { check_and_dump(Inspected{*mode}, *data, short_name(name, name_length)); });
}

void nrhsvfp(const int32_t* trajectory, const int32_t* foci, int32_t* negligible, int32_t* ier) {
  *negligible = answer_code(false);
  report(ier, [&] { *negligible = answer_code(is_negligible_focus(Trajectory{*trajectory}, FocusStack{*foci})); });
}

void nrhpcol(const int32_t* kind, const int32_t* trajectory, int32_t* found, int32_t* contour, int32_t* ier) {
  // An empty trajectory stands for no hit. A failed search leaves it empty too, so found is false
  // in both cases and only ier tells them apart.
  Trajectory hit;
  report(ier, [&] { hit = first_trespassed(TrajectoryKind{*kind}, Trajectory{*trajectory}); });
  *found = answer_code(static_cast<bool>(hit));
  *contour = hit.number();
}

// Tests one given contour, where nrhpcol searches and names the first one hit.
void nrhccol(const int32_t* kind, const int32_t* trajectory, const int32_t* contour, int32_t* found, int32_t* ier) {
  *found = answer_code(false);
  report(ier, [&] {
    *found = answer_code(trespasses(TrajectoryKind{*kind}, Trajectory{*trajectory}, Trajectory{*contour}));
  });
}

void nrhdcol(const double* p, const int32_t* contour, int32_t* found, int32_t* ier) {
  *found = answer_code(false);
  report(ier, [&] { *found = answer_code(is_off_limits(point(p), Trajectory{*contour})); });
}
