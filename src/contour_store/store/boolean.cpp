#include "contour_store/store/boolean.hpp"

#include <initializer_list>
#include <optional>

#include "contour_store/store/offset.hpp"
#include "kernel/elements/projection.hpp"
#include "kernel/loop_bridge.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "offsets_booleans/contour_sets/contour_edits.hpp"
#include "offsets_booleans/contour_sets/nesting.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/rotation_sense.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "platform/record_stack.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_store {
namespace {

using namespace offsets_booleans;
using enum BooleanOperation;

constexpr int most_retries = 10;

/// How a pair lies, which decides how its result is made.
enum class Configuration { equal, b_inside_a, a_inside_b, apart, crossing };

/// Contours that meet in single points may cross there, or only touch.
Configuration classify_touching(SideView a, SideView b) {
  const RelativePosition of_b = position_against(b, a);
  if (of_b == RelativePosition::both_sides) return Configuration::crossing;
  const RelativePosition of_a = position_against(a, b);
  if (of_a == RelativePosition::both_sides) return Configuration::crossing;
  if (of_b == RelativePosition::inside && stays_inside(b, a)) return Configuration::b_inside_a;
  if (of_a == RelativePosition::inside && stays_inside(a, b)) return Configuration::a_inside_b;
  return Configuration::crossing;
}

Configuration classify(SideView a, SideView b) {
  if (are_equal(a, b)) return Configuration::equal;
  const Contact contact = contact_between(a, b);
  if (contact == Contact::several_points) return classify_touching(a, b);
  if (contact != Contact::none) return Configuration::crossing;
  if (lies_inside(b, a)) return Configuration::b_inside_a;
  return lies_inside(a, b) ? Configuration::a_inside_b : Configuration::apart;
}

GrowableContourSet set_of(std::initializer_list<SideView> contours) {
  GrowableContourSet set;
  for (const SideView contour : contours) set.push_back(contour);
  return set;
}

/// Two edges that run along each other within the point tolerance enclose nothing, and have no turn to be told.
bool encloses_nothing(SideView contour) {
  double length_of_contour = 0;
  for (int i = 1; i <= contour.size(); ++i) length_of_contour += length(contour[i]);
  double area = 0;
  const Error error = attempt([&] { area = loop_area(contour); });
  if (error == Error::undecidable) return true;
  return error == Error::none && std::abs(area) <= tol(TOL_POINT) * length_of_contour / 2;
}

/// The zone boolean has no operation code: the operands' directions of travel choose the operation.
GrowableContourSet combine_crossing(SideTable a, BooleanOperation operation, SideTable b) {
  if (operation == unite) reverse(a);
  if (operation != intersect) {
    reverse(b);
    move_start(b, 1);
  }
  GrowableContourSet result;
  combine_zone(result, a);
  combine_zone(result, b);
  tidy_up(result);
  delete_contours_if(result, encloses_nothing);
  while (operation == subtract && result.size() > 1 && delete_repetition(result, a) != 0) continue;
  for (int k = 1; k <= result.size(); ++k) {
    if (!rotation_sense(result[k]).counter_clockwise) reverse(result[k]);
  }
  return result;
}

GrowableContourSet combine(SideView stored_a, BooleanOperation operation, SideView stored_b) {
  Contour a{stored_a};
  Contour b{stored_b};
  start_at_untouched_elements(a, b);
  switch (classify(a, b)) {
    case Configuration::equal: return operation == subtract ? set_of({}) : set_of({a});
    case Configuration::b_inside_a:
      return operation == subtract ? set_of({a, b}) : set_of({operation == unite ? a : b});
    case Configuration::a_inside_b: return operation == subtract ? set_of({}) : set_of({operation == unite ? b : a});
    case Configuration::apart:
      return operation == unite ? set_of({a, b}) : operation == subtract ? set_of({a}) : set_of({});
    case Configuration::crossing: break;
  }
  return combine_crossing(a, operation, b);
}

/// Nothing when the geometry cannot be decided.
std::optional<GrowableContourSet> try_to_combine(SideView a, BooleanOperation operation, SideView b) {
  GrowableContourSet result;
  const Error error = attempt([&] { result = combine(a, operation, b); });
  if (error == Error::undecidable) return std::nullopt;
  if (error == Error::none || error == Error::empty_result) return result;
  fail(store_error::operation_failed);
}

/// The first piece of an outward offset, none of which stays in the store.
Contour grown(ContourNumber number, double margin) {
  const ContourNumbers pieces = store_offset(number, -margin);
  const ScopeExit forget{[&] {
    for (const ContourNumber piece : pieces) stored_contours().erase(piece);
  }};
  if (pieces.empty()) fail(stack_error::no_such_record);
  return Contour{stored_contours()[pieces.front()]};
}

Point middle_of(const Element& element) {
  if (!element.is_arc()) return element.segment().point_at(0.5);
  const Arc& arc = element.arc();
  return arc.point_at_angle((arc.start_angle + arc.end_angle) / 2);
}

/// Whether every element of the result starts and passes its middle on one of the operands, within the tolerance.
bool lies_on_operands(const GrowableContourSet& result, SideView a, SideView b) {
  const auto on_either = [&](Point p) {
    for (const SideView operand : {a, b}) {
      for (int i = 1; i <= operand.size(); ++i) {
        if (nearest_point(p, operand[i]).distance <= 2 * tol(TOL_POINT)) return true;
      }
    }
    return false;
  };
  for (int k = 1; k <= result.size(); ++k) {
    const SideView contour = result[k];
    for (int i = 1; i <= contour.size(); ++i) {
      if (!on_either(start_point(contour[i])) || !on_either(middle_of(contour[i]))) return false;
    }
  }
  return true;
}

void check_request(ContourNumber a, BooleanOperation operation, ContourNumber b) {
  const ContourStore& store = stored_contours();
  store.require_open();
  if (operation < unite || operation > subtract) fail(store_error::bad_argument);
  if (!store.has_issued(a) || !store.has_issued(b)) fail(store_error::bad_operand);
  for (const ContourNumber operand : {a, b}) {
    if (!store.holds(operand) || !store[operand].is_closed() || store[operand].empty())
      fail(store_error::operation_failed);
  }
}

}  // namespace

ContourNumbers store_boolean(ContourNumber a, BooleanOperation operation, ContourNumber b) {
  check_request(a, operation, b);
  const ContourStore& store = stored_contours();
  std::optional<GrowableContourSet> result = try_to_combine(store[a], operation, store[b]);
  for (int retry = 1; !result; ++retry) {
    if (retry > most_retries) fail(store_error::operation_failed);
    const Contour larger_b = grown(b, (retry + 1) * store.tolerance());
    result = try_to_combine(store[a], operation, larger_b);
    // The boolean with the grown contour answers for the operands only where it runs along them: a result that
    // follows the grown contour instead is not theirs, and is refused rather than passed off as it.
    if (result && !lies_on_operands(*result, store[a], store[b])) fail(store_error::operation_failed);
  }
  return store_regions(*result, boolean_growth);
}

}  // namespace qor::contour_store
