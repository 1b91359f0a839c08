/*
 * Measures how points lie to segments, arcs and whole contours, and finds the nearest or extreme
 * points on them. The exported functions build shapes or side views from the caller's rows, and
 * the local helpers spread each result over the output pointers. When nothing is found, several
 * outputs keep the caller's old values, so the flag, number or count that comes with them has to
 * be read first. Functions that pick one contour out of many check its bounds before reading any
 * elements.
 */
#include "exports/door.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/contours/extremes.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/elements/approach.hpp"
#include "kernel/misuse.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

namespace {

enum ProjectionMode : int32_t { inside_only = 0, else_start = 1, else_end = 2, else_nearer_end = 3 };

void store_foot(const Foot& found, double* distance, double* foot, uint8_t* inside) {
  *distance = found.distance;
  store(found.point, foot);
  *inside = logical_byte(found.inside);
}

// Mode 0 can return nothing, when project_inside finds nothing. Modes 1 to 3 mean the same for
// both shapes: start, end, nearer end. Beyond them the shapes differ: mode 7 takes the end of an
// arc, since only 3 gives the nearer end there, but the nearer end of a segment, since only 2
// gives its end.
template <class Shape>
std::optional<Projection> project_by_mode(const double* xy, const Shape& shape, int32_t mode) {
  if (mode == inside_only) return project_inside(point(xy), shape);
  if (mode == else_start) return project(point(xy), shape, Fallback::start);
  // Any other mode takes the end of an arc, and the nearer end of a segment.
  const bool nearer = std::is_same_v<Shape, Arc> ? mode == else_nearer_end : mode != else_end;
  return project(point(xy), shape, nearer ? Fallback::nearer_end : Fallback::end);
}

// The flag is cleared first. Without a projection, the distance and foot keep what the caller had
// in them.
void store_projection(const std::optional<Projection>& found, double* distance, double* foot, uint8_t* inside) {
  *inside = logical_byte(false);
  if (found) store_foot({found->point, found->distance, found->inside}, distance, foot, inside);
}

// A record is five reals: the point in 0 and 1, the tangent in 2 and 3 and the value in 4.
void store_record(const std::optional<Projection>& found, double* record) {
  if (!found) return;
  store(found->point, record);
  store(found->tangent, record + 2);
  record[4] = found->value;
}

// The record takes the place of the foot, so its first two reals are written twice with the same
// point.
void store_with_record(const std::optional<Projection>& found, double* distance, double* record, uint8_t* inside) {
  store_projection(found, distance, record, inside);
  store_record(found, record);
}

// Contour k owns elements bounds[k - 1] + 1 to bounds[k], and the number found within that window
// is shifted back to the whole array. With bounds 0, 4, 9 and k = 2 the window is 5 to 9, and its
// third element is given as 7. When no element is found, the number is 0 and the foot is left
// alone, but the distance is still written.
void store_nearest(const double* xy, SideView all, const int32_t* bounds, int k, double* foot, double* distance,
                   int32_t* number) {
  const NearestElement nearest = nearest_element(point(xy), all.window(bounds[k - 1] + 1, bounds[k]));
  *number = nearest.element == 0 ? 0 : bounds[k - 1] + nearest.element;
  *distance = nearest.foot.distance;
  if (nearest.element != 0) store(nearest.foot.point, foot);
}

/// Whether the two bounds of contour `k`, which must lie within the caller's array, can be those of a contour.
bool bounds_a_contour(const int32_t* bounds, int k) {
  // The test of k has to come first, because k = 0 would read before the array. Equal bounds pass,
  // as those of an empty contour.
  return k >= 1 && bounds[k - 1] >= 0 && bounds[k] >= bounds[k - 1] && bounds[k] <= most_elements;
}

// A failed search also stores "outside", so only the return value of 1 tells it from a point that
// really lies outside.
int32_t store_position(const double* xy, SideView contour, int32_t* position) {
  const std::optional<PointPosition> found = try_locate(point(xy), contour);
  *position = static_cast<int32_t>(found.value_or(PointPosition::outside));
  return found ? 0 : 1;
}

}  // namespace

