/*
 * Formats labels, numbers, texts, stacks and sides for the trace. Each public function first asks
 * whether the trace is silent, so nothing is formatted or read at level 0. Most lines then go
 * through one helper that puts the innermost caller's name in front; the body of a side is printed
 * without it. Stacks carry no element type here, so the size of their records decides how they are
 * read.
 */
#include "kernel/diagnostics/labelled_prints.hpp"

#include <string>

#include "kernel/diagnostics/trace.hpp"
#include "kernel/elements/element.hpp"
#include "platform/text.hpp"

namespace qor::inline kernel {
namespace {

constexpr std::size_t characters_per_line = 52;
constexpr std::size_t longest_text = 1024;
constexpr int longest_text_record = 512;
constexpr int text_record_indent = 13;

bool silent() { return trace().level() == 0; }

template <class... Items>
void print_traced(const Items&... items) {
  print_line(trace().callers().innermost(), ": ", items...);
}

std::string label_field(std::string_view label) { return text_field(label, trace_label_width); }

std::string rendered(std::integral auto value) { return free_form(value); }
std::string rendered(std::floating_point auto value) { return fixed_field(value, 20, 10); }

// Cuts the text into pieces of 52 characters, with the head before the first and blanks before the
// others. A text of 120 characters gives pieces of 52, 52 and 16; an empty one still prints its
// head.
void print_in_pieces(std::string_view head, int indent, std::string_view text) {
  print_traced(head, text.substr(0, characters_per_line));
  for (std::size_t from = characters_per_line; from < text.size(); from += characters_per_line)
    print_traced(blanks(indent), text.substr(from, characters_per_line));
}

// Entries are numbered from 1. An empty array prints its heading alone.
template <class Number>
void trace_array(std::string_view label, std::span<const Number> values) {
  if (silent()) return;
  print_traced(" ARRAY CONTENTS : ", label_field(label));
  for (int i = 0; const Number value : values) print_traced(++i, ":  ", rendered(value));
}

void print_bad_record_size(std::string_view complaint, std::string_view advice) {
  print_traced("*****ERROR*****");
  print_traced(complaint);
  print_traced(advice);
  print_traced("***************");
}

// Takes the label as it is to appear: the number stacks pass it already cut, the text stack passes
// it whole.
void print_stack_head(std::string_view label, RawStack stack) {
  print_traced(stack.record_count() == 0 ? "     STACK IS EMPTY " : " STACK CONTENTS: ", label);
}

/// Prints the stack if its records have the size of a `Number`.
template <class Number>
bool print_stack_of(std::string_view label, RawStack stack) {
  // Only the size is compared, so a stack of 4-byte reals given to the integer print is shown as
  // integers.
  if (stack.record_bytes() != sizeof(Number)) return false;
  print_stack_head(label_field(label), stack);
  for (int k = 0; const Number value : RecordStack<Number>{stack.handle()}.items())
    print_traced("     ", ++k, "-> ", rendered(value));
  // True means that the size matched, even for an empty stack; otherwise the caller would go on to
  // complain about the record size.
  return true;
}

std::string side_value(double value) { return fixed_field(value, 12, 4); }

void print_element_head(const DescribedSide& side, int i, double first_real) {
  std::string line = " ICOU = " + integer_field(i + 1, 3);
  if (side.codes) line += "  ID = " + integer_field(side.codes[i], 2);
  line += "  TS = " + side_value(first_real);
  if (side.first_attributes) line += "  IP = " + integer_field(side.first_attributes[i], 6);
  if (side.second_attributes) line += "  IP1 = " + integer_field(side.second_attributes[i], 6);
  print_line(line);
}

// The first real appears only in the head line, so it is left out when head lines are switched
// off.
void print_element(const DescribedSide& side, int i) {
  constexpr double degrees_per_radian = 57.295779513082316;
  const std::string indent = blanks(27);
  // The offset is widened before the multiplication, so that it is not computed in int.
  const double* row = side.tmat + std::ptrdiff_t{Element::row_size} * i;
  if (side.with_head_lines) print_element_head(side, i, row[0]);
  print_line(indent, side_value(row[1]));
  print_line(indent, side_value(row[2]));
  // A segment ends after its fourth real. For an arc the fourth and fifth are angles, shown in
  // radians and degrees: 1.5707963 is followed by 90.0000.
  if (side.codes && is_segment_code(side.codes[i])) return print_line(indent, side_value(row[3]));
  for (const double angle : {row[3], row[4]})
    print_line(indent, side_value(angle), "  ==== EN DEG ==>", side_value(angle * degrees_per_radian));
}

}  // namespace

void trace_message(std::string_view message) {
  if (!silent()) print_traced(message);
}

void trace_integer(std::string_view label, int32_t value) {
  if (!silent()) print_traced(label_field(label), " ", rendered(value));
}

void trace_real(std::string_view label, double value) {
  if (!silent()) print_traced(label_field(label), " ", rendered(value));
}

void trace_text(std::string_view label, std::string_view text) {
  if (silent()) return;
  const std::string head = label_field(label) + " ";
  // A text over the limit is announced with its full length, and its first 1024 characters are
  // printed all the same.
  if (text.size() > longest_text) print_traced(head, text.size(), " LENGTH IS TOO LONG");
  // The indent is the label's width plus the blank after it, which puts later pieces under the
  // first.
  print_in_pieces(head, trace_label_width + 1, text.substr(0, longest_text));
}

void trace_integers(std::string_view label, std::span<const int32_t> values) { trace_array(label, values); }

void trace_reals(std::string_view label, std::span<const double> values) { trace_array(label, values); }

void trace_integer_stack(std::string_view label, RawStack stack) {
  if (silent() || !stack.is_alive()) return;
  // The two sizes differ, so at most one print takes the stack. The complaint comes only when both
  // refuse it.
  if (!print_stack_of<int16_t>(label, stack) && !print_stack_of<int32_t>(label, stack))
    print_bad_record_size("INCORRECT BITS FOR AN INTEGER", "CHECK WIDTH ");
}

void trace_real_stack(std::string_view label, RawStack stack) {
  if (silent() || !stack.is_alive()) return;
  if (!print_stack_of<float>(label, stack) && !print_stack_of<double>(label, stack))
    print_bad_record_size("INCORRECT BITS FOR A REAL", "CHECK WIDTH ");
}

void trace_text_stack(std::string_view label, RawStack stack) {
  if (silent() || !stack.is_alive()) return;
  if (stack.record_bytes() > longest_text_record)
    return print_bad_record_size("EXCEED BYTE LIMIT FOR CHARACTER", "LIMIT SET AT 512");
  print_stack_head(label, stack);
  // One buffer of exactly one record serves the whole loop, as each read fills it anew.
  std::string record = blanks(stack.record_bytes());
  for (int k = 1; k <= stack.record_count(); ++k) {
    stack.read_bytes(k, record.data(), record.size());
    print_in_pieces(line_of(k, "->      "), text_record_indent, record);
  }
}

void trace_side(std::string_view label, const DescribedSide& side) {
  if (silent()) return;
  print_traced(label);
  print_line("==========================");
  print_line("DESCRIPTION SIDE DU PROFIL");
  print_line("==========================");
  print_line("  NOMBRE D ELEMENTS SIDE: ", integer_field(side.count, 4));
  for (int i = 0; i < side.count; ++i) print_element(side, i);
}

}  // namespace qor::inline kernel
