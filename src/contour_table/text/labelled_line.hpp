// A line of 80 characters that holds one value: the value in columns 1 to 16, its label in 17 to 46, then blanks.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/record_stack.hpp"
#include "platform/text.hpp"

namespace qor::contour_table {

namespace text_error {
inline constexpr Error not_a_number{2};
inline constexpr Error ends_too_soon{3};  ///< a line, or a run of lines
}  // namespace text_error

inline constexpr int line_width = 80;
inline constexpr int value_width = general_width;
inline constexpr int label_width = 30;

using LabelledLine = std::array<char, line_width>;
using LineStack = RecordStack<LabelledLine>;

/// Padded with blanks, or cut.
LabelledLine line_holding(std::string_view text);

// A label ends before its first ";". Without a stack these do nothing.
void push_integer_line(LineStack stack, int32_t value, std::string_view label);
void push_real_line(LineStack stack, double value, std::string_view label);

// The line must reach to the end of its label, though no reader checks what that says.
int32_t integer_on(std::string_view line);
double real_on(std::string_view line);
inline std::string_view label_on(std::string_view line) { return line.substr(value_width, label_width); }

/// Reads the values of lines that follow one another in memory. Reading beyond the last fails with `ends_too_soon`.
class LineReader {
 public:
  LineReader(const char* first_line, int32_t line_count) : first_line_{first_line}, line_count_{line_count} {}

  int32_t next_integer() { return integer_on(next_line()); }
  double next_real() { return real_on(next_line()); }

  /// A line that could not be understood counts as read.
  int32_t lines_read() const { return lines_read_; }

 private:
  std::string_view next_line();

  const char* first_line_;
  int32_t line_count_;
  int32_t lines_read_ = 0;
};

}  // namespace qor::contour_table
