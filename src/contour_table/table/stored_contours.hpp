// The contour table as the library itself uses it: store a contour in one call, read it as a view.
// Everything here fails with a `table_error`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "contour_table/table/attributes.hpp"
#include "kernel/sides/side_table.hpp"

namespace qor::contour_table {

// ---- The table as a whole ----

/// What every row of a table carries beside its keys and elements.
struct TableLayout {
  std::initializer_list<AttributeCode> optional_attributes;
  int user_integers = 0;
  int user_reals = 0;
  double tolerance = 0;  ///< TOL_TABLE
};

/// Starts an empty table in generation 1, in the place of any other.
void create_table(const TableLayout& layout);
void delete_table();
bool table_exists();

/// Rows of every generation count.
int row_count();

/// Contours are found only in the generation in which they were stored. Gives the former generation; fails with 228
/// when that is the same.
int32_t set_generation(int32_t generation);

/// Gives `new_type` to the rows whose ITYP_CONT1 or ITYP_CONT2 is `old_type`, and frees their elements. A user integer
/// is accepted, and matches no row.
void retype_and_compact(AttributeCode code, int32_t old_type, int32_t new_type);

// ---- Contours ----

/// As the number of a new contour, asks for minus its row number.
inline constexpr int32_t automatic_number = 0;

/// Adds a row with the contour's elements as they are, their attributes as ITYP, and every other attribute 0. Gives its
/// number. The contour may be a stored one. A failure leaves the table as it was.
int32_t store(ContourKey key, SideView contour, bool closed);

/// The elements, with ITYP as their attributes. The view stays valid while other rows come and go, until this row is
/// compacted or the table deleted, and it shows every later edit of the row: copy it to keep a contour across
/// `reverse_stored`.
SideView stored(ContourKey key);

/// Fails with 7 when there is none.
int element_count(ContourKey key);

/// Turns the direction of travel round in place, with the attributes of the elements.
void reverse_stored(ContourKey key);

// ---- Attributes ----

int32_t integer_attribute(ContourKey key, AttributeCode code);
double real_attribute(ContourKey key, AttributeCode code);
void set_integer_attribute(ContourKey key, AttributeCode code, int32_t value);
void set_real_attribute(ContourKey key, AttributeCode code, double value);

template <class Value>
Value get(ContourKey key, Attribute<Value> attribute) {
  if constexpr (std::is_same_v<Value, double>) {
    return real_attribute(key, attribute.code);
  } else {
    return static_cast<Value>(integer_attribute(key, attribute.code));
  }
}

template <class Value>
void set(ContourKey key, Attribute<Value> attribute, typename Attribute<Value>::Type value) {
  if constexpr (std::is_same_v<Value, double>) {
    set_real_attribute(key, attribute.code, value);
  } else {
    set_integer_attribute(key, attribute.code, static_cast<int32_t>(value));
  }
}

/// ICER, ITYP, ITYP2 or ITYP3, for as long as a `stored` view lives.
std::span<const int32_t> element_attributes(ContourKey key, AttributeCode code = AttributeCode::ITYP);

/// There must be one value for each element.
void set_element_attributes(ContourKey key, std::span<const int32_t> values, AttributeCode code = AttributeCode::ITYP);

}  // namespace qor::contour_table
