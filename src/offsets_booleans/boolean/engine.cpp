#include "offsets_booleans/boolean/engine.hpp"

#include <algorithm>

#include "kernel/loop_bridge.hpp"
#include "kernel/sides/box_index.hpp"
#include "offsets_booleans/boolean/crossing_cleanup.hpp"
#include "offsets_booleans/boolean/crossing_rules.hpp"
#include "offsets_booleans/boolean/cutting_rules.hpp"

namespace qor::offsets_booleans {

BooleanEngine& boolean_engine() {
  static BooleanEngine engine;
  return engine;
}

void BooleanEngine::begin(EngineMode mode) {
  release();
  state_.mode = mode;
  state_.magnification = Magnification::none;
}

void BooleanEngine::number_elements(ContourSetView a, ContourSetView b) { state_.ranges = {a, b}; }

void BooleanEngine::intersect(ContourSetView a, ContourSetView b) {
  run_stage("RHBIEC  ", [&] {
    // A number that is not finite meets everything and nothing: no rule can place it.
    if (!is_finite_side(a.elements()) || !is_finite_side(b.elements())) fail(engine_status::undecided);
    const int found_by_last_pair = find_crossings(a, b);
    if (keeps_start()) state_.start.after_search(a.elements(), state_.hits_of_a);
    if (state_.records.empty()) return;
    const bool any_at_vertex = std::ranges::any_of(state_.records, &CrossingRecord::is_at_vertex);
    const Operands both = operands(a.elements(), b.elements());

    state_.records.sort();
    link_records();
    if (found_by_last_pair % 2 != 0) {
      drop_unpaired_vertex_records(state_.records, state_.ranges);
      check_no_meeting_lost();
    }
    merge_overlaps();
    if (any_at_vertex) drop_duplicate_vertex_records(state_.records, state_.ranges);
    apply_rules(both);
    if (any_at_vertex) normalise_vertex_records(state_.records, both);
  });
}

namespace {

/// Enlarged, the gaps between contours that run side by side within the tolerance become wider than it, and their
/// meetings vanish. A contour that met the other at first is not to be judged by points that lie along it.
void check_meetings_kept(const HitCounts& hits, const HitCounts& first_hits) {
  for (std::size_t k = 0; k < std::min(hits.size(), first_hits.size()); ++k) {
    if (hits[k] == 0 && first_hits[k] > 0) fail(no_clear_test_point);
  }
}

/// Whether the two contours enclose the same region within the tolerance: the same turn, boxes and area.
bool coincide_within_tolerance(SideView a, SideView b) {
  const auto box_and_length = [](SideView contour) {
    std::pair<Box, double> measures{};
    for (int i = 1; i <= contour.size(); ++i) {
      measures.first.add(padded_box(contour[i]));
      measures.second += length(contour[i]);
    }
    return measures;
  };
  const auto [box_of_a, length_of_a] = box_and_length(a);
  const auto [box_of_b, length_of_b] = box_and_length(b);
  const double near = 2 * tol(TOL_POINT);
  if (distance(box_of_a.low, box_of_b.low) > near || distance(box_of_a.high, box_of_b.high) > near) return false;
  const double area_of_a = loop_area(a), area_of_b = loop_area(b);
  return area_of_a * area_of_b > 0 && std::abs(area_of_a - area_of_b) <= near * (length_of_a + length_of_b);
}

}  // namespace

/// Two contours of one turn that met and coincide within the tolerance share all that either encloses, so that
/// whichever way the rules took the stretches along each other, their boolean is never empty.
void BooleanEngine::check_not_emptied(ContourSetView a, ContourSetView b) const {
  if (state_.mode == EngineMode::open_against_set) return;
  for (int i = 1; i <= std::min(a.size(), static_cast<int>(state_.hits_of_a.size())); ++i) {
    for (int j = 1; j <= std::min(b.size(), static_cast<int>(state_.hits_of_b.size())); ++j) {
      if (state_.hits_of_a[i - 1] > 0 && state_.hits_of_b[j - 1] > 0 && coincide_within_tolerance(a[i], b[j])) {
        fail(engine_status::undecided);
      }
    }
  }
}

/// A contour that has records has met the other, and is assembled from them; with all of them dropped it would vanish
/// from the result whatever it is. Its meeting was seen by one pair of elements at a vertex and missed by the other.
void BooleanEngine::check_no_meeting_lost() const {
  const auto keeps_a_record = [&](int contour) {
    return std::ranges::any_of(state_.records, [&](const CrossingRecord& record) {
      return record.is_live() && (state_.ranges.contour_of(record.arrival.element()) == contour ||
                                  state_.ranges.contour_of(record.departure.element()) == contour);
    });
  };
  const int contours_of_a = static_cast<int>(state_.hits_of_a.size());
  for (int k = 1; k <= contours_of_a + static_cast<int>(state_.hits_of_b.size()); ++k) {
    const int hits = k <= contours_of_a ? state_.hits_of_a[k - 1] : state_.hits_of_b[k - contours_of_a - 1];
    if (hits > 0 && !keeps_a_record(k)) fail(engine_status::undecided);
  }
}

void BooleanEngine::begin_second_attempt() {
  state_.first_hits_of_a = state_.hits_of_a;
  state_.first_hits_of_b = state_.hits_of_b;
  state_.magnification = Magnification::thousandfold;
}

void BooleanEngine::judge_uncrossed(ContourSetView a, StartParity parity_of_a, ContourSetView b,
                                    StartParity parity_of_b) {
  run_stage("RHBECN  ", [&] {
    check_meetings_kept(state_.hits_of_a, state_.first_hits_of_a);
    check_meetings_kept(state_.hits_of_b, state_.first_hits_of_b);
    drop_covered_contours(a, state_.hits_of_a, b, parity_of_b);
    drop_covered_contours(b, state_.hits_of_b, a, parity_of_a);
  });
}

ContourSetView BooleanEngine::assemble(ContourSetView a, ContourSetView b) {
  Assembly& assembly = state_.assembly;
  run_stage("RHBCCP  ", [&] {
    assembly = {};
    if (state_.magnification != Magnification::none) assembly.mark_as_second_attempt();
    // Each record can cut one element of each operand in two.
    assembly.result().reserve(int64_t{a.element_count()} - a.bound(0) + b.element_count() + 2 * record_count());

    const Operands both = operands(a.elements(), b.elements());
    if (state_.mode == EngineMode::open_against_set && record_count() > 0) {
      assembly.store_open_chain(state_.records, both);
    }
    store_closed_chains(both);
    if (is_set_against_set()) store_uncrossed(a, b);
    if (assembly.result().view().empty()) {
      check_not_emptied(a, b);
      fail(engine_status::empty);
    }
    if (keeps_start()) state_.ranges = state_.start.after_assembly(assembly.result().view());
  });
  return assembly.result().view();
}

void BooleanEngine::release() noexcept {
  state_ = {.mode = state_.mode, .magnification = state_.magnification, .start = state_.start};
}

void BooleanEngine::link_records() {
  if (is_set_against_set()) {
    state_.records.link_by_contour(state_.ranges);
  } else {
    state_.records.link_as_one();
  }
}

void BooleanEngine::discount_dead_records() {
  for (const CrossingRecord& record : state_.records) {
    const int contour = state_.ranges.contour_of(record.arrival.element());
    if (!record.is_live() && contour <= std::ssize(state_.hits_of_a)) --state_.hits_of_a[contour - 1];
  }
  state_.records.compact();
}

void BooleanEngine::store_closed_chains(const Operands& operands) {
  const Error status = engine_status_of([&] { state_.assembly.store_closed_chains(state_.records, operands); });
  error_trail().record(status == engine_status::undecided ? chain_not_closed : status, "RHBCCI  ");
  pass_on(status);
}

void BooleanEngine::store_uncrossed(ContourSetView a, ContourSetView b) {
  state_.assembly.store_uncrossed(a, state_.hits_of_a);
  state_.assembly.store_uncrossed(b, state_.hits_of_b);
}

/// Gives how many records the last pair of contours made.
int BooleanEngine::find_crossings(ContourSetView a, ContourSetView b) {
  state_.records = {};
  state_.hits_of_a.assign(a.size(), 0);
  state_.hits_of_b.assign(b.size(), 0);
  std::vector<IndexedContour> contours_of_b;
  for (int j = 1; j <= b.size(); ++j) contours_of_b.emplace_back(b[j], a.element_count() + b.first_element(j));

  int found = 0;
  for (int i = 1; i <= a.size(); ++i) {
    const IndexedContour contour_of_a{a[i], a.first_element(i)};
    for (int j = 1; j <= b.size(); ++j) {
      const int before = record_count();
      add_crossings(contour_of_a, contours_of_b[j - 1], state_.magnification, state_.records);
      found = record_count() - before;
      state_.hits_of_a[i - 1] += found;
      state_.hits_of_b[j - 1] += found;
    }
  }
  return found;
}

void BooleanEngine::merge_overlaps() {
  const OverlapMerge outcome = offsets_booleans::merge_overlaps(state_.records, state_.ranges);
  if (outcome != OverlapMerge::partner_missing) return;
  error_trail().record(Error{static_cast<int32_t>(outcome)}, "RHBTET;");
  fail(engine_status::undecided);
}

void BooleanEngine::apply_rules(const Operands& operands) {
  CrossingList& records = state_.records;
  if (is_set_against_set()) {
    if (keeps_start()) state_.start.before_rules(records, state_.ranges);
    keep_left_pieces(records, operands);
    if (keeps_start()) state_.start.after_rules(records);
  } else if (!keep_right_pieces(records, operands) || !pair_records(records, state_.ranges)) {
    fail(engine_status::undecided);
  }
}

}  // namespace qor::offsets_booleans
