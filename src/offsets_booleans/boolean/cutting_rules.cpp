/*
 * Decides for each record which piece of B lies on the right of A, then matches the ways onto A
 * with the ways off it. `keep_right_pieces` must run first: it drops records or swaps their
 * places, so that afterwards a record whose arrival is on B leads onto A. `pair_records` relies on
 * that direction and on the records still being in the order of A. Both report an undecided case
 * through the error trail and a false result.
 */
#include "offsets_booleans/boolean/cutting_rules.hpp"

#include "offsets_booleans/boolean/crossing_rules.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

/// The end of its whole contour at which a place lies, if any. A closed contour has none: it runs on through its start.
std::optional<End> contour_end_at(const Place& place, const Operands& operands) {
  const ElementRange contour = operands.range_of(place.element());
  if (squared_distance(start_point(operands[contour.first]), end_point(operands[contour.last])) < tol(TOL_POINT_SQ)) {
    return std::nullopt;
  }
  if (place.vertex == AtVertex::start && place.element() == contour.first) return End::start;
  if (place.vertex == AtVertex::end && place.element() == contour.last) return End::end;
  return std::nullopt;
}

bool judge_end_of_b(CrossingRecord& record, End end, const Operands& operands) {
  // An overlap that stops at an open end of B has no piece of B beyond it to judge.
  if (record.bounds_overlap()) {
    record.drop();
    return true;
  }
  const Passage a = passage_at(record.arrival, record.point, operands);
  const std::optional<bool> on_left = lies_on_left(a, operands[record.departure.element()], end);
  if (on_left) apply_single_piece_rule(record, end == End::start ? Pieces::leaving : Pieces::arriving, *on_left);
  return on_left.has_value();
}

bool judge(CrossingRecord& record, const Operands& operands) {
  // Tested before the junction is classified, because at an open end B has one piece only, where a
  // crossing is asked about both.
  if (const auto end = contour_end_at(record.departure, operands)) return judge_end_of_b(record, *end, operands);

  const PiecePair asked =
      record.bounds_overlap() ? pieces_outside_overlap(record) : PiecePair{Pieces::both, Pieces::both};
  const Sides sides = classify_sides(junction_at(record, operands), asked);
  if (sides.error == junction_error::undecided) return false;
  if (sides.error == junction_error::inside_overlap) {
    record.drop();
  } else if (record.bounds_overlap()) {
    // Just one piece of B was asked about, so any answer but `neither` means that this piece is on
    // the left.
    apply_single_piece_rule(record, asked.second, sides.left.second != Pieces::neither);
  } else {
    apply_cutting_rule(record, sides.left.second);
  }
  return true;
}

/// Pairs the records that have no open one between them; gives how many, or nothing for a record that is left alone.
std::optional<int> pair_neighbours(CrossingList& records, int last_of_a) {
  // The walk is cyclic, as A is closed: with 5 records, 2 is followed by 3 and 5 by 1.
  const auto after = [&](int number) { return number % records.size() + 1; };
  // The elements of A are numbered before those of B, so a higher number means arrival along B.
  const auto leads_onto_a = [&](int number) { return records[number].arrival.element() > last_of_a; };
  int paired = 0;
  // Inner pairs go first. For onto, onto, off, off this round pairs 2 with 3; the next pairs 1
  // with 4 and drops 2 and 3.
  for (int onto = 1; onto <= records.size(); ++onto) {
    if (!records[onto].is_open() || !leads_onto_a(onto)) continue;
    int off = after(onto);
    while (!records[off].is_open()) off = after(off);
    if (off == onto) return std::nullopt;
    if (leads_onto_a(off)) continue;
    records[onto].state = records[off].state = RecordState::paired;
    paired += 2;
    // The way along A between the two takes in whatever was paired there before.
    for (int between = after(onto); between != off; between = after(between)) records[between].drop();
  }
  return paired;
}

bool undecided(const char* trail_name) {
  error_trail().record(junction_error::undecided, trail_name);
  return false;
}

}  // namespace

bool keep_right_pieces(CrossingList& records, const Operands& operands) {
  // On failure the records before this one are already changed and nothing is compacted, so the
  // list is of no further use to the rules.
  for (CrossingRecord& record : records) {
    if (!judge(record, operands)) return undecided("RHBOTL;");
  }
  records.compact();
  return true;
}

void apply_cutting_rule(CrossingRecord& record, Pieces left_of_a) {
  if (left_of_a == Pieces::neither || left_of_a == Pieces::both) record.drop();
  // If B leaves on the left, its arriving piece is the one on the right: the result comes in along
  // B and goes on along A. If B arrives on the left, the record already leads from A to B.
  if (left_of_a == Pieces::leaving) record.swap_contours();
}

void apply_single_piece_rule(CrossingRecord& record, Pieces piece, bool left_of_a) {
  if (left_of_a) {
    record.drop();
  } else if (piece == Pieces::arriving) {
    record.swap_contours();
  }
}

bool pair_records(CrossingList& records, const ElementRangeTable& ranges) {
  for (int unpaired = records.size(); unpaired > 0;) {
    const std::optional<int> paired = pair_neighbours(records, ranges.first_range().last);
    if (!paired) return undecided("RHBOCI;");
    // A round without a pair changes nothing, so another would loop for ever.
    if (*paired == 0) break;
    unpaired -= *paired;
  }
  records.compact();
  records.sort();
  return true;
}

}  // namespace qor::offsets_booleans
