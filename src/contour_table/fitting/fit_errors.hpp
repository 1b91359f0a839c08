// The error words of the fitting. Those of the biarcs and the linking stand beside their code.
#pragma once

#include "platform/error.hpp"

namespace qor::contour_table::fit_error {

inline constexpr Error too_few_points{202};
inline constexpr Error coincident_points{203};
inline constexpr Error no_records{206};
inline constexpr Error bad_set_length{207};
inline constexpr Error nothing_bends{210};
inline constexpr Error turns_back{216};
inline constexpr Error degenerate_chord{217};
inline constexpr Error tolerance_too_small{218};
inline constexpr Error bad_mode{224};
inline constexpr Error no_two_crossings{226};
inline constexpr Error bad_step{227};
inline constexpr Error bad_kind{235};
inline constexpr Error no_reach{236};
inline constexpr Error bad_attributes{237};
inline constexpr Error gap{238};
inline constexpr Error bad_number{239};

}  // namespace qor::contour_table::fit_error
