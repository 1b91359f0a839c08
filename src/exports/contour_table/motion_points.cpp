/*
 * Exported entries that turn lines and arcs into points for a motion. bcnkce1 and bcnkde1 deliver
 * a whole element at once, while bcndtm starts a walk along a curve that the later calls share
 * through the motion engine. bcndtm must therefore come first; bcndt1 and bcnext1 then move the
 * walk on, and the others read its curve, point or target. A new start replaces the walk that
 * these calls refer to. nrtans stands apart and prints an analysis of a contour.
 */
#include "contour_table/motion_points/analysis_report.hpp"
#include "contour_table/motion_points/motion_engine.hpp"
#include "exports/door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

Vec3 space_vector(const double* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

void store_xyz(Vec3 v, double* xyz) {
  xyz[0] = v.x;
  xyz[1] = v.y;
  xyz[2] = v.z;
}

// Only mode 1 lifts the limit; every other value counts as limited and is not refused.
StepLength step_length(const int32_t* mode) { return *mode == 1 ? StepLength::unlimited : StepLength::limited; }

// A line record holds the direction in reals 0 to 2 and the origin in 3 to 5. A circle record has
// its centre in reals 1 and 2 and its radius in 3, both taken in the plane of `frame`; real 0 is
// not read. A line ignores `frame`.
SpaceCurve curve_of(int32_t code, const double* record, const double* frame) {
  if (code == QOR_CURVE_LINE) return SpaceLine{.origin = space_vector(record + 3), .direction = space_vector(record)};
  if (code == QOR_CURVE_CIRCLE) return SpaceCircle{Plane::from_reals(frame), point(record + 1), record[3]};
  fail(Error::bad_argument);
}

// The walk belongs to the engine and outlives the single call, which is how the entries below work
// together.
CurveWalk& walk() { return motion_engine().walk(); }

}  // namespace

void qor_set_motion_limits(const double* chordal_tolerance, const double* maximum_step, int32_t* ier) {
  report(ier, [&] { motion_engine().set_limits({*chordal_tolerance, *maximum_step}); });
}

int32_t bcnkce1(const double* frame, const double* row, const void*, const int32_t* mode, double* xyz, int32_t* count,
                int64_t* index, int32_t* handle) {
  PointArray points{borrow(xyz, index, handle), *count};
  // There is no ier here, so the outcome is the return value. Frame and row are decoded inside the
  // guarded call, so an error in them is caught as well.
  return guarded([&] { motion_engine().discretise(Plane::from_reals(frame), arc(row), step_length(mode), points); });
}

int32_t bcnkde1(const double* frame, const double* row, const void*, const int32_t* mode, double* xyz, int32_t* count,
                int64_t* index, int32_t* handle) {
  PointArray points{borrow(xyz, index, handle), *count};
  return guarded(
      [&] { motion_engine().discretise(Plane::from_reals(frame), segment(row), step_length(mode), points); });
}

int32_t bcndtm(const int32_t* curve_code, const double* record, const double* frame, const double* start,
               const double* end, const int32_t* mode, double* xyz, int32_t* arrived, int32_t* ier) {
  return report(ier, [&] {
    // The first point is delivered by this call, before any advance. A caller that begins with
    // bcndt1's result would miss it.
    motion_engine().start(curve_of(*curve_code, record, frame), *start, *end, step_length(mode));
    store_xyz(walk().point(), xyz);
    *arrived = walk().has_arrived() ? 1 : 0;
  });
}

int32_t bcndt1(double* xyz, int32_t* arrived, int32_t* ier) {
  return report(ier, [&] {
    // The walk moves before it is read, so point and arrival flag describe the new position.
    walk().advance();
    store_xyz(walk().point(), xyz);
    *arrived = walk().has_arrived() ? 1 : 0;
  });
}

// The same step as bcndt1, but it gives the parameter instead of the point. Calling both for one
// position would advance twice.
int32_t bcnext1(double* parameter, int32_t* ier) {
  return report(ier, [&] {
    walk().advance();
    *parameter = walk().parameter();
  });
}

void bcntst1(const double* parameter, int32_t* status, double* measure) {
  const ChordVerdict verdict = walk().judge_chord_to(*parameter);
  *status = static_cast<int32_t>(verdict.status);
  *measure = verdict.measure;
}

void bcnwpt1(const double* parameter, double* xyz) { store_xyz(walk().curve().point_at(*parameter), xyz); }

void mnptan1(const double* parameter, double* tangent) { store_xyz(walk().curve().tangent_at(*parameter), tangent); }

// A walk follows a single curve, so the element is fixed at 1 and the local parameter equals the
// global one. bcnwsa1 is the inverse and can ignore its element number.
void bcnsaw1(const double* parameter, int32_t* element, double* local_parameter) {
  *element = 1;
  *local_parameter = *parameter;
}

void bcnwsa1(const int32_t*, const double* local_parameter, double* parameter) { *parameter = *local_parameter; }

void bcnimp1(double* target) { *target = walk().target(); }

int32_t bcnpt01(double* xyz, int32_t* count, int64_t* index, int32_t* handle) {
  return guarded([&] { PointArray{borrow(xyz, index, handle), *count}.push_back(walk().point()); });
}

int32_t bcntbb1(double* xyz, int32_t* count, int64_t* index, int32_t* handle) {
  return bcnpt01(xyz, count, index, handle);
}

void nrtans(int32_t* options, const int32_t* has_origins, const int32_t* n, const double* tmat, const int32_t* icer,
            const int32_t* origins, const char* title, int32_t title_length) {
  // The origins are used only when has_origins is exactly 1; otherwise the view gets a null
  // pointer in their place.
  const SideView contour{*n, tmat, icer, *has_origins == 1 ? origins : nullptr};
  // The guarded result is dropped, so the caller gets no status from this entry.
  guarded([&] { print_analysis(ReportOptions{options}, contour, text(title, title_length)); });
}
