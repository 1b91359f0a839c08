#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "contour_table/table/attributes.hpp"
#include "kernel/sides/side_table.hpp"

namespace qor::contour_table {

constexpr bool is_between(AttributeCode code, AttributeCode first, AttributeCode last) {
  return code >= first && code <= last;
}
constexpr bool is_optional(AttributeCode c) { return is_between(c, AttributeCode::ITYP_CONT1, AttributeCode::ITYP3); }
constexpr bool is_element_attribute(AttributeCode c) {
  return is_between(c, AttributeCode::ITYP, AttributeCode::ITYP3);
}
constexpr bool is_integer_list(AttributeCode c) { return c == AttributeCode::ICER || is_element_attribute(c); }
constexpr bool is_free_list(AttributeCode c) { return c == AttributeCode::RLISTE || c == AttributeCode::RLIENS; }

inline constexpr std::array element_attribute_codes{AttributeCode::ITYP, AttributeCode::ITYP2, AttributeCode::ITYP3};
inline constexpr std::array optional_codes{AttributeCode::ITYP_CONT1, AttributeCode::ITYP_CONT2,
                                           AttributeCode::RVAL_CONT,  AttributeCode::ITYP,
                                           AttributeCode::ITYP2,      AttributeCode::ITYP3};

/// The elements of one row. Each row has memory of its own, so that a view of it outlives the growth of the table.
class RowElements {
 public:
  RowElements() = default;
  explicit RowElements(int size)
      : reals_(std::size_t{Element::row_size} * size), integers_(std::size_t{integer_lists} * size) {}

  int size() const { return static_cast<int>(integers_.size() / integer_lists); }
  std::span<double> reals() { return reals_; }

  /// ICER, ITYP, ITYP2 or ITYP3.
  std::span<int32_t> integers(AttributeCode code) {
    const int list =
        code == AttributeCode::ICER ? 0 : 1 + static_cast<int>(code) - static_cast<int>(AttributeCode::ITYP);
    const std::size_t length = size();
    return std::span{integers_}.subspan(list * length, length);
  }

  SideTable side() {
    return {size(), reals_.data(), integers(AttributeCode::ICER).data(), integers(AttributeCode::ITYP).data()};
  }

 private:
  static constexpr int integer_lists = 1 + element_attribute_codes.size();

  std::vector<double> reals_;
  std::vector<int32_t> integers_;  // the lists one after the other
};

/// One stored contour. It has room for every optional attribute, declared or not.
struct Row {
  ContourKey key;
  int32_t generation = 0;
  int place_in_ring = 0;
  int32_t closed = 0;
  int32_t first_type = 0;
  int32_t second_type = 0;
  double value = 0;
  RowElements elements;
  std::vector<double> reals;  ///< RLISTE
  std::vector<double> links;  ///< RLIENS

  std::vector<double>& list(AttributeCode code) { return code == AttributeCode::RLISTE ? reals : links; }
};

}  // namespace qor::contour_table
