// The sides of the pieces at a crossing record, and the rules that follow from them.
#include "exports/offsets_booleans/engine_door.hpp"
#include "offsets_booleans/boolean/crossing_rules.hpp"
#include "offsets_booleans/boolean/cutting_rules.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

// Given as the second vertex, it asks for the one element the departure lies on, instead of an
// arriving and leaving pair.
constexpr int32_t whole_element_only = -1;
enum Cut : int32_t { end_at_point = -1, no_cut = 0, start_at_point = 1 };

/// The four local elements are, from slot 0: arriving and leaving on the first contour, then on the second.
Element in_slot(int slot, const double* rows, const int32_t* codes) {
  // Rows lie row_size numbers apart and codes one apart, so both arrays are addressed by the same
  // slot.
  return element(rows + Element::row_size * slot, codes + slot);
}

void put_in_slot(int slot, const Element& piece, double* rows, int32_t* codes) {
  store(piece, rows + Element::row_size * slot);
  codes[slot] = piece.code;
}

Passage passage_from(int slot, const double* rows, const int32_t* codes) {
  // Takes two neighbouring slots, so only 0 for the first contour and 2 for the second make sense.
  return {in_slot(slot, rows, codes), in_slot(slot + 1, rows, codes)};
}

Pieces pieces_listed(const int32_t* entries, int count) {
  // Starting from neither makes an empty list come out as neither, and the entries are then
  // combined as flags.
  Pieces listed = Pieces::neither;
  for (int k = 0; k < count; ++k) listed = listed | Pieces{entries[k]};
  return listed;
}

LeftPieces left_pieces(const int32_t* pair) { return {Pieces{pair[0]}, Pieces{pair[1]}}; }

}  // namespace

void rhbtli(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b, const int32_t* icer_b,
            int32_t* status) {
  report_status(status, [&] {
    // The count of A is needed because the records number the elements of B after those of A.
    keep_left_pieces(engine_state().records, numbered_operands(tmat_a, icer_a, *na, tmat_b, icer_b));
  });
}

void rhbotl(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b, const int32_t* icer_b,
            int32_t* status) {
  report_failure(status, [&] {
    const Operands operands = numbered_operands(tmat_a, icer_a, *na, tmat_b, icer_b);
    // The rule reports by a bool whether it could decide, and a false becomes the undecided
    // status.
    return keep_right_pieces(engine_state().records, operands) ? Error::none : engine_status::undecided;
  });
}

void rhboci(int32_t* status) {
  report_failure(status, [] {
    // Records left without a clear pairing give the undecided status, not an error of their own.
    return pair_records(engine_state().records, engine_state().ranges) ? Error::none : engine_status::undecided;
  });
}

void rhbcar(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b, const int32_t* icer_b,
            const int32_t* record, const int32_t* vertex_1, const int32_t* vertex_2, double* rows, int32_t* codes) {
  guarded([&] {
    const Operands operands = numbered_operands(tmat_a, icer_a, *na, tmat_b, icer_b);
    const CrossingRecord& crossing = engine_state().records[*record];
    const auto put_passage = [&](int slot, const Place& place, int32_t vertex) {
      // The vertex comes from the caller and not from the record, so one record can be looked at
      // in more than one way.
      const Passage passage = passage_at({place.w, place.angle, AtVertex{vertex}}, crossing.point, operands);
      put_in_slot(slot, passage.arriving, rows, codes);
      put_in_slot(slot + 1, passage.leaving, rows, codes);
    };
    put_passage(0, crossing.arrival, *vertex_1);
    // Only slot 2 is filled in this case; slot 3 keeps its old contents and must not be read as a
    // leaving element.
    if (*vertex_2 == whole_element_only) return put_in_slot(2, operands[crossing.departure.element()], rows, codes);
    put_passage(2, crossing.departure, *vertex_2);
  });
}

void rhbctm(const double* row, const int32_t* code, const int32_t* record, const int32_t* cut, const int32_t* side,
            double* cut_row) {
  guarded([&] {
    // Without a cut the row is copied and the record is never looked up, so its number does not
    // matter.
    if (*cut == no_cut) return store(element(row, code), cut_row);
    const CrossingRecord& crossing = engine_state().records[*record];
    // Side 0 is the contour on which the crossing arrives, and any other value the one on which it
    // departs.
    const Place& place = *side == 0 ? crossing.arrival : crossing.departure;
    // Only -1 trims the end; any other value that gets here trims the start.
    store(cut_at(element(row, code), *cut == end_at_point ? End::end : End::start, place, crossing.point), cut_row);
  });
}

void rhbnci(const double* rows, const int32_t* codes, const int32_t* pieces, const int32_t* count, int32_t* left,
            int32_t* status) {
  report(status, [&] {
    const Sides sides = classify_sides({passage_from(0, rows, codes), passage_from(2, rows, codes)},
                                       {pieces_listed(pieces, *count), pieces_listed(pieces + *count, *count)});
    left[0] = static_cast<int32_t>(sides.left.first);
    left[1] = static_cast<int32_t>(sides.left.second);
    // Returned after both results are stored, so the caller receives them along with the error.
    return sides.error;
  });
}

void rhbncir(const double* curvature_1, const int32_t* code_1, const double* curvature_2, const int32_t* code_2,
             const double* tolerance, double* difference, int32_t* equal) {
  // Each curvature travels with whether its element is a segment, which the number alone does not
  // tell the comparison.
  const CurvatureComparison comparison = compare_curvatures({*curvature_1, is_segment_code(*code_1)},
                                                            {*curvature_2, is_segment_code(*code_2)}, *tolerance);
  *difference = comparison.difference;
  *equal = comparison.equal;
}

void rhbvve(const double* rows, const int32_t* codes, const int32_t* end, int32_t* on_left, int32_t* status) {
  // Slots 0 and 1 hold the passage and slot 2 the element to be judged. If the question stays
  // open, on_left is 0 and the status 1, so the status has to be read first.
  const std::optional<bool> left = lies_on_left(passage_from(0, rows, codes), in_slot(2, rows, codes), End{*end});
  *on_left = left.value_or(false);
  *status = !left.has_value();
}

void rhbrt1(const int32_t* record, const int32_t* left, int32_t* status) {
  report_status(status, [&] {
    const bool known = apply_crossing_rule(engine_state().records, *record, left_pieces(left));
    return known ? Error::none : engine_status::undecided;
  });
}

void rhbrt2(const int32_t* start, const int32_t* end, const int32_t* left, int32_t* status) {
  report_failure(status, [&] {
    CrossingList& records = engine_state().records;
    // An overlap is settled from both of its ends at once, so this rule takes two records where
    // the others take one.
    const bool known = apply_overlap_rule(records[*start], records[*end], left_pieces(left));
    return known ? Error::none : engine_status::undecided;
  });
}

void rhbrt3(const int32_t* record, const int32_t* left) {
  guarded([&] { apply_cutting_rule(engine_state().records[*record], Pieces{*left}); });
}

void rhbrt4(const int32_t* record, const int32_t* piece, const int32_t* left) {
  // The last argument is a plain yes or no for the one piece given, unlike the sets of pieces in
  // the other rules.
  guarded([&] { apply_single_piece_rule(engine_state().records[*record], Pieces{*piece}, *left > 0); });
}
