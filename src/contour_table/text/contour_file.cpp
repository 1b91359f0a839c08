/*
 * Writes a contour count, one block per contour and nine plane reals as labelled lines, and reads
 * them back in that same order. The writer gathers every line on one stack and opens the file
 * last, so a failure while lines are being built comes before the file is touched. The reader
 * loads the whole text and steps through it with a single LineReader; a change to the order on one
 * side must be made on the other.
 */
#include "contour_table/text/contour_file.hpp"

#include <algorithm>
#include <string>

#include "contour_table/text/line_file.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_table {
namespace {

// The contours lie end to end, so `first` is the sum of the counts before this one: with counts 3
// and 2, the second block starts at icer + 3.
void push_blocks(LineStack stack, const ContoursToWrite& contours, BlockMode mode) {
  std::ptrdiff_t first = 0;
  // A count below 0 would make a huge span, so it is taken as no contours.
  for (const int32_t count : std::span(contours.element_counts, std::max(contours.count, 0))) {
    const SideView elements{count, contours.tmat + Element::row_size * first, contours.icer + first,
                            mode == BlockMode::with_attributes ? contours.ipar + first : nullptr};
    push_block(stack, {mode, count}, elements);
    first += elements.size();
  }
}

}  // namespace

void write_contour_file(const char* path, const ContoursToWrite& contours, BlockMode mode) {
  const TrailEntry trail{"PARTABH ;"};
  print_line("***=========* DEBUT PARTABH *=========***");
  print_line("IMODE=", static_cast<int32_t>(mode));
  if (!is_known(mode)) fail(Error::bad_value);

  const Owned<LineStack> stack;
  push_integer_line(stack, contours.count, "NB_CONT NOMBRE DE CONTOURS");
  push_blocks(stack, contours, mode);
  for (const double real : contours.plane) push_real_line(stack, real, "PLAN");
  write_lines(stack.items(), path);
}

void write_plain_contour_file(const char* path, const ContoursToWrite& contours) {
  const TrailEntry trail{"PARTAB ;"};
  print_line("***=========* DEBUT PARTAB *=========***");
  write_contour_file(path, contours, BlockMode::plain);
}

void read_contour_file(const char* path, ContourArrays& contours, std::span<double, reals_of_plane> plane) {
  const TrailEntry trail{"parcont ;"};
  // Covers the plane as well: a bad ninth real still releases the contours already read.
  ScopeExit release_on_failure{[&] { contours.release(); }};
  std::ranges::fill(plane, 0);

  const std::string text = read_lines(path);
  // Exact, since read_lines brings each line to 80 characters: 240 characters are 3 lines.
  LineReader lines{text.data(), static_cast<int32_t>(text.size() / line_width)};
  read_contours(lines, contours);
  for (double& real : plane) real = lines.next_real();
  release_on_failure.dismiss();
}

}  // namespace qor::contour_table
