#include "contour_table/table/ring.hpp"

#include <utility>

#include "platform/scope_exit.hpp"

namespace qor::contour_table {

int Ring::append(int row, int32_t number) {
  const int place = size();
  members_.push_back({row, number});
  ScopeExit undo{[this] { members_.pop_back(); }};
  const auto [entry, is_new] = places_.try_emplace(number, place);
  if (!is_new) entry->second = ambiguous;
  undo.dismiss();
  return cursor_ = place;
}

void Ring::remove_last() noexcept {
  const auto entry = places_.find(members_.back().number);
  if (entry->second != ambiguous) places_.erase(entry);
  members_.pop_back();
  cursor_ = 0;
}

void Ring::exchange_numbers(int first_place, int second_place) {
  std::swap(members_[first_place].number, members_[second_place].number);
  for (const int place : {first_place, second_place}) {
    int& indexed = places_.at(members_[place].number);
    if (indexed != ambiguous) indexed = place;
  }
  cursor_ = second_place;
}

int Ring::find(int32_t number) {
  if (members_[cursor_].number == number && members_[after(cursor_)].number != number) return row_at(cursor_);
  const auto entry = places_.find(number);
  if (entry == places_.end()) return 0;
  cursor_ = entry->second == ambiguous ? walk_to(number) : entry->second;
  return row_at(cursor_);
}

// Among rows of one number, the one after the cursor is preferred, and the first of the ring comes last.
int Ring::walk_to(int32_t number) const {
  if (members_[after(cursor_)].number == number) return after(cursor_);
  int place = after(0);
  while (place != 0 && members_[place].number != number) place = after(place);
  return place;
}

}  // namespace qor::contour_table
