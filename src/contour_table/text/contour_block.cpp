/*
 * Writes one contour as lines on a stack and reads one back from lines. Both sides keep one order:
 * mode, element count, then for each element its number, code and reals, with the attribute last
 * in the mode that has them. push_element and read_element must therefore change together.
 */
#include "contour_table/text/contour_block.hpp"

#include <algorithm>
#include <cmath>

#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr double largest_fifth_real_of_segment = 0.001;

void push_element(LineStack stack, BlockMode mode, int number, const Element& element) {
  push_integer_line(stack, number, "-EME ELEMENT SIDE DANS NRTLFT");
  push_integer_line(stack, element.code, "TYPE CERCLE/DROITE DANS NRTLFT");
  for (int k = 0; const double real : element.row)
    push_real_line(stack, real, line_of("TSID(", integer_field(++k, 1), ",I)SIDE DANS NRTLFT"));
  if (mode == BlockMode::with_attributes) push_integer_line(stack, element.attribute, "IPAR DANS NRTLFT");
}

Element read_element(LineReader& lines, BlockMode mode, int number) {
  // Numbers run from 1 without gaps, so a lost or repeated element is noticed at its first line.
  if (lines.next_integer() != number) fail(text_error::element_out_of_order);
  Element element;
  element.code = lines.next_integer();
  if (!element.is_segment() && !element.is_arc()) fail(text_error::bad_element_code);
  for (double& real : element.row) real = lines.next_real();
  // The limit holds for segments alone; an arc's last real is taken as it is. For a segment 0.0005
  // passes and -0.002 fails.
  if (element.is_segment() && std::abs(element.row.back()) > largest_fifth_real_of_segment)
    fail(text_error::segment_with_fifth_real);
  if (mode == BlockMode::with_attributes) element.attribute = lines.next_integer();
  return element;
}

}  // namespace

void push_block(LineStack& stack, BlockHead head, SideView elements) {
  const TrailEntry trail{"NRTLTF2  "};
  if (!is_known(head.mode)) fail(text_error::bad_mode_to_write);
  // After the mode test, so that a bad mode creates no stack for the caller.
  if (!stack) stack = LineStack::create();

  if (head.mode == BlockMode::plain) elements = elements.without_attributes();
  push_integer_line(stack, static_cast<int32_t>(head.mode), "IMODE DANS NRTLFT");
  push_integer_line(stack, head.count, "NOMBRE ELEMENT SIDE DANS NRTLF");
  for (int number = 0; const Element& element : elements) push_element(stack, head.mode, ++number, element);
}

void read_block(LineReader& lines, BlockHead& head, GrowableSideTable& contour) {
  const TrailEntry trail{"NRTUNS  "};
  head.mode = BlockMode{lines.next_integer()};
  if (!is_known(head.mode)) fail(text_error::bad_mode_read);
  head.count = lines.next_integer();
  if (head.count < 0) fail(Error::bad_value);

  contour.clear();
  while (contour.size() < head.count) {
    const int number = contour.size() + 1;
    if (number > contour.capacity()) contour.grow_to(capacity_for(number, head.count));
    contour.push_back(read_element(lines, head.mode, number));
  }
}

// Doubles up to the announced count, so a false count costs little memory before the elements run
// out. With 5000 announced, number 1 gives 1000, 1001 gives 2002 and 3000 gives 5000.
int64_t capacity_for(int32_t number, int32_t announced) {
  constexpr int64_t taken_on_trust = 1000;
  return std::min<int64_t>(announced, std::max(taken_on_trust, 2 * int64_t{number}));
}

}  // namespace qor::contour_table
