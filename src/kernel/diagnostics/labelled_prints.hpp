// Labelled values in the diagnostic trace. They print nothing at level 0, and each line begins with the name of the
// innermost traced routine. Labels are cut to 16 characters.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/record_stack.hpp"

namespace qor::inline kernel {

inline constexpr int trace_label_width = 16;

void trace_message(std::string_view message);
void trace_integer(std::string_view label, int32_t value);
void trace_real(std::string_view label, double value);
void trace_text(std::string_view label, std::string_view text);
void trace_integers(std::string_view label, std::span<const int32_t> values);
void trace_reals(std::string_view label, std::span<const double> values);

// The records of a stack; nothing for a dead one.
void trace_integer_stack(std::string_view label, RawStack stack);
void trace_real_stack(std::string_view label, RawStack stack);
/// Prints its label whole.
void trace_text_stack(std::string_view label, RawStack stack);

/// A side with up to three integers per element. Null columns are left out.
struct DescribedSide {
  int count = 0;
  const double* tmat = nullptr;
  const int32_t* codes = nullptr;
  const int32_t* first_attributes = nullptr;
  const int32_t* second_attributes = nullptr;
  bool with_head_lines = true;
};

/// Prints its label whole. Without codes, every element is shown in the form of an arc, which leaves no value out.
void trace_side(std::string_view label, const DescribedSide& side);

}  // namespace qor::inline kernel
