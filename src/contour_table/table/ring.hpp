#pragma once

#include <cstdint>
#include <vector>

#include "contour_table/table/number_index.hpp"

namespace qor::contour_table {

/// The rows of one plane in one generation, in the order of their writing. Places are counted from 0, and the first
/// follows the last.
class Ring {
 public:
  int size() const { return static_cast<int>(members_.size()); }
  int row_at(int place) const { return members_[place].row; }
  int after(int place) const { return place + 1 == size() ? 0 : place + 1; }

  /// Gives the new row's place. Want of memory leaves the ring as it was.
  int append(int row, int32_t number);
  void remove_last() noexcept;
  void exchange_numbers(int first_place, int second_place);

  void move_cursor(int place) { cursor_ = place; }

  /// The row of contour `number`, or 0. The cursor moves to it, or to the first row when there is none. A cursor that
  /// lies in another ring does not take part.
  int find(int32_t number, bool cursor_is_here);

 private:
  struct Member {
    int row;
    int32_t number;
  };

  /// In the place of a member's, for a number that was given more than once.
  static constexpr int ambiguous = -1;

  int walk_to(int32_t number, bool cursor_is_here) const;

  std::vector<Member> members_;
  NumberIndex index_;
  int cursor_ = 0;
};

}  // namespace qor::contour_table
