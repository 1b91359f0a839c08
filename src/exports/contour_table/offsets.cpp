/*
 * Exported entries that offset or thicken contours. nrtkbo works on a stored contour and returns
 * the numbers of the results in a growing list, whereas nrtkbhe and nrtkbhu take the elements from
 * the caller's arrays and fill a borrowed contour set.
 */
#include "contour_table/operations/stored_offset.hpp"
#include "contour_table/operations/thickening.hpp"
#include "exports/contour_table/number_list.hpp"
#include "exports/door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

enum FilterMode : int32_t { no_filter = 0, equal_values = 1 };

// An entry {1, 7, 3} gives code 7 and value 3 with the equality flag true; {2, 7, 3} gives the
// same with the flag false. With 0 in front the other two words are not read.
std::optional<ThickeningFilter> thickening_filter(const int32_t* filter) {
  if (filter[0] == no_filter) return std::nullopt;
  return ThickeningFilter{AttributeCode{filter[1]}, filter[2], filter[0] == equal_values};
}

}  // namespace

void nrtkbo(const int32_t* mode, const int32_t* plane, const int32_t* number, const int32_t* corner,
            const double* thickness, const int32_t* filter, const void* /*unused*/, int32_t* count, int32_t* numbers,
            int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier) {
  *count = 0;
  report(ier, [&] {
    const StoredOffsetOptions options{OuterCorners{*corner}, Holes{*mode}, thickening_filter(filter)};
    const NumberList list{count, numbers, index, handle, capacity};
    // The callback grows the list as soon as the number of results is known. With capacity 2 and 4
    // results it grows to 14, so receive then finds enough room and just copies.
    list.receive(offset_stored({*plane, *number}, *thickness, options, [&](int results) { list.make_room(results); }));
  });
}

void nrtkbhe(const double* thickness, const double* tolerance, const int32_t* n, const double* tmat,
             const int32_t* icer, const int32_t* ityp, const int32_t* flags, double* result_tmat, int32_t* result_icer,
             int32_t* result_ityp, int32_t* bounds, int32_t* count, int64_t* idx, int32_t* handles, int32_t* capacities,
             int32_t* ier) {
  report(ier, [&] {
    const SideView contour{*n, tmat, icer, ityp};
    // Runs before the result set is borrowed, so a contour with an unknown code is refused while
    // the caller's blocks are untouched.
    require_known_codes(contour);
    GrowableContourSet result =
        borrow_set(count, bounds, result_ityp, result_tmat, result_icer, idx, handles, capacities);
    // `flags` must hold one entry per element of the contour; its length is not passed separately.
    thicken_flagged_runs(contour, {flags, flags + contour.size()}, *thickness, *tolerance, result);
  });
}

void nrtkbhu(const double* half_width, const double* tolerance, const int32_t* n, const double* tmat,
             const int32_t* icer, const int32_t* ityp, double* result_tmat, int32_t* result_icer, int32_t* result_ityp,
             int32_t* bounds, int32_t* count, int32_t* changed, int64_t* idx, int32_t* handles, int32_t* capacities,
             int32_t* ier) {
  *changed = 0;
  // `changed` becomes 1 only if add_band reports a band, so 0 means either no band or a failure,
  // which ier tells apart.
  report(ier, [&] {
    GrowableContourSet result =
        borrow_set(count, bounds, result_ityp, result_tmat, result_icer, idx, handles, capacities);
    const SideView contour{*n, tmat, icer, ityp};
    require_known_codes(contour);
    *changed = add_band(contour, *half_width, *tolerance, result) ? 1 : 0;
  });
}
