/*
 * Keeps the rows of one plane in writing order and finds them by contour number. members_ holds
 * the order, index_ leads from a number to its place, and find leaves cursor_ on its result. A
 * number given once is answered from index_; a repeated one is marked ambiguous and sought by a
 * walk through members_.
 */
#include "contour_table/table/ring.hpp"

#include <utility>

namespace qor::contour_table {

int Ring::append(int row, int32_t number) {
  const int place = size();
  // Growth of the index comes first: if either step runs out of memory, members_ is still
  // unchanged.
  index_.reserve(members_.size() + 1);
  members_.push_back({row, number});
  NumberIndex::Entry& entry = index_[number];
  entry = {number, row, entry.row == 0 ? place : ambiguous};
  return cursor_ = place;
}

void Ring::remove_last() noexcept {
  NumberIndex::Entry& entry = index_[members_.back().number];
  // An ambiguous entry stays so even if one row is left; the walk still finds it.
  if (entry.place != ambiguous) entry = {};
  members_.pop_back();
  cursor_ = 0;
}

void Ring::exchange_numbers(int first_place, int second_place) {
  std::swap(members_[first_place].number, members_[second_place].number);
  for (const int place : {first_place, second_place}) {
    NumberIndex::Entry& entry = index_[members_[place].number];
    if (entry.place != ambiguous) entry = {entry.number, row_at(place), place};
  }
  cursor_ = second_place;
}

int Ring::find(int32_t number, bool cursor_is_here) {
  const NumberIndex::Entry& entry = index_[number];
  if (entry.row == 0) {
    cursor_ = 0;
    return 0;
  }
  if (entry.place == ambiguous) return row_at(cursor_ = walk_to(number, cursor_is_here));
  cursor_ = entry.place;
  return entry.row;
}

// Among rows of one number, the one after the cursor is preferred, then the cursor's own; the first of the ring comes
// last.
int Ring::walk_to(int32_t number, bool cursor_is_here) const {
  if (cursor_is_here && members_[after(cursor_)].number == number) return after(cursor_);
  if (cursor_is_here && members_[cursor_].number == number) return cursor_;
  // With numbers 5, 7, 5 and the cursor elsewhere, the walk gives place 2; place 0 is the answer
  // when no other fits.
  int place = after(0);
  while (place != 0 && members_[place].number != number) place = after(place);
  return place;
}

}  // namespace qor::contour_table
