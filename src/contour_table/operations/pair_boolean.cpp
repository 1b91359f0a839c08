/*
 * The boolean of two closed contours starts by finding how they lie. Equal, nested and separate
 * pairs are answered with copies of whole operands, and crossing pairs are combined zone by zone.
 * The zone step is not told the operation, so the senses of the contours must already express it:
 * `orient_for` has to run before `combine_oriented`. The relations are filled on the way and also
 * decide whether contours are built or merely counted.
 */
#include "contour_table/operations/pair_boolean.hpp"

#include <initializer_list>

#include "contour_table/fitting/side_tangents.hpp"
#include "contour_table/operations/operation_errors.hpp"
#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "offsets_booleans/contour_sets/contour_edits.hpp"
#include "offsets_booleans/contour_sets/nesting.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

using namespace offsets_booleans;
using enum BooleanOperation;

constexpr int most_elements_of_a_sliver = 3;

/// How a pair lies, which decides how its result is made.
enum class Configuration { equal, b_inside_a, a_inside_b, apart, crossing, sliver };

// Fails for a contour that is not closed within TOL_POINT, or that has no sense of turning.
OrientationCode sense_of_closed(SideView contour) {
  const Orientation found = orientation(contour, tol(TOL_POINT));
  if (!found.closed || found.code == OrientationCode::open) fail(Error::bad_argument);
  return found.code;
}

// A sliver has at most three elements and a cusp at one of its vertices.
bool is_sliver(SideView contour) {
  if (contour.size() > most_elements_of_a_sliver) return false;
  for (int vertex = 1; vertex <= contour.size(); ++vertex) {
    if (tangents_at(contour, vertex).kind == PlaceKind::cusp) return true;
  }
  return false;
}

RelativePosition position_of_vertices(SideView contour, SideView reference) {
  const RelativePosition position = position_against(contour, reference);
  if (position == RelativePosition::no_vertex) fail(operation_error::empty_operand);
  return position;
}

Placement placement(bool inside) { return inside ? Placement::inside : Placement::outside; }

// The relations name B's place in A first, then A's place in B. Should both tests hold, B inside A
// wins.
Configuration nesting(bool b_inside_a, bool a_inside_b, Contact contact, Relations& relations) {
  relations = {placement(b_inside_a), placement(a_inside_b), static_cast<int32_t>(contact)};
  return b_inside_a ? Configuration::b_inside_a : a_inside_b ? Configuration::a_inside_b : Configuration::apart;
}

Configuration crossing(Contact contact, Relations& relations) {
  relations = {Placement::crossing, Placement::crossing, static_cast<int32_t>(contact)};
  return Configuration::crossing;
}

/// Contours that meet in single points may cross there, or only touch.
Configuration classify_touching(SideView a, SideView b, Relations& relations) {
  constexpr Contact contact = Contact::several_points;
  // Vertices of B on both sides of A settle the crossing, and A's vertices need no look.
  const RelativePosition of_b = position_of_vertices(b, a);
  if (of_b == RelativePosition::both_sides) return crossing(contact, relations);
  const RelativePosition of_a = position_of_vertices(a, b);
  if (of_a == RelativePosition::both_sides) {
    // For a sliver the relations are not set, so they keep the cleared values from
    // `combine_oriented`.
    return of_b == RelativePosition::outside && is_sliver(a) ? Configuration::sliver : crossing(contact, relations);
  }
  // Vertices alone do not prove nesting, since an arc between two of them can bulge across the
  // other contour.
  const bool b_inside_a = of_b == RelativePosition::inside && stays_inside(b, a);
  const bool a_inside_b = of_a == RelativePosition::inside && stays_inside(a, b);
  // Contours that touch from outside end up here as crossing too, and so go through the zones.
  return b_inside_a || a_inside_b ? nesting(b_inside_a, a_inside_b, contact, relations) : crossing(contact, relations);
}

Configuration classify(SideView a, SideView b, Relations& relations) {
  // Equality is tested first, as equal contours are also in contact. Of the kinds of contact, only
  // several single points need a closer look at the vertices.
  if (are_equal(a, b)) {
    relations = {Placement::equal, Placement::equal, Relations::contact_of_equals};
    return Configuration::equal;
  }
  const Contact contact = contact_between(a, b);
  if (contact == Contact::none) return nesting(lies_inside(b, a), lies_inside(a, b), contact, relations);
  return contact == Contact::several_points ? classify_touching(a, b, relations) : crossing(contact, relations);
}

