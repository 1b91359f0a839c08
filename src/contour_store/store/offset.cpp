/*
 * Offsets a stored contour into a separate set of pieces and appends these to the store, each with
 * a flag judged from its own ends. The set must live until append returns, as the results are only
 * views of its pieces.
 */
#include "contour_store/store/offset.hpp"

#include "offsets_booleans/offset/profile_offset.hpp"

namespace qor::contour_store {
namespace {

Closure closure_of(SideView piece) {
  // Both sides are squared. The flag of the source plays no part here.
  const bool ends_meet = squared_distance(start_point(piece), end_point(piece)) <= tol(TOL_POINT_SQ);
  return ends_meet ? Closure::closed : Closure::open;
}

}  // namespace

ContourNumbers store_offset(ContourNumber number, double distance, CornerFlag corners) {
  ContourStore& store = stored_contours();
  store.require_open();
  if (!store.has_issued(number)) fail(store_error::bad_argument);
  if (!store.holds(number)) fail(store_error::bad_operand);
  if (corners != CornerFlag::arcs && corners != CornerFlag::chords) fail(store_error::bad_argument);

  const FlaggedContour source = store[number];
  GrowableContourSet pieces;
  offsets_booleans::offset_into_pieces(source, {distance, corners, store.tolerance(), source.is_closed()}, pieces);

  std::vector<FlaggedContour> results;
  for (const SideView piece : pieces.contours()) results.push_back({piece, closure_of(piece)});
  // Three pieces give the bounds a reach of 3 and a step of 13, so one growth step has room for
  // them all.
  const int64_t n = pieces.size();
  return store.append(
      results, {.bounds = {.reach = n, .step = n + 10}, .records = {.reach = n, .step = n}, .spare_elements = 100});
}

}  // namespace qor::contour_store
