/*
 * Turns one number into a line of fixed columns and back. The push functions format the value, add
 * the label field and pad the result; the reading functions cut the value field off again and
 * parse it, and fail if the line is short or holds no number. LineReader feeds them consecutive
 * lines from one block of memory.
 */
#include "contour_table/text/labelled_line.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

// Without a ";" find gives npos, and substr then keeps the whole label.
void push_line(LineStack stack, const std::string& value, std::string_view label) {
  if (stack) stack.push(line_holding(value + text_field(label.substr(0, label.find(';')), label_width)));
}

// Demands 16 + 30 = 46 characters although it returns only the first 16.
std::string_view value_field_of(std::string_view line) {
  if (line.size() < value_width + label_width) fail(text_error::ends_too_soon);
  return line.substr(0, value_width);
}

template <class Number>
Number required(std::optional<Number> number) {
  if (!number) fail(text_error::not_a_number);
  return *number;
}

}  // namespace

LabelledLine line_holding(std::string_view text) {
  LabelledLine line;
  line.fill(' ');
  std::ranges::copy(text.substr(0, line_width), line.begin());
  return line;
}

void push_integer_line(LineStack stack, int32_t value, std::string_view label) {
  const TrailEntry trail{"NRTL2I4 "};
  push_line(stack, integer_field(value, value_width), label);
}

void push_real_line(LineStack stack, double value, std::string_view label) {
  const TrailEntry trail{"NRTL2R8 "};
  push_line(stack, general_field(value), label);
}

int32_t integer_on(std::string_view line) {
  const TrailEntry trail{"NRTUDI4 "};
  return required(read_integer_field(value_field_of(line)));
}

double real_on(std::string_view line) {
  const TrailEntry trail{"NRTUDR8 "};
  return required(read_general_field(value_field_of(line)));
}

std::string_view LineReader::next_line() {
  // Checked before the address is formed; the third line starts at character 160.
  if (lines_read_ >= line_count_) fail(text_error::ends_too_soon);
  return {first_line_ + std::ptrdiff_t{line_width} * lines_read_++, line_width};
}

}  // namespace qor::contour_table
