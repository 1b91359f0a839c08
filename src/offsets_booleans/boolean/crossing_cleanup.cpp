/*
 * Thins out the records that several elements produce for one meeting, and joins overlaps that
 * continue across a vertex. Two records are compared by distance first and then by their passage
 * on each operand, since a contour may run through one point twice. Dropping and merging only mark
 * a record's state; the list itself changes where it is compacted or sorted, and either leaves the
 * links stale. The walks along links therefore need a list that has been sorted and then linked.
 */
#include "offsets_booleans/boolean/crossing_cleanup.hpp"

#include <vector>

namespace qor::offsets_booleans {
namespace {

/// Whether two places at one point lie on one element, or on either side of a vertex.
bool are_one_passage(const Place& a, const Place& b, const ElementRangeTable& ranges) {
  if (a.element() == b.element()) return true;
  const ElementRange contour = ranges.range_of(a.element());
  const auto leads_into = [&](const Place& before, const Place& after) {
    // The end of element 2 and the start of element 3 match when 3 follows 2 on the contour. Both
    // orders are tried, as either record may come first.
    return before.vertex == AtVertex::end && after.vertex == AtVertex::start &&
           contour.next(before.element()) == after.element();
  };
  return contour.holds(b.element()) && (leads_into(a, b) || leads_into(b, a));
}

Kinship kinship_of(const CrossingRecord& a, const CrossingRecord& b, const ElementRangeTable& ranges) {
  // Compares squares to spare the root: at the usual scale, points up to 0.001 apart count as one.
  // Below, the arrival serves as the place on A and the departure as the place on B.
  if (squared_distance(a.point, b.point) > tol(TOL_POINT_SQ)) return Kinship::apart;
  if (!are_one_passage(a.arrival, b.arrival, ranges)) return Kinship::other_passage_of_a;
  if (!are_one_passage(a.departure, b.departure, ranges)) return Kinship::other_passage_of_b;
  return Kinship::same_meeting;
}

/// Follows the overlap from `start` to `end` through those that continue it; gives its last end, or 0.
int extend_overlap(CrossingList& records, int start, int end, const ElementRangeTable& ranges) {
  // The search does the merging as well: merge_joint marks both records as soon as it accepts one.
  // The far end of the overlap so joined is then the end to extend. A missing partner makes the
  // end 0 and stops the loop.
  while (end != 0) {
    const int sequel = records.find_along_links(start, [&](int other) {
      return other != end && records[other].is_open() &&
             merge_joint(records[end], records[other], ranges) == Kinship::same_meeting;
    });
    if (sequel == 0) break;
    end = records.partner_of(sequel);
  }
  return end;
}

}  // namespace

Kinship drop_duplicate(CrossingRecord& record, CrossingRecord& other, const ElementRangeTable& ranges) {
  const Kinship kinship = kinship_of(record, other, ranges);
  // When both records bound an overlap, it is the first that goes.
  if (kinship == Kinship::same_meeting) (other.bounds_overlap() ? record : other).drop();
  return kinship;
}

Kinship merge_joint(CrossingRecord& record, CrossingRecord& other, const ElementRangeTable& ranges) {
  const Kinship kinship = kinship_of(record, other, ranges);
  if (kinship != Kinship::same_meeting) return kinship;
  // A joint needs one record that opens an overlap and one that closes one; two of a kind are left
  // unmarked.
  if (!record.bounds_overlap() || !other.bounds_overlap() || record.opens_overlap() == other.opens_overlap()) {
    return Kinship::no_joint;
  }
  record.state = other.state = RecordState::merged;
  return Kinship::same_meeting;
}

void drop_unpaired_vertex_records(CrossingList& records, const ElementRangeTable& ranges) {
  const auto joins_two_elements = [&](const Place& place) {
    if (place.vertex == AtVertex::no) return false;
    const ElementRange contour = ranges.range_of(place.element());
    return contour.first != contour.last;
  };
  // Holds the records still without a twin. The pointers stay valid because the list does not
  // change size before the end.
  std::vector<CrossingRecord*> waiting;
  for (CrossingRecord& record : records) {
    if (!joins_two_elements(record.arrival) && !joins_two_elements(record.departure)) continue;
    const auto twin = std::find_if(waiting.begin(), waiting.end(), [&](const CrossingRecord* other) {
      return squared_distance(record.point, other->point) < tol(TOL_POINT_SQ);
    });
    if (twin == waiting.end()) {
      waiting.push_back(&record);
    } else {
      // Both are now settled. Of three records at one point the first two pair off, and the third
      // waits and is dropped.
      waiting.erase(twin);
    }
  }
  for (CrossingRecord* record : waiting) record->drop();
}

OverlapMerge merge_overlaps(CrossingList& records, const ElementRangeTable& ranges) {
  OverlapMerge outcome = OverlapMerge::done;
  for (int start = 1; start <= records.size(); ++start) {
    if (!records[start].opens_overlap() || !records[start].is_open()) continue;
    const int first_end = records.partner_of(start);
    const int last_end = extend_overlap(records, start, first_end, ranges);
    if (last_end == 0) return OverlapMerge::partner_missing;
    if (first_end > start + 1) outcome = OverlapMerge::done_with_records_between;
    // The last end takes over the number of the first, so that partner_of finds it from the start.
    // With ends 1 and 2 continued by 3 and 4, records 2 and 3 are merged and 4 is renumbered 2.
    records[last_end].overlap = records[first_end].overlap;
  }
  return outcome;
}

void drop_duplicate_vertex_records(CrossingList& records, const ElementRangeTable& ranges) {
  for (int number = 1; number <= records.size(); ++number) {
    if (records[number].state == RecordState::dropped) continue;
    records.find_along_links(number, [&](int other) {
      const Kinship kinship = drop_duplicate(records[number], records[other], ranges);
      // True ends the walk. In sorted order the records of one place on A stand together, so the
      // first that lies apart, or on another passage of A, closes the group. Another passage of B
      // may still have duplicates behind it.
      return kinship == Kinship::apart || kinship == Kinship::other_passage_of_a;
    });
  }
  records.compact();
}

void normalise_vertex_records(CrossingList& records, const Operands& operands) {
  for (CrossingRecord& record : records) {
    if (record.arrival.vertex == AtVertex::start) {
      const int before = operands.previous(record.arrival.element());
      record.arrival = Place::end_of(before, operands[before]);
    }
    if (record.departure.vertex == AtVertex::end) {
      const int after = operands.next(record.departure.element());
      record.departure = Place::start_of(after, operands[after]);
    }
  }
  // An arrival moved across the start of its contour changes its place in the order: on elements 5
  // to 8, one at the start of 5 goes to the end of 8.
  records.sort();
}

}  // namespace qor::offsets_booleans
