// The words that police the writing of a row. They describe the current row only, whichever row is read.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "contour_table/table/attributes.hpp"

namespace qor::contour_table {

enum class AttributeState : int32_t {
  undeclared = -1,
  declared = 0,  ///< and no row opened since
  written = 1,
  pending = 2,
  defaulted = 3,
  pending_default = 4,
};

constexpr bool is_pending(AttributeState s) {
  return s == AttributeState::pending || s == AttributeState::pending_default;
}
constexpr bool is_filled(AttributeState s) { return s == AttributeState::written || s == AttributeState::defaulted; }

/// The steps in the writing of a row that are not attributes of their own.
enum class RowStep { ring_link, element_range, reals_length, links_length };

constexpr RowStep length_step(AttributeCode list) {
  return list == AttributeCode::RLISTE ? RowStep::reals_length : RowStep::links_length;
}

class AttributeStates {
 public:
  /// The states of a new table.
  static AttributeStates initial();

  /// For the codes 5 to 7 and 10 to 20.
  AttributeState& operator[](AttributeCode code) { return words_[place_of(code)]; }
  AttributeState operator[](AttributeCode code) const { return words_[place_of(code)]; }
  AttributeState& operator[](RowStep step) { return words_[static_cast<int>(step)]; }
  AttributeState operator[](RowStep step) const { return words_[static_cast<int>(step)]; }

  template <class... Subjects>
  bool are_written(Subjects... subjects) const {
    return (((*this)[subjects] == AttributeState::written) && ...);
  }
  bool any_pending() const { return std::ranges::any_of(words_, is_pending); }
  /// Whether something is pending that no default fills: a row in this state cannot be closed.
  bool any_pending_without_default() const;

  /// Makes everything pending that a new row must be given.
  void open_row();

 private:
  static constexpr int steps = 4;
  static constexpr int keys = 3;  // the closed flag, the plane and the number
  static constexpr int others = 11;

  static constexpr int place_of(AttributeCode code) {
    const auto from = [code](AttributeCode first) { return static_cast<int>(code) - static_cast<int>(first); };
    return code < AttributeCode::TMAT ? steps + from(AttributeCode::IFERME) : steps + keys + from(AttributeCode::TMAT);
  }

  std::array<AttributeState, steps + keys + others> words_{};
};

}  // namespace qor::contour_table
