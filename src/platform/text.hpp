// Formatted text: printed lines and fields of fixed width. Nothing here depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qor::inline platform {

/// Padded with blanks, or cut.
std::string text_field(std::string_view text, int width);
inline std::string blanks(int count) { return text_field("", count); }

// Numbers stand at the right of their field. One that does not fit fills it with asterisks.
std::string integer_field(int64_t value, int width);
std::string fixed_field(double value, int width, int decimals);

/// The general form: 8 significant digits in 16 characters, as `   12.500000    ` from 0.1 up to 1e8 and as
/// `  0.12500000E-03` otherwise.
inline constexpr int general_width = 16;
std::string general_field(double value);

// Reading ignores blanks and takes a blank field for 0. A field that holds no such number gives nothing.
std::optional<int32_t> read_integer_field(std::string_view field);
/// Without a decimal point, the last 8 digits are the decimals.
std::optional<double> read_general_field(std::string_view field);

// The free form of an item: a text as it stands, a number after one blank with as many digits as it needs.
inline std::string_view free_form(std::string_view text) { return text; }
std::string free_form(double value);
std::string free_form(std::integral auto value) { return ' ' + std::to_string(value); }

/// The items in free form, one after the other. Fields are texts, so this lays out fixed-form lines as well.
template <class... Items>
std::string line_of(const Items&... items) {
  std::string line;
  (line.append(free_form(items)), ...);
  return line;
}

void write_output_line(std::string line);
void write_error_line(std::string line);

/// Prints one line on standard output: `print_line("AREA", area)`, `print_line(" N = ", integer_field(n, 4))`.
template <class... Items>
void print_line(const Items&... items) {
  write_output_line(line_of(items...));
}

}  // namespace qor::inline platform
