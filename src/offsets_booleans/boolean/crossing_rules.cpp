#include "offsets_booleans/boolean/crossing_rules.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "offsets_booleans/boolean/engine_status.hpp"

namespace qor::offsets_booleans {
namespace {

/// What the result does at a record, whose first contour is A and whose second is B.
enum class Way { a_to_b, b_to_a, stays_on_a, stays_on_b, both_ways, not_here };

struct CrossingRule {
  LeftPieces left;
  Way way;
};

struct OverlapRule {
  bool opposite;
  LeftPieces left;
  Way at_start;
  Way at_end;
};

using enum Pieces;
using enum Way;

constexpr CrossingRule crossing_rules[] = {
    {{arriving, leaving}, a_to_b},   //
    {{leaving, arriving}, b_to_a},   //
    {{both, both}, both_ways},       // the four cases of touching
    {{both, neither}, stays_on_a},   //
    {{neither, both}, stays_on_b},   //
    {{neither, neither}, not_here},  //
};

constexpr OverlapRule overlap_rules[] = {
    // A stretch that the contours run through in opposite senses is never part of the result.
    {true, {both, both}, a_to_b, b_to_a},
    {true, {arriving, leaving}, a_to_b, not_here},
    {true, {leaving, arriving}, not_here, b_to_a},
    {true, {neither, neither}, not_here, not_here},
    // One that they run through together always is, and one record is enough to lead through it.
    {false, {both, neither}, stays_on_a, not_here},
    {false, {neither, both}, stays_on_b, not_here},
    {false, {arriving, leaving}, not_here, a_to_b},
    {false, {leaving, arriving}, not_here, b_to_a},
};

void point_the_way(CrossingRecord& record, Way way) {
  if (way == b_to_a) record.swap_contours();
  if (way == stays_on_a) record.stay_on_arrival();
  if (way == stays_on_b) record.stay_on_departure();
}

void point_the_way_at_overlap(CrossingRecord& record, Way way) {
  record.state = way == not_here ? RecordState::merged : RecordState::paired;
  point_the_way(record, way);
}

/// Nothing can leave a stretch that both contours run through together.
void drop_records_inside_overlaps(CrossingList& records, const Operands& operands) {
  const auto ends_the_stretch = [](const CrossingRecord& record) {
    return record.bounds_overlap() && record.opens_overlap() == record.runs_opposite();
  };
  for (int start = 1; start <= records.size(); ++start) {
    if (!records[start].opens_overlap() || records[start].runs_opposite()) continue;
    const ElementRange contour = operands.range_of(records[start].arrival.element());
    int number = records.next_in_run(start, contour);
    for (; !ends_the_stretch(records[number]); number = records.next_in_run(number, contour)) {
      if (number == start) fail(engine_status::undecided);
      records[number].drop();
    }
  }
}

/// The records that were dropped for lying inside a stretch that the contours share.
using Drowned = std::vector<CrossingRecord>;

/// The sides at a record; nothing when `judged` has been dropped for lying inside an overlap.
std::optional<LeftPieces> sides_at(const CrossingRecord& record, PiecePair asked, const Operands& operands,
                                   CrossingRecord& judged, Drowned& drowned) {
  const Sides sides = classify_sides(junction_at(record, operands), asked);
  if (sides.error == Error::none) return sides.left;
  if (sides.error != junction_error::inside_overlap) fail(engine_status::undecided);
  judged.drop();
  drowned.push_back(judged);
  return std::nullopt;
}

void judge_crossing(CrossingList& records, int number, const Operands& operands, Drowned& drowned) {
  const auto left = sides_at(records[number], {both, both}, operands, records[number], drowned);
  if (left && !apply_crossing_rule(records, number, *left)) fail(engine_status::undecided);
}

/// A contour whose every record lies inside stretches that it shares with the other has met it nowhere that the
/// rules can read: it runs along the other all the way round, and neither keeping nor dropping it is known to be right.
void check_some_record_stays(const CrossingList& records, const Drowned& drowned, const Operands& operands) {
  for (const CrossingRecord& lost : drowned) {
    for (const int element : {lost.arrival.element(), lost.departure.element()}) {
      const ElementRange contour = operands.range_of(element);
      const auto stays = [&](const CrossingRecord& record) {
        return record.is_live() &&
               (contour.holds(record.arrival.element()) || contour.holds(record.departure.element()));
      };
      if (std::ranges::none_of(records, stays)) fail(engine_status::undecided);
    }
  }
}

void judge_overlap(CrossingList& records, int number, const Operands& operands, Drowned& drowned) {
  const int partner = records.partner_of(number);
  if (partner == 0) fail(engine_status::undecided);
  CrossingRecord& judged = records[number];
  CrossingRecord& start = judged.opens_overlap() ? judged : records[partner];
  CrossingRecord& end = judged.opens_overlap() ? records[partner] : judged;

  const auto at_start = sides_at(start, pieces_outside_overlap(start), operands, judged, drowned);
  if (!at_start) return;
  const auto at_end = sides_at(end, pieces_outside_overlap(end), operands, judged, drowned);
  if (at_end && !apply_overlap_rule(start, end, *at_start | *at_end)) fail(engine_status::undecided);
}

}  // namespace

void keep_left_pieces(CrossingList& records, const Operands& operands) {
  run_stage("RHBTLI;", [&] {
    drop_records_inside_overlaps(records, operands);
    const int found = records.size();
    Drowned drowned;
    for (int number = 1; number <= found; ++number) {
      if (!records[number].is_open()) continue;
      if (records[number].bounds_overlap()) {
        judge_overlap(records, number, operands, drowned);
      } else {
        judge_crossing(records, number, operands, drowned);
      }
    }
    check_some_record_stays(records, drowned, operands);
    records.compact();
    records.sort();
  });
}

bool apply_crossing_rule(CrossingList& records, int number, LeftPieces left) {
  const auto* rule = std::ranges::find(crossing_rules, left, &CrossingRule::left);
  if (rule == std::end(crossing_rules)) return false;
  CrossingRecord& record = records[number];
  point_the_way(record, rule->way);
  if (rule->way == not_here) record.drop();
  if (rule->way == both_ways) records.push_back({record.departure, record.arrival, record.point});
  return true;
}

bool apply_overlap_rule(CrossingRecord& start, CrossingRecord& end, LeftPieces left) {
  const auto* rule = std::ranges::find_if(overlap_rules, [&](const OverlapRule& candidate) {
    return candidate.opposite == start.runs_opposite() && candidate.left == left;
  });
  if (rule == std::end(overlap_rules)) return false;
  point_the_way_at_overlap(start, rule->at_start);
  point_the_way_at_overlap(end, rule->at_end);
  return true;
}

PiecePair pieces_outside_overlap(const CrossingRecord& record) {
  const bool b_enters = record.opens_overlap() != record.runs_opposite();
  return {record.opens_overlap() ? arriving : leaving, b_enters ? arriving : leaving};
}

}  // namespace qor::offsets_booleans
