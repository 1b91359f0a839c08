// Finding rows and reading them.
#include <algorithm>

#include "contour_table/table/contour_table.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {

using enum AttributeCode;

Ring& ContourTable::ring_of(const Row& row) { return rings_[{row.generation, row.key.plane}]; }

// Staying in the remembered plane keeps the cursor; entering another sends it to the first row.
// The shortcut compares the plane alone, so remembered_ring_ must be null or belong to
// generation_.
Ring& ContourTable::enter_plane(int32_t plane) {
  if (remembered_ring_ && plane == remembered_plane_) return *remembered_ring_;
  const auto found = rings_.find({generation_, plane});
  // discard_open_row can leave an empty ring in rings_, and row_at(0) would read past its end.
  if (found == rings_.end() || found->second.size() == 0) fail(table_error::no_such_plane, "NRTRIP  ");
  remembered_plane_ = plane;
  remembered_ring_ = &found->second;
  remembered_ring_->move_cursor(0);
  cursor_ring_ = remembered_ring_;
  return *remembered_ring_;
}

int ContourTable::find(ContourKey key) {
  const TrailEntry trail{"NRTRIN  "};
  require_keys();
  Ring& ring = enter_plane(key.plane);
  // The remembered ring may be returned while the cursor lies in another, after move_cursor; its
  // old position must then not choose among rows of one number.
  const int row = ring.find(key.number, &ring == cursor_ring_);
  cursor_ring_ = &ring;
  if (row == 0) fail(table_error::no_such_number);
  return row;
}

int ContourTable::first_row(int32_t plane) {
  {
    const TrailEntry trail{"NRTRIP  "};
    require_keys();
  }
  return enter_plane(plane).row_at(0);
}

void ContourTable::move_cursor(int row) {
  const TrailEntry trail{"NRTCMJ  "};
  require_row(row, current_);
  require_keys();
  Ring& ring = ring_of(row_at(row));
  ring.move_cursor(row_at(row).place_in_ring);
  cursor_ring_ = &ring;
}

// Wraps round: with rows 4, 6 and 9 in the current generation's ring, next_row(6) gives 9 marked
// as last, and next_row(9) gives 4 unmarked.
RingNeighbour ContourTable::next_row(int row) {
  const TrailEntry trail{"NRTRIC  "};
  require_row(row, static_cast<int>(rows_.size()));
  const int first = first_row(row_at(row).key.plane);
  const Ring& ring = ring_of(row_at(row));
  const int place = ring.after(row_at(row).place_in_ring);
  move_cursor(ring.row_at(place));
  return {ring.row_at(place), ring.row_at(ring.after(place)) == first};
}

// Does not wrap: the first row gives itself, marked. The cursor is not sent to the row given,
// though first_row resets it on entering another plane.
RingNeighbour ContourTable::previous_row(int row) {
  const TrailEntry trail{"NRTRIL  "};
  require_row(row, current_);
  const int first = first_row(row_at(row).key.plane);
  const int previous = ring_of(row_at(row)).row_at(std::max(row_at(row).place_in_ring - 1, 0));
  return {previous, previous == first};
}

int ContourTable::row_count() const {
  require_committed();
  return current_;
}

double ContourTable::table_tolerance() const {
  require_table();
  require(tolerance_.has_value());
  return *tolerance_;
}

const Row& ContourTable::row_by_number(int row, AttributeCode code) const {
  require_committed();
  // write_scalar stamps the generation together with the plane, so IGENER has no value before
  // IPLAN_REF is written.
  require(code != IGENER || states_.are_written(IPLAN_REF, IGENER));
  require_row(row, current_);
  return rows_[row - 1];
}

// Counts the first unbroken run, whatever the generation: planes 2, 2, 3, 2 give 2 for plane 2,
// and an absent plane gives 0.
int ContourTable::first_run_length(int32_t plane) const {
  require_committed();
  require(states_.are_written(RowStep::reals_length));
  const auto is_in_plane = [plane](const Row& row) { return row.key.plane == plane; };
  const auto end = rows_.begin() + current_;
  const auto first = std::find_if(rows_.begin(), end, is_in_plane);
  return static_cast<int>(std::find_if_not(first, end, is_in_plane) - first);
}

Scalar ContourTable::read_scalar(ContourKey key, AttributeCode code) {
  require_committed();
  if (code == NB_ELEM) {
    require(states_.are_written(RowStep::element_range));
    const int count = row_at(find(key)).elements.size();
    if (count == 0) fail(table_error::no_elements);
    return {.integer = count};
  }
  if (is_free_list(code) || code == NB_LIENS) {
    const AttributeCode list = code == NB_LIENS ? RLIENS : code;
    require(states_.are_written(length_step(list)));
    return {.integer = list_of(find(key), list).count};
  }
  require(!is_own_scalar(code) || is_filled(states_[code]));
  return scalar_at(find(key), code);
}

Scalar ContourTable::scalar_at(int row, AttributeCode code) {
  const Cell place = cell(row, code);
  return place.integer ? Scalar{.integer = *place.integer} : Scalar{.real = *place.real};
}

StoredList ContourTable::read_list(int row, AttributeCode code) {
  const TrailEntry trail{"NRTRIT  "};
  require_row(row, current_);
  const StoredList list = list_of(row, code);
  // ICER has no test of its own here: it counts as readable once TMAT is written.
  require(code == TMAT || code == ICER ? states_.are_written(TMAT) : is_filled(states_[code]));
  return list;
}

SideView ContourTable::read_side(ContourKey key) {
  const SideView side = row_at(find(key)).elements.side();
  if (!states_.are_written(TMAT)) fail(table_error::wrong_state, "NRTRIT  ");
  // A row has room for ITYP even when the table does not declare it, so without this test its
  // zeros would pass for attributes.
  return is_filled(states_[ITYP]) ? side : side.without_attributes();
}

}  // namespace qor::contour_table