PairBoolean copies_of(std::initializer_list<SideView> contours) {
  PairBoolean result;
  for (const SideView contour : contours) {
    Contour copy;
    append_elements(copy, contour);
    // An empty operand leaves no contour in the result.
    if (!copy.empty()) result.contours.push_back(copy);
  }
  return result;
}

// When left out, the contours are counted in `unbuilt`: a caller who only wants the relation of
// two separate contours to unite gets 2 there and no contours.
PairBoolean copies_unless(bool left_out, std::initializer_list<SideView> contours) {
  return left_out ? PairBoolean{.unbuilt = static_cast<int>(contours.size())} : copies_of(contours);
}

PairBoolean combine_crossing(SideView a, BooleanOperation operation, SideView b) {
  PairBoolean result;
  GrowableContourSet& contours = result.contours;
  combine_zone(contours, a);
  combine_zone(contours, b);
  tidy_up(contours);
  // A lone contour is kept as it is; repetitions of the operands are looked for only among two or
  // more.
  if (operation != intersect && contours.size() >= 2) {
    delete_repetition(contours, a);
    delete_repetition(contours, b);
  }
  return result;
}

}  // namespace

// To unite, both contours run clockwise; to intersect, both run counter-clockwise; to subtract, A
// runs counter-clockwise and B clockwise, as a hole does in its outline.
OrientationCode sense_of_first(BooleanOperation operation) {
  return operation == unite ? OrientationCode::clockwise : OrientationCode::counter_clockwise;
}

OrientationCode sense_of_second(BooleanOperation operation) {
  return operation == intersect ? OrientationCode::counter_clockwise : OrientationCode::clockwise;
}

void check_operation(BooleanOperation operation) {
  // The range test relies on `unite` being the lowest and `subtract` the highest of the
  // operations.
  if (operation < unite || operation > subtract) fail(operation_error::bad_operation);
}

void orient_for(BooleanOperation operation, SideTable a, SideTable b) {
  // Both senses and the operation are checked before a contour is reversed, so a failure in these
  // checks leaves both tables as they were.
  const OrientationCode sense_of_a = sense_of_closed(a);
  const OrientationCode sense_of_b = sense_of_closed(b);
  check_operation(operation);
  if (sense_of_a != sense_of_first(operation)) reverse(a);
  if (sense_of_b != sense_of_second(operation)) reverse(b);
}

PairBoolean combine_oriented(SideTable a, BooleanOperation operation, SideTable b, Build build, Relations& relations) {
  const TrailEntry trail{"NRTKBU  "};
  // Cleared before the checks, so that a failure cannot leave the relations of an earlier pair.
  relations = {};
  check_operation(operation);
  if (build != Build::always && build != Build::when_crossing) fail(operation_error::bad_option);

  // This works on the tables themselves, so it comes before the pair is classified and copied.
  start_at_untouched_elements(a, b);
  const Configuration configuration = classify(a, b, relations);
  // Contours that touch in several points are built whatever the caller asks.
  const bool relation_only =
      build == Build::when_crossing && relations.contact != static_cast<int32_t>(Contact::several_points);
  switch (configuration) {
    case Configuration::equal:
      // Equal contours leave nothing to subtract. An intersection is copied even when only the
      // relation is wanted.
      return operation == subtract ? PairBoolean{} : copies_unless(relation_only && operation == unite, {a});
    case Configuration::b_inside_a:
      // Subtracting an inner B gives two contours, A and B as its hole. Uniting gives the outer
      // contour and intersecting the inner one, both built whatever `build` says.
      return operation == subtract ? copies_unless(relation_only, {a, b}) : copies_of({operation == unite ? a : b});
    case Configuration::a_inside_b:
      return operation == subtract ? PairBoolean{} : copies_of({operation == unite ? b : a});
    case Configuration::apart:
      // Separate contours share no area, so there is neither a contour nor an unbuilt count.
      if (operation == intersect) return {};
      return operation == unite ? copies_unless(relation_only, {a, b}) : copies_unless(relation_only, {a});
    case Configuration::crossing: return combine_crossing(a, operation, b);
    case Configuration::sliver: break;
  }
  return {};
}

}  // namespace qor::contour_table
