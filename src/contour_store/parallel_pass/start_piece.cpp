/*
 * Cuts the limit with the overhang contour, picks the remaining piece nearest the start point's
 * corner, and unites it with the overhang. The corner is found on the uncut limit, then written
 * back to the parameter store for later readers.
 */
#include "contour_store/parallel_pass/start_piece.hpp"

#include "contour_store/parallel_pass/extremities.hpp"
#include "contour_store/parallel_pass/steps.hpp"
#include "contour_store/parameters/settings.hpp"
#include "contour_store/store/boolean.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"

namespace qor::contour_store {
namespace {

ContourNumbers combined(ContourNumber a, BooleanOperation operation, ContourNumber b) {
  return in_store([&] { return store_boolean(a, operation, b); });
}

// The offset counts inward as positive, so a positive margin enlarges the contour and a negative
// one shrinks it.
ContourNumber grown(ContourNumber contour, double margin) { return first_of(offset_pieces(contour, -margin)); }

Point move_start_to_extremity(const Extremes& extremes) {
  const Extremity start = nearest_extremity(extremes, settings::start().point);
  const Point corner = point_of(extremes, start);
  trace_code("IPT =", start);
  trace_point("XYEXT(1,IPT) =", corner);
  settings::start() = {PointFlag::given, corner};
  return corner;
}

}  // namespace

ContourNumber with_start_piece(ContourNumber& overhang, ContourNumber limit) {
  const TracedRoutine traced{"NUTD104"};
  trace_code("IND START PT ? (0:NON / 1:OUI)", settings::start().flag);
  if (settings::start().flag == PointFlag::free) return limit;
  const Extremes extremes = extremities_of(limit);
  trace_integer("NBEXT =", extremes.lowest.count + extremes.highest.count);

  // An overhang contour that only touches the limit leaves the rim whole, until it is grown a little.
  const double margin = 25 * tol(TOL_POINT);
  ContourNumbers rim = combined(limit, BooleanOperation::subtract, overhang);
  const bool only_touches = offsets_booleans::coincide(read_contour(first_of(rim)), read_contour(limit));
  if (only_touches) {
    overhang = grown(overhang, margin);
    rim = combined(limit, BooleanOperation::subtract, overhang);
  }

  // Comes after the cuts, so that a failure in them leaves the start point where it was.
  const Point corner = move_start_to_extremity(extremes);
  NearestContour nearest{first_of(rim)};
  find_nearest_contour(rim, corner, nearest);
  // Growing the piece as well makes it overlap the grown overhang, where the two would otherwise
  // only share an edge.
  const ContourNumber piece = only_touches ? grown(nearest.number, margin) : nearest.number;
  const ContourNumber both = only_one_of(combined(overhang, BooleanOperation::unite, piece), step_error::bad_contour);
  // Takes the margin off the united contour again; the caller's `overhang` stays grown.
  return only_touches ? grown(both, -margin) : both;
}

}  // namespace qor::contour_store
