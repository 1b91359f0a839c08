/*
 * Reads and writes the shared parameters one value at a time, by class and index, along with
 * geometry slots and arrays, and derives figures of the current tool from them. Everything goes
 * through the one store that parameters() returns, so a value written by one call is what later
 * reads see. Failures end in `ier`, and the reading routines first set their outputs to neutral
 * values.
 */
#include "contour_store/parameters/parameter_store.hpp"
#include "contour_store/parameters/tool.hpp"
#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "qor/contour_store.h"

using namespace qor;
using namespace qor::door;
using namespace qor::contour_store;

void noxwi4(const int32_t* parameter_class, const int32_t* index, const int32_t* value, int32_t* ier) {
  report(ier, [&] {
    const ParameterClass of{*parameter_class};
    // A write to an unknown class is dropped and still reported as a success. The reading routines
    // make no such test and pass the class straight on.
    if (ParameterStore::has_class(of)) parameters().integer(of, *index) = *value;
  });
}

void noxwr8(const int32_t* parameter_class, const int32_t* index, const double* value, int32_t* ier) {
  report(ier, [&] {
    const ParameterClass of{*parameter_class};
    if (ParameterStore::has_class(of)) parameters().real(of, *index) = *value;
  });
}

void noxwgeo(const int32_t* slot, const int32_t* flag, const double* xy, int32_t* ier) {
  // Flag and point are replaced together, so a slot cannot keep the point of an earlier flag.
  report(ier, [&] { parameters().slot(Slot{*slot}) = {PointFlag{*flag}, point(xy)}; });
}

void noxri4(const int32_t* parameter_class, const int32_t* index, int32_t* value, int32_t* ier) {
  *value = 0;
  report(ier, [&] { *value = parameters().integer(ParameterClass{*parameter_class}, *index); });
}

void noxrr8(const int32_t* parameter_class, const int32_t* index, double* value, int32_t* ier) {
  *value = 0;
  report(ier, [&] { *value = parameters().real(ParameterClass{*parameter_class}, *index); });
}

void noxrm4(const int32_t* parameter_class, const int32_t* key, int32_t* count, int32_t* origin, int64_t* index,
            int32_t* handle, int32_t* ier) {
  *index = *handle = *count = 0;
  report(ier, [&] {
    const TrailEntry trail{"NOXRR8  "};
    // The span only views the store's values; the caller gets its own copy in a new temporary
    // array.
    const std::span<const int32_t> values = parameters().array(ParameterClass{*parameter_class}, *key);
    *count = static_cast<int32_t>(values.size());
    // Whatever goes wrong while the array is made or filled is reported as no_array.
    any_failure_as(parameter_error::no_array,
                   [&] { borrow(origin, index, handle, Indexing::temporary).assign(values); });
  });
}

void noxrgeo(const int32_t* slot, int32_t* flag, double* xy, int32_t* ier) {
  *flag = static_cast<int32_t>(PointFlag::not_given);
  // A failed read looks like a slot without a point: flag not_given and a default point.
  store(Point{}, xy);
  report(ier, [&] {
    const GeometrySlot found = parameters().slot(Slot{*slot});
    *flag = static_cast<int32_t>(found.flag);
    store(found.point, xy);
  });
}

void nog020(double* diameter, double* flat_radius, double* pass_distance, int32_t* ier) {
  *diameter = *flat_radius = *pass_distance = 0;
  report(ier, [&] {
    // The pass distance is worked out before anything is stored, so if it fails all three outputs
    // stay 0.
    const Tool tool = current_tool();
    *pass_distance = nominal_pass_distance(tool);
    *diameter = tool.diameter;
    *flat_radius = tool.flat_radius();
  });
}

void nog021(const double* axis_cosine, const double* flat_radius, const double* corner_radius,
            const double* flank_cosine, const double* depth, double* width, int32_t* ier) {
  *width = 0;
  // The four leading arguments form one description of the tool; the depth is passed separately.
  report(ier, [&] { *width = width_of_cut({*axis_cosine, *flat_radius, *corner_radius, *flank_cosine}, *depth); });
}
