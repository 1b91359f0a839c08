/*
 * Turns crossing records into result contours. A chain leaves a record by its departure, runs
 * along that contour to the next arrival, and goes on from the departure of the record found
 * there, until it reaches the record it was meant to end at. Each stretch becomes a piece, which
 * is cut out of the operands' elements and appended to the result. The chain followed last is kept
 * in a member, so following must come before storing, and the records must be sorted by arrival
 * before either.
 */
#include "offsets_booleans/boolean/assembly.hpp"

#include "offsets_booleans/boolean/engine_status.hpp"
#include "offsets_booleans/boolean/junction.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr Error second_attempt_mark{1};

PieceElements elements_of(const ResultPiece& piece, const Operands& operands) {
  const int first = piece.from.element();
  const int last = piece.to.element();
  // A piece that ends where it starts is a full turn, made by a contour that touches the other at one point.
  const bool wraps = piece.to.w <= piece.from.w;
  const Element head = cut_at(operands[first], End::start, piece.from, piece.start);
  if (first == last && !wraps) {
    Element only = cut_at(head, End::end, piece.to, piece.end);
    if (only.is_segment()) only.row.back() = 0;
    return {only};
  }
  const Element tail = cut_at(operands[last], End::end, piece.to, piece.end);
  if (!wraps) return {head, operands.window(first + 1, last - 1), {}, tail};
  // On a contour of elements 5 to 8, a piece from 7 to 6 gives the cut 7, the whole 8, the whole 5
  // and the cut 6.
  const ElementRange contour = operands.range_of(first);
  return {head, operands.window(first + 1, contour.last), operands.window(contour.first, last - 1), tail};
}

}  // namespace

ContourSetView ResultContours::view() const {
  // The view of an empty result still needs one bound to point at.
  static constexpr int32_t no_contour[1] = {0};
  if (bounds_.empty()) return {0, no_contour, elements_.tmat(), elements_.icer(), elements_.ityp()};
  return {static_cast<int>(bounds_.size()) - 1, bounds_.data(), elements_.tmat(), elements_.icer(), elements_.ityp()};
}

void ResultContours::open_contour() {
  // There is one bound more than there are contours: contours of 4 and 3 elements give 0, 4, 7. A
  // new contour starts with its end at the current size, hence empty.
  if (bounds_.empty()) bounds_.push_back(0);
  bounds_.push_back(elements_.size());
}

void ResultContours::append(SideView elements) {
  if (elements.empty()) return;
  // Checks every code before the first change, so a refused append leaves the elements as they
  // were.
  for (int i = 1; i <= elements.size(); ++i) {
    if (!is_segment_code(elements.code(i)) && !is_arc_code(elements.code(i))) fail(engine_status::bad_element);
  }
  if (view().empty()) open_contour();
  elements_.append(elements);
  bounds_.back() = elements_.size();
}

void ResultContours::append_contour(SideView contour) {
  if (contour.empty()) return;
  open_contour();
  append(contour);
}

void Assembly::store_closed_chains(CrossingList& records, const Operands& operands) {
  for (int number = 1; number <= records.size(); ++number) {
    if (!records[number].is_live()) continue;
    // First and last are the same record, so it is dropped only when the chain comes back to it.
    follow_chain(records, number, number, operands);
    store_chain(operands);
  }
  // Waits until the loop is over, because compacting renumbers the records.
  records.compact();
}

void Assembly::store_open_chain(CrossingList& records, const Operands& operands) {
  run_stage("RHBCCO  ", [&] {
    const auto [first, last] = operands.range_of_b();
    // Two records stand for the ends of B, so that the open way can be followed like a chain. The
    // first has only a departure and is dropped from the outset: a chain that arrived there would
    // fail. It also shifts the other numbers up by one.
    records.push_front({.arrival = {},
                        .departure = Place::start_of(first, operands[first]),
                        .point = start_point(operands[first]),
                        .state = RecordState::dropped});
    records.push_back({Place::end_of(last, operands[last]), {}, end_point(operands[last])});
    follow_chain(records, 1, records.size(), operands);
    store_chain(operands);
    records.compact();
  });
}

void Assembly::store_uncrossed(ContourSetView contours, const HitCounts& hits) {
  for (int k = 1; k <= contours.size() && k <= std::ssize(hits); ++k) {
    if (hits[k - 1] == 0) result_.append_contour(contours[k]);
  }
}

// Ends because every step uses up a record. One that an earlier chain has used still bars the way: to go past it would
// put a stretch of contour into the result twice.
void Assembly::follow_chain(CrossingList& records, int first, int last, const Operands& operands) {
  chain_.clear();
  int number = first;
  do {
    const CrossingRecord& from = records[number];
    // The search runs on the contour of the departure, not of the arrival; this is where a chain
    // changes from one contour to another.
    number = records.next_arrival(from.departure.w, operands.range_of(from.departure.element()));
    if (number == 0) fail(engine_status::undecided);
    CrossingRecord& to = records[number];
    to.drop();
    chain_.push_back({from.departure, from.point, to.arrival, to.point});
  } while (number != last);
}

void Assembly::store_chain(const Operands& operands) {
  const TrailEntry trail{"RHBSCP  "};
  // A single piece is taken as the whole contour it departs on, which is copied uncut instead of
  // being split at the meeting point.
  if (chain_.size() == 1) {
    const ElementRange contour = operands.range_of(chain_.front().from.element());
    result_.append_contour(operands.window(contour.first, contour.last));
  } else if (!chain_.empty()) {
    result_.open_contour();
    for (const ResultPiece& piece : chain_) store_piece(elements_of(piece, operands));
  }
  if (second_attempt_) error_trail().record(second_attempt_mark, "RHBSCP  ");
}

void Assembly::store_piece(const PieceElements& piece) {
  result_.append(piece.first);
  // Without a last element, the first one is already cut at both ends.
  if (!piece.last) return;
  result_.append(piece.between);
  result_.append(piece.after_wrap);
  result_.append(*piece.last);
}

}  // namespace qor::offsets_booleans
