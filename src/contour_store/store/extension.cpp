/*
 * Builds a lengthened copy of a stored open contour and appends it under a new number, leaving the
 * original in place. Each end's request becomes an optional length, and a length that is present
 * becomes a tangent segment. The copy is put together outside the store, because appending can
 * make the source view stale.
 */
#include "contour_store/store/extension.hpp"

#include <optional>

namespace qor::contour_store {
namespace {

std::optional<double> added_length(const Extension& extension) {
  if (extension.mode == ExtensionMode::unbounded) return tol(TOL_INFINITE);
  if (extension.mode != ExtensionMode::by_length) fail(store_error::bad_argument);
  const double length = std::abs(extension.length);
  // A length of -5 counts as 5; an empty result means that the end stays as it is.
  return length > tol(TOL_POINT) ? std::optional{length} : std::nullopt;
}

Element tangent_segment(const Element& outer, End end, double length) {
  const Point tip = point_at(outer, end);
  const Vec2 step = length * tangent_at(outer, end == End::start ? 0.0 : 1.0);
  // Both segments run the contour's own way: the one at the start ends at the tip, the one at the
  // end begins there.
  return {end == End::start ? Segment{tip - step, tip} : Segment{tip, tip + step}, ICER_SEGMENT, outer.attribute};
}

}  // namespace

ContourNumber store_extension(ContourNumber number, const Extension& at_start, const Extension& at_end) {
  ContourStore& store = stored_contours();
  store.require_open();
  if (!store.has_issued(number)) fail(store_error::bad_argument);
  if (!store.holds(number) || !store[number].is_open()) fail(store_error::bad_operand);
  const SideView source = store[number];
  const std::optional<double> before = added_length(at_start);
  const std::optional<double> after = added_length(at_end);
  // Refusing an empty source here keeps front() and back() below valid.
  if ((!before && !after) || source.empty()) fail(store_error::operation_failed);

  Contour extended;
  if (before) extended.push_back(tangent_segment(source.front(), End::start, *before));
  extended.append(source);
  if (after) extended.push_back(tangent_segment(source.back(), End::end, *after));

  constexpr Growth growth{
      .bounds = {.reach = 1, .step = 10}, .records = {.reach = 0, .step = 10}, .spare_elements = 100};
  const FlaggedContour result{extended, Closure::open};
  return store.append({&result, 1}, growth).front();
}

}  // namespace qor::contour_store
