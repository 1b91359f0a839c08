// What the exports of the boolean engine share.
#pragma once

#include "exports/door.hpp"
#include "offsets_booleans/boolean/engine.hpp"

namespace qor::door {

inline offsets_booleans::BooleanEngineState& engine_state() { return offsets_booleans::boolean_engine().state(); }

/// As `report`, with an EngineStatus for the error word.
template <class Work>
void report_status(int32_t* status, Work&& work) noexcept {
  report(status, std::forward<Work>(work));
  if (*status == word(Error::work_memory)) *status = word(offsets_booleans::engine_status::no_memory);
}

/// For the steps whose status is 1 after any failure.
template <class Work>
void report_failure(int32_t* status, Work&& work) noexcept {
  *status = guarded(std::forward<Work>(work));
}

inline offsets_booleans::StartParity start_parity(int32_t parity) {
  return is_true(parity) ? offsets_booleans::StartParity::odd : offsets_booleans::StartParity::even;
}

/// Operands that come without bounds: B's elements are the rest of those that the engine has numbered. Fails with 256
/// when A claims more than those.
inline offsets_booleans::Operands numbered_operands(const double* tmat_a, const int32_t* icer_a, int32_t na,
                                                    const double* tmat_b, const int32_t* icer_b) {
  const int numbered = engine_state().ranges.last_element();
  if (na < 0 || na > numbered) fail(Error::bad_argument);
  const int nb = numbered - na;
  return offsets_booleans::boolean_engine().operands({na, tmat_a, icer_a}, {nb, tmat_b, icer_b});
}

}  // namespace qor::door
