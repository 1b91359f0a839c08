/*
 * Turns numbers into text fields and reads them back through the standard character conversions.
 * Number fields pass through one alignment step that replaces an oversized number with asterisks.
 * Input fields first lose their blanks, and what remains must parse to its last character.
 */
#include "platform/text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

namespace qor::inline platform {
namespace {

constexpr int significant_digits = 8;
constexpr int exponent_width = 4;

template <class... Format>
std::string digits_of(double value, Format... format) {
  std::array<char, 512> buffer;  // The largest real has 309 digits before its point.
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

std::string right_aligned(const std::string& number, int width) {
  if (std::cmp_greater(number.size(), width)) return std::string(width, '*');
  return std::string(width - number.size(), ' ') + number;
}

// Blanks between digits go too, so "1 2" reads as 12.
std::string without_blanks(std::string_view field) {
  std::string text(field);
  std::erase(text, ' ');
  return text;
}

bool is_sign(char c) { return c == '+' || c == '-'; }

/// Reads a number that fills the whole text.
template <class Number>
std::optional<Number> parse(std::string_view text) {
  // The standard parser takes a minus but no plus, so one leading plus is dropped. The look at the
  // next character keeps "+-5" from reading as -5.
  if (text.size() > 1 && text[0] == '+' && !is_sign(text[1])) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// An exponent is marked by a letter, by its sign, or by both.
std::optional<int32_t> parse_exponent(std::string_view text) {
  if (text.empty()) return 0;
  if (std::string_view("EeDd").find(text[0]) != std::string_view::npos) text.remove_prefix(1);
  return parse<int32_t>(text);
}

void write_line(std::string line, std::FILE* stream) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::string text_field(std::string_view text, int width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string integer_field(int64_t value, int width) { return right_aligned(std::to_string(value), width); }

std::string fixed_field(double value, int width, int decimals) {
  std::string number = digits_of(value, std::chars_format::fixed, decimals);
  // Without decimals the conversion writes no point, so 12 becomes "12."; infinities and NaN get
  // none.
  if (decimals == 0 && std::isfinite(value)) number += '.';
  return right_aligned(number, width);
}

std::string general_field(double value) {
  const auto fixed_form = [](double number, int decimals) {
    return fixed_field(number, general_width - exponent_width, decimals) + blanks(exponent_width);
  };
  // Passing a plain 0 drops the sign of a negative zero.
  if (value == 0) return fixed_form(0, significant_digits - 1);
  if (!std::isfinite(value)) return right_aligned(digits_of(value), general_width);

  // The form depends on the rounded value, so round first: d.ddddddde+xx.
  const std::string rounded = digits_of(std::abs(value), std::chars_format::scientific, significant_digits - 1);
  // The exponent belongs to a mantissa that starts with "0.", hence the 1: 12.5 rounds to
  // 1.2500000e+01, gives 2 and prints with 6 decimals. 99999999.6 rounds to 1.0000000e+08, gives 9
  // and takes the exponent form.
  const int exponent = parse_exponent(rounded.substr(rounded.find('e'))).value_or(0) + 1;
  if (exponent >= 0 && exponent <= significant_digits) return fixed_form(value, significant_digits - exponent);

  std::string number = value < 0 ? "-0." : "0.";
  number += rounded[0] + rounded.substr(2, significant_digits - 1);
  number += exponent < 0 ? "E-" : "E+";
  // Three digits still fit: -0.12345678E-100 fills exactly 16 characters.
  if (std::abs(exponent) < 10) number += '0';
  return right_aligned(number + std::to_string(std::abs(exponent)), general_width);
}

std::optional<int32_t> read_integer_field(std::string_view field) {
  const std::string text = without_blanks(field);
  return text.empty() ? 0 : parse<int32_t>(text);
}

std::optional<double> read_general_field(std::string_view field) {
  const std::string text = without_blanks(field);
  if (text.empty()) return 0.0;
  // The mantissa stops at the first character after a leading sign that is neither digit nor
  // point, so "1.5-3" splits into "1.5" and "-3" and reads as 0.0015.
  const std::string mantissa = text.substr(0, text.find_first_not_of("0123456789.", is_sign(text[0]) ? 1 : 0));
  const std::optional<int64_t> exponent = parse_exponent(text.substr(mantissa.size()));
  if (!exponent) return std::nullopt;
  const int implied_decimals = mantissa.find('.') == std::string::npos ? significant_digits : 0;
  // A mantissa without a point is scaled through the exponent: "12345678" becomes "12345678e-8",
  // which is 0.12345678. The 64-bit exponent leaves room for the subtraction.
  return parse<double>(mantissa + 'e' + std::to_string(*exponent - implied_decimals));
}

std::string free_form(double value) { return ' ' + digits_of(value); }

void write_output_line(std::string line) { write_line(std::move(line), stdout); }
void write_error_line(std::string line) { write_line(std::move(line), stderr); }

}  // namespace qor::inline platform
