// What the contour table keeps about a contour, and the words with which it refuses.
#pragma once

#include <cstdint>

#include "platform/error.hpp"

namespace qor::contour_table {

namespace table_error {
inline constexpr Error no_table{1};
inline constexpr Error no_such_plane{2};
inline constexpr Error no_such_number{3};
inline constexpr Error row_below_first{4};
inline constexpr Error row_beyond_last{5};
inline constexpr Error bad_code{6};  ///< also a negative count
inline constexpr Error no_elements{7};
inline constexpr Error wrong_state{8};
inline constexpr Error bad_mode{10};
inline constexpr Error number_before_plane{12};
inline constexpr Error range_not_fixed{13};
inline constexpr Error automatic_number{15};  ///< a warning: the row is sound
inline constexpr Error count_mismatch{19};
}  // namespace table_error

/// How a contour is found: its plane, and its number there.
struct ContourKey {
  int32_t plane = 0;
  int32_t number = 0;

  friend bool operator==(ContourKey, ContourKey) = default;
};

enum class AttributeCode : int32_t {
  NB_RANGS = 2,   ///< the row count
  TOL_TABLE = 4,  ///< one real for the whole table
  IFERME = 5,     ///< the closed flag
  IPLAN_REF = 6,
  NUMCON = 7,
  TMAT = 10,
  ICER = 11,
  ITYP_CONT1 = 12,  ///< optional, one for each row
  ITYP_CONT2 = 13,
  RVAL_CONT = 14,
  ITYP = 15,  ///< optional, one for each element
  ITYP2 = 16,
  ITYP3 = 17,
  RLISTE = 18,  ///< lists of reals, of any length
  RLIENS = 19,
  IGENER = 20,  ///< the generation in which the row was written
  IEXIST = 21,
  NB_ELEM = 100,
  NB_CONT_PLAN = 101,
  NB_LIENS = 102,
  IUSER = 1000,  ///< the first user integer
  RUSER = 2000,  ///< the first user real
};

/// A scalar of a row with the type in which it is read and written: `double`, `int32_t`, or an enum over that.
template <class Value>
struct Attribute {
  using Type = Value;
  AttributeCode code;
};

inline constexpr Attribute<int32_t> closed_flag{AttributeCode::IFERME};
inline constexpr Attribute<int32_t> first_type{AttributeCode::ITYP_CONT1};
inline constexpr Attribute<int32_t> second_type{AttributeCode::ITYP_CONT2};
inline constexpr Attribute<double> real_value{AttributeCode::RVAL_CONT};

/// The user integer of code 1000 + `k`, as in `constexpr auto kind = user_integer<Kind>(0);`.
template <class Value = int32_t>
constexpr Attribute<Value> user_integer(int k) {
  return {AttributeCode{static_cast<int32_t>(AttributeCode::IUSER) + k}};
}

/// The user real of code 2000 + `k`.
constexpr Attribute<double> user_real(int k) { return {AttributeCode{static_cast<int32_t>(AttributeCode::RUSER) + k}}; }

}  // namespace qor::contour_table
