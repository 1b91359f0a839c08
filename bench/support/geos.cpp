/*
 * Turns shapes into GEOS polygons by flattening their arcs, then buffers and measures them, all
 * through one shared context. The rings and the round corners of a buffer keep to the same
 * tolerance.
 */
#include "support/geos.hpp"

#ifdef QOR_HAVE_GEOS

#include <algorithm>
#include <cmath>

#include "support/measures.hpp"

namespace qor::bench {
namespace {

GEOSGeometry* ring_of(const test::Shape& contour) {
  std::vector<test::Point> points = flattened(contour, flattening_tolerance);
  // GEOS accepts a ring only if its last point equals the first exactly, so rounding in the
  // flattened curve must not remain.
  points.back() = points.front();
  const auto count = static_cast<unsigned>(points.size());
  return GEOSGeom_createLinearRing_r(geos(), GEOSCoordSeq_copyFromBuffer_r(geos(), points[0].data(), count, 0, 0));
}

}  // namespace

GEOSContextHandle_t geos() {
  // Made at the first call and finished when the program exits.
  static const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context{GEOS_init_r(), GEOS_finish_r};
  return context.get();
}

GeosGeometry geos_polygon(const test::Shape& boundary, const std::vector<test::Shape>& islands) {
  std::vector<GEOSGeometry*> holes(islands.size());
  std::ranges::transform(islands, holes.begin(), ring_of);
  // The polygon takes over the rings, but not the array of pointers to them, which the vector
  // frees.
  return GeosGeometry{
      GEOSGeom_createPolygon_r(geos(), ring_of(boundary), holes.data(), static_cast<unsigned>(holes.size()))};
}

GeosGeometry geos_buffer(const GeosGeometry& polygon, double distance) {
  // A chord of angle t on radius r lies at most r * (1 - cos(t / 2)) off its arc. For a distance
  // of 2 and a tolerance of 0.01, t is 2 * acos(0.995), about 0.2, which gives 8 chords to a
  // quadrant. The max keeps acos in its range when the distance is smaller than the tolerance.
  const double chord_angle = 2 * std::acos(std::max(0.0, 1 - flattening_tolerance / std::abs(distance)));
  const int chords_per_quadrant = static_cast<int>(std::ceil(test::pi / 2 / chord_angle));
  return GeosGeometry{GEOSBuffer_r(geos(), polygon.get(), distance, chords_per_quadrant)};
}

double geos_area(const GeosGeometry& geometry) {
  double area = 0;
  GEOSArea_r(geos(), geometry.get(), &area);
  return area;
}

}  // namespace qor::bench

#endif
