/*
 * Answers questions about contours, such as the distance of a point, its projection or the measure
 * of a portion, and keeps a caller's list of point records. Contours are only read, through views
 * built on the caller's arrays. Some entries find arrays by an origin and an index, and turn these
 * into addresses first. Records are appended through one helper that borrows the list block and
 * lets it grow, and the last entry chains the finished list in place.
 */
#include "exports/door.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "offsets_booleans/contour_sets/point_records.hpp"
#include "platform/error_trail.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

/// The projections give 228 for a contour that they cannot take, as for a contour number beyond the set.
constexpr SetRules projection_rules{.bounds = Error::bad_value};

// The index counts elements of T and not bytes, since the origin is given sizeof(T) as its step.
template <class T>
T* block_at(T* origin, int32_t index) {
  return static_cast<T*>(Origin{origin, sizeof(T)}.element(index));
}

// The indices come in the order bounds, TMAT, ICER.
ContourSetView set_in_blocks(int count, const int32_t* bounds, const double* tmat, const int32_t* icer,
                             const int32_t* idx) {
  return callers_set(count, block_at(bounds, idx[0]), block_at(tmat, idx[1]), block_at(icer, idx[2]), nullptr,
                     projection_rules);
}

void append_to_callers_list(const ContourPointRecord& record, int32_t* count, double* origin, int64_t* index,
                            int32_t* handle, int32_t* capacity) {
  // A handle of 0 means that there is no block yet, so whatever capacity the caller left there
  // must not count as room. This has to happen before the append compares count and capacity.
  if (*handle == 0) *capacity = 0;
  WorkArray<double> block = WorkArray<double>::borrow(origin, index, handle);
  append_point_record(block, *count, *capacity, record);
}

}  // namespace

void nmkdis(const double* p, const int32_t* n, const double* tmat, const int32_t* icer, double* dist) {
  *dist = least_distance(point(p), {*n, tmat, icer});
}

void nmkdi1(const double* p, const int32_t* n, const double* tmat, const int32_t* icer, double* dist, double* foot) {
  const NearestElement nearest = closest_element(point(p), {*n, tmat, icer});
  *dist = nearest.foot.distance;
  // Element 0 says that no nearest element was found. The distance is written even so, but foot
  // keeps the caller's values.
  if (nearest.element != 0) store(nearest.foot.point, foot);
}

void nmkdi2(const double* p, const int32_t* n, const double* tmat, const int32_t* icer, double* dist, double* foot,
            int32_t* number) {
  // Unlike nmkdi1, the search gets the point tolerance, and the element's number is given as well.
  // Without an element, foot and number both stay as they were.
  const NearestElement nearest = closest_element(point(p), {*n, tmat, icer}, tol(TOL_POINT));
  *dist = nearest.foot.distance;
  if (nearest.element == 0) return;
  store(nearest.foot.point, foot);
  *number = nearest.element;
}

void nrconac(const int32_t* n, const double* tmat, const int32_t* icer, const double* w1, const double* w2,
             const double* fraction, double* len, double* p, int32_t* ier) {
  // Set ahead of the work, so that after a failure p holds a default point and not an old result;
  // len is not reset.
  store(Point{}, p);
  report(ier, [&] {
    const PortionMeasure measure = measure_portion({*n, tmat, icer}, *w1, *w2, *fraction);
    *len = measure.length;
    store(measure.point, p);
  });
}

void nmk0bcq(const int32_t* nc, const int32_t* bounds, const double* tmat, const int32_t* icer, const int32_t* k,
             const double* p, double* foot, int32_t* number, int32_t* moved, int32_t* ier) {
  // The three results are written only after the projection has succeeded, so a failure leaves
  // them as they came.
  report(ier, [&] {
    const ContourPoint found =
        project_on_contour(point(p), callers_set(*nc, bounds, tmat, icer, nullptr, projection_rules), *k);
    store(found.point, foot);
    *number = found.element;
    *moved = found.moved ? 1 : 0;
  });
}

int32_t nmksto(const int16_t* contour, const int16_t* kind, const int16_t* side, const int16_t* tag, const double* p,
               int32_t* count, double* records, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier) {
  return report(ier, [&] {
    append_to_callers_list({*contour, *kind, *side, *tag, point(p)}, count, records, index, handle, capacity);
  });
}

int32_t nmk002(const int32_t* mode, const int16_t* tag, const double* p, const int16_t* k, const int32_t* nc,
               const int32_t* bounds, const double* tmat, const int32_t* icer, const int32_t* idx,
               const void* /*unused*/, int32_t* count, double* records, int64_t* index, int32_t* handle,
               int32_t* capacity, int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NMK002 ;"};
    // The projection comes before the append, so a contour that cannot be taken leaves the list
    // unchanged.
    const Point foot = project_on_contour(point(p), set_in_blocks(*nc, bounds, tmat, icer, idx), *k).point;
    // Modes up to 1 give side 1, all higher ones side 2.
    const int16_t side = *mode <= 1 ? 1 : 2;
    append_to_callers_list({*k, ContourPointRecord::projected_kind, side, *tag, foot}, count, records, index, handle,
                           capacity);
  });
  // The return value flags a lack of work memory alone. After a failed projection it is 0, and
  // only ier tells of the error.
  return *ier == word(Error::work_memory) ? 1 : 0;
}

void nmk005(const void* /*unused1*/, const void* /*unused2*/, const int32_t* bounds, const double* tmat,
            const int32_t* icer, const int32_t* idx, const void* /*unused3*/, const int32_t* count, double* records,
            const int32_t* index) {
  // No contour count is passed in, so contour k is taken as the last of a set of k contours, which
  // needs no bounds beyond k. For k = 3 that is contour 3 of a set of 3.
  chain_backwards(block_at(records, *index), *count, [&](int k) {
    return ContourSetView{k, block_at(bounds, idx[0]), block_at(tmat, idx[1]), block_at(icer, idx[2])}[k];
  });
}
