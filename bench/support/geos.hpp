// The same shapes in GEOS, to measure against. Empty unless the build found GEOS and defined QOR_HAVE_GEOS.
#pragma once

#ifdef QOR_HAVE_GEOS

#include <geos_c.h>

#include <memory>
#include <vector>

#include "support/shape.hpp"

namespace qor::bench {

/// How far the polygons given to GEOS, and the arcs that it makes, may lie from the true curves.
inline constexpr double flattening_tolerance = 0.01;

/// The context that the reentrant GEOS calls take.
GEOSContextHandle_t geos();

struct GeosDeleter {
  void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(geos(), geometry); }
};
using GeosGeometry = std::unique_ptr<GEOSGeometry, GeosDeleter>;

GeosGeometry geos_polygon(const test::Shape& boundary, const std::vector<test::Shape>& islands = {});
/// With round corners; a positive distance grows the polygon.
GeosGeometry geos_buffer(const GeosGeometry& polygon, double distance);
double geos_area(const GeosGeometry& geometry);

}  // namespace qor::bench

#endif