void cnkbdd(const double* xy, const double* row, double* distance, double* foot, uint8_t* inside) {
  store_foot(nearest_point(point(xy), segment(row)), distance, foot, inside);
}

void cnkbcd(const double* xy, const double* row, double* distance, double* foot, uint8_t* inside) {
  store_foot(nearest_point(point(xy), arc(row)), distance, foot, inside);
}

void cnkbc1(const double* xy, const double* row, double* distance, double* foot, double* angle, uint8_t* inside) {
  const Foot found = nearest_point(point(xy), arc(row));
  store_foot(found, distance, foot, inside);
  *angle = found.angle;
}

// The distance carries a sign. The result is 0 when the kernel finds the point inside the
// segment's reach and 1 otherwise; the distance is written either way.
int32_t cnkptd(const double* xy, const double* row, double* distance) {
  const SignedDistance found = signed_distance(point(xy), segment(row));
  *distance = found.distance;
  return found.inside ? 0 : 1;
}

void lhppd(const double* xy, const double* row, const int32_t* mode, double* distance, double* foot, uint8_t* inside) {
  store_projection(project_by_mode(xy, segment(row), *mode), distance, foot, inside);
}

void lhppd1(const double* xy, const double* row, const int32_t* mode, double* distance, double* record,
            uint8_t* inside) {
  store_with_record(project_by_mode(xy, segment(row), *mode), distance, record, inside);
}

void lhppc(const double* xy, const double* row, const int32_t* mode, double* distance, double* foot, uint8_t* inside) {
  store_projection(project_by_mode(xy, arc(row), *mode), distance, foot, inside);
}

void lhppc1(const double* xy, const double* row, const int32_t* mode, double* distance, double* record,
            uint8_t* inside) {
  store_with_record(project_by_mode(xy, arc(row), *mode), distance, record, inside);
}

// The ends are packed into one number: 1 for the start, 2 for the end, 3 for both and 0 for
// neither.
void cnptex(const double* row, const int32_t* code, const double* xy, const double* radius, int32_t* ends) {
  const EndsNear near = ends_near(element(row, code), point(xy), *radius);
  *ends = (near.start ? 1 : 0) + (near.end ? 2 : 0);
}

void bcnkpb(const double* row1, const double* row2, const uint8_t* arc_flag1, const uint8_t* arc_flag2,
            double* distance, double* on_first, double* on_second) {
  const Approach found = nearest_approach(element(row1, arc_flag1), element(row2, arc_flag2));
  *distance = found.distance;
  store(found.on_first, on_first);
  store(found.on_second, on_second);
}

void cnptsd(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, double* distance) {
  *distance = distance_to(point(xy), {*n, tmat, icer});
}

// Here 1 means yes, unlike the functions in which 0 stands for success.
int32_t cnptsk(const double* limit, const double* xy, const int32_t* n, const double* tmat, const int32_t* icer) {
  return is_within(point(xy), {*n, tmat, icer}, *limit) ? 1 : 0;
}

int32_t cnptsc(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer) {
  return is_in_corner_triangle(point(xy), {*n, tmat, icer}) ? 1 : 0;
}

// Bad bounds are recorded as misuse and leave every output untouched. The view runs from the first
// element of the array to the end of this contour, and store_nearest cuts the window out of it.
void cnkpro(const double* xy, const int32_t* contour, const int32_t* bounds, const double* tmat,
            const uint8_t* arc_flags, double* foot, double* distance, int32_t* number) {
  if (!bounds_a_contour(bounds, *contour)) return record_misuse();
  store_nearest(xy, SideView::with_arc_flags(bounds[*contour], tmat, arc_flags), bounds, *contour, foot, distance,
                number);
}

void cnkpr1(const double* xy, const int32_t* contour, const int32_t* bounds, const double* tmat, const int32_t* icer,
            double* foot, double* distance, int32_t* number) {
  if (!bounds_a_contour(bounds, *contour)) return record_misuse();
  store_nearest(xy, {bounds[*contour], tmat, icer}, bounds, *contour, foot, distance, number);
}

// The outputs are stored after report returns, whatever happened inside it. If the projection
// fails, they carry the values of a default SideProjection. Mode 1 settles ties by the last
// element; any other mode uses Ties::first_inside.
int32_t lhjpda(const int32_t* mode, const double* xy, const int32_t* n, const double* tmat, const int32_t* icer,
               double* distance, int32_t* number, double* record, int32_t* flags, int32_t* ier) {
  SideProjection found;
  const int32_t result = report(ier, [&] {
    const SideProjection finished =
        project_on_side(point(xy), {*n, tmat, icer}, *mode == 1 ? Ties::last : Ties::first_inside);
    found = finished;
  });
  *distance = found.distance;
  *number = found.element;
  store_record(found, record);
  flags[0] = found.inside ? 1 : 0;
  flags[1] = found.nearest_count;
  return result;
}

// The number is stored before the hand is judged, so it is valid even when the outcome is
// hand_undecided. The angle is written only if the point is farther from the side than the point
// tolerance; otherwise the caller's value stays.
int32_t ncjplr(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* hand,
               int32_t* number, double* angle, int32_t* ier) {
  *hand = *number = 0;
  return report(ier, [&] {
    const SideProjection foot = project_on_side(point(xy), {*n, tmat, icer});
    *number = foot.element;
    if (foot.distance > tol(TOL_POINT)) *angle = angle_of(foot.tangent);
    *hand = static_cast<int32_t>(hand_of(point(xy), foot));
    return *hand == 0 ? hand_undecided : Error::none;
  });
}

int32_t cnpcon(const double* xy, const int32_t* n, const double* tmat, const uint8_t* arc_flags, int32_t* position) {
  return store_position(xy, SideView::with_arc_flags(*n, tmat, arc_flags), position);
}

int32_t cnpco1(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* position) {
  return store_position(xy, {*n, tmat, icer}, position);
}

// Reports a failure through ier and then leaves the position as it was, where cnpcon and cnpco1
// store "outside" and return 1.
void cnpconi(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* position,
             int32_t* ier) {
  report(ier, [&] { *position = static_cast<int32_t>(locate(point(xy), {*n, tmat, icer})); });
}

// Gives the height of the arc's top or bottom, if it passes through either; with a count of 0, y
// is not written. For a centre height of 5 and a radius of 2, y is 7 or 3.
void bcntgt(const double* row, const int32_t* mode, double* y, int32_t* count) {
  const Arc shape = arc(row);
  const auto [top, bottom] = summits_of(shape);
  *count = (top ? 1 : 0) + (bottom ? 1 : 0);
  const bool rises = std::sin(shape.end_angle) > std::sin(shape.start_angle);
  // The mode matters only when the arc has both summits. Mode 0 takes the top. Mode 1 takes the
  // bottom if the end lies higher than the start and the top if not, and any other mode does the
  // opposite.
  const bool gives_top = top && (!bottom || *mode == 0 || rises != (*mode == 1));
  if (*count > 0) *y = shape.centre.y + (gives_top ? shape.radius : -shape.radius);
}

void bcnkbe(const int32_t* n, const double* tmat, const uint8_t* arc_flags, const int32_t* multiplier,
            int32_t* low_count, int32_t* high_count, double* points, int32_t* places) {
  // These two heights are cleared even for an empty contour, whose counts and places are not
  // written.
  points[1] = points[3] = 0;
  if (*n < 1) return;
  const auto [lowest, highest] = extremes_of(SideView::with_arc_flags(*n, tmat, arc_flags), *multiplier);
  *low_count = lowest.count;
  *high_count = highest.count;
  // The order is fixed: first lowest, first highest, second lowest, second highest. All four are
  // written whatever the counts, so points needs room for eight reals and places for four numbers.
  for (const ExtremePoint& extreme : {lowest.first, highest.first, lowest.second, highest.second}) {
    store(extreme.point, std::exchange(points, points + 2));
    *places++ = extreme.place;
  }
}
